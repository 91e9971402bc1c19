// The gallery's page of the live grid: a PX420 table of a few hundred points under a header
// of rich text, sorted by start time with the PX420 comparison, the selected row scrolled
// into view, and a rich label above it; as grid.png.

#include "tools/ui-gallery/galleryPages.h"

#include "app/data/valuetexts/dateTimeTexts.h"
#include "app/data/valuetexts/px420GridCompare.h"
#include "app/px420/px420GridSort.h"
#include "framework/datetime/OvCalendar.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int pointCount = 300;
constexpr dateTimeFormats formats{dateDayMonthYear, time12Hour};

void layoutSet(ui::LiveGrid& grid) {
    const int widths[] = {54, 150, 87, 110, 103, 103};
    const char* headers[] = {"№", "Start date\r\nday time", "Exposition\r\nhour:min", "Rn<sup>222</sup>, Bq/m<sup>3</sup>",
                             "Temperature\r\n[&deg;C]", "Humidity\r\n[%]"};
    ui::GridData* data = grid.dataGet();
    data->columnCountSet(6);
    for (int column = 0; column < 6; ++column) {
        grid.columnWidthSet(column, widths[column]);
        data->cellSet(column, 0, QString::fromUtf8(headers[column]));
    }
    grid.headerHeightSet(44);
    grid.selectionSet(ui::GridSelection::SingleRow);
    ui::fontSizeSet(&grid, 13);
    data->alignmentSet(Qt::AlignCenter);
    data->sortFormatSet(px420GridDateTimeColumn, ui::SortFormat::Custom);
    data->sortFormatSet(px420GridActivityColumn, ui::SortFormat::Custom);
    px420GridSortInstall(*data, [] { return formats; });
}

QString startText(int point) {
    ovDT value = 0;
    ovDTCompose(value, 2026, 12, 1, 0, 0, 0, 0);
    const OvDateTime start(value + static_cast<ovDT>(point) * 3 * 3600 * 1000);
    return ui::qt(dateTimeTextJoin(dateTextFormat(start, formats.date), timeTextFormat(start, formats.time, false)));
}

QString activityText(int point) {
    if (point % 37 == 5) {
        return QStringLiteral("-");
    }
    const int value = (point * 7919) % 1200;
    return value < 30 ? QStringLiteral("< 30") : QString::number(value);
}

void pointsFill(ui::LiveGrid& grid) {
    ui::GridData* data = grid.dataGet();
    grid.beginUpdate();
    data->rowCountSet(pointCount + 1);
    for (int point = 0; point < pointCount; ++point) {
        const int row = point + 1;
        const bool climate = point % 23 != 7;
        data->cellSet(0, row, QString::number(row));
        data->cellSet(1, row, startText(point));
        data->cellSet(2, row, QStringLiteral("3:00"));
        data->cellSet(3, row, activityText(point));
        data->cellSet(4, row, climate ? QString::number(18.0 + (point % 50) / 10.0, 'f', 1) : QStringLiteral("-"));
        data->cellSet(5, row, climate ? QString::number(40 + point % 17) : QStringLiteral("-"));
    }
    grid.endUpdate();
    data->sortColumnSet(px420GridDateTimeColumn);
    data->sortDirectionSet(ui::SortDirection::Descending);
    data->sort();
    grid.cellSelect(1, 12);
}

} // namespace

void gridPage(const QDir& folder) {
    QWidget window;
    window.resize(660, 480);
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new ui::HtmlText(&window);
    caption->textSet(QStringLiteral("<b>Series 3</b>: Rn<sup>222</sup> in Bq/m<sup>3</sup>, "
                                    "<font color=\"#339933\">300 points</font> &middot; <a href=\"help\">help</a>"));
    layout->addWidget(caption);
    auto* grid = new ui::LiveGrid(&window);
    layout->addWidget(grid);
    layoutSet(*grid);
    pointsFill(*grid);
    window.show();
    QEventLoop settled;
    QTimer::singleShot(200, &settled, &QEventLoop::quit);
    settled.exec();
    window.grab().save(folder.filePath(QStringLiteral("grid.png")));
}
