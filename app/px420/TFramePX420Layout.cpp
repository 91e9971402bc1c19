// The frame the chart and the table are filled into: each series on its own value axis, the
// table's columns and headers, the axis titles copied from the headers, the series colours.

#include "app/px420/TFramePX420.h"

#include "app/data/valuetexts/px420GridCompare.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 6> columnWidths{54, 150, 87, 110, 103, 103};
constexpr int headerRowHeight = 44;
constexpr double axisTitlePoints = 13;
constexpr double seriesLineWidth = 2;
// Pixels between two value axes; the activity axis stands farthest from the plot.
constexpr int axisSpacing = 50;
constexpr int chartMarginLeft = 150;
// Room between an axis' farthest drawing (its title) and the next axis' line out.
constexpr int axisGap = 4;
// Room beside a cell's text: the view's text margins and the grid line.
constexpr int cellTextPadding = 8;
constexpr std::array<ovU32, 3> seriesDefaultColours{0xFF339933, 0xFFFFA62B, 0xFF7799D6};

constexpr int activityColumn = 3;
constexpr int temperatureColumn = 4;
constexpr int humidityColumn = 5;

QString twoLines(const char16_t* first, const char16_t* second) {
    return ovUiTranslated(first) + QStringLiteral("\r\n") + ovUiTranslated(second);
}

// The header's name and bracketed unit on one line.
QString oneLine(QString header, QChar blankFor, QChar dropped) {
    return header.replace(blankFor, QLatin1Char(' ')).remove(dropped);
}

} // namespace

void TFramePX420::chartSetup() {
    for (int index = 0; index < chart_->seriesCountGet(); ++index) {
        ui::ChartSeries* series = chart_->seriesGet(index);
        ui::ChartAxis* axis = chart_->customAxisGet(index);
        QFont titleFont = axis->labelFont();
        titleFont.setPointSizeF(axisTitlePoints);
        axis->setLabelFont(titleFont);
        series->lineWidthSet(seriesLineWidth);
        series->activeSet(true);
        axis->positionSet(axisSpacing * index - 2 * axisSpacing);
    }
    chart_->marginLeftSet(chartMarginLeft);
    chart_->autoRepaintSet(false);
    // Every refit may lengthen the tick labels: the axes make room before each drawing.
    connect(chart_, &QCustomPlot::beforeReplot, this, [this] { axesSpace(); });
}

// Out from the plot, each value axis stands clear of the reach of the one inside it (its
// ticks, labels and title), never nearer than designed; the margin holds the outermost.
void TFramePX420::axesSpace() {
    int outward = 0;
    for (int index = chart_->seriesCountGet() - 1; index >= 0; --index) {
        ui::ChartAxis* axis = chart_->customAxisGet(index);
        axis->positionSet(-outward);
        outward += std::max(axisSpacing, axis->reachGet() + axisGap);
    }
    chart_->marginLeftSet(std::max(chartMarginLeft, outward));
}

// As designed, or as wide as the column's widest date: a 12-hour time is longer.
void TFramePX420::dateColumnFit() {
    const ui::GridData* rows = dataGrid_->dataGet();
    const QFontMetrics metrics(dataGrid_->font());
    int widest = 0;
    for (int row = 1; row < rows->rowCountGet(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(rows->cellGet(px420GridDateTimeColumn, row)));
    }
    const int designed = columnWidths[static_cast<std::size_t>(px420GridDateTimeColumn)];
    dataGrid_->columnWidthSet(px420GridDateTimeColumn, std::max(designed, widest + cellTextPadding));
}

void TFramePX420::gridSetup() {
    for (int column = 0; column < static_cast<int>(columnWidths.size()); ++column) {
        dataGrid_->columnWidthSet(column, columnWidths[static_cast<std::size_t>(column)]);
    }
    dataGrid_->headerHeightSet(headerRowHeight);
    dateColumnFit();
    ui::GridData* rows = dataGrid_->dataGet();
    rows->sortFormatSet(px420GridDateTimeColumn, ui::SortFormat::Custom);
    rows->sortFormatSet(px420GridActivityColumn, ui::SortFormat::Custom);
    rows->cellSet(0, 0, QStringLiteral("\u2116"));
    rows->cellSet(1, 0, twoLines(ovText(u"Start date"), ovText(u"day time")));
    rows->cellSet(2, 0, twoLines(ovText(u"Exposition"), ovText(u"hour:min")));
    rows->cellSet(activityColumn, 0, ovUiTranslated(u"Rn activity"));
    rows->cellSet(temperatureColumn, 0, ovUiTranslated(u"Temperature"));
    rows->cellSet(humidityColumn, 0, ovUiTranslated(u"Humidity"));
    const std::int32_t selected = selectedSeriesGet();
    if (selected < 0) {
        return;
    }
    const px420Series& series = session_.series.at(static_cast<std::size_t>(selected));
    const auto unitAdd = [rows](int column, const QString& unit) {
        rows->cellSet(column, 0, rows->cellGet(column, 0) + QStringLiteral("\r\n[") + unit + QLatin1Char(']'));
    };
    unitAdd(activityColumn, ui::qt(series.activityUnitText()));
    unitAdd(temperatureColumn, ui::qt(series.temperatureUnitText()));
    unitAdd(humidityColumn, QStringLiteral("%"));
}

void TFramePX420::axisTitlesFromGrid() {
    const ui::GridData* rows = dataGrid_->dataGet();
    serRn_->valueAxis()->setLabel(oneLine(rows->cellGet(activityColumn, 0), QLatin1Char('\r'), QLatin1Char('\n')));
    serTemp_->valueAxis()->setLabel(oneLine(rows->cellGet(temperatureColumn, 0), QLatin1Char('\r'), QLatin1Char('\n')));
    serHm_->valueAxis()->setLabel(oneLine(rows->cellGet(humidityColumn, 0), QLatin1Char('\n'), QLatin1Char('\r')));
    chart_->redraw();
}

void TFramePX420::seriesColorsDefaultSet() {
    const std::array<ui::ChartSeries*, 3> series{serRn_, serTemp_, serHm_};
    for (std::size_t index = 0; index < series.size(); ++index) {
        seriesColorSet(series[index], seriesDefaultColours[index]);
    }
}

void TFramePX420::seriesColorSet(ui::ChartSeries* series, ovU32 colour) {
    if (series == nullptr) {
        return;
    }
    const QColor color = QColor::fromRgba(colour);
    series->colorSet(color);
    if (auto* axis = qobject_cast<ui::ChartAxis*>(series->valueAxis())) {
        axis->colorSet(color);
    }
}

std::int32_t TFramePX420::selectedSeriesGet() const {
    return cbSeriesSelector_->itemIndexGet();
}
