// A new date or time format picked in the menu rewrites what the screen shows from the format
// it was written in: the table's date-time column, the chart's labels, the instrument clock and
// the live start time. A cell that does not read as a date and a time is left as it is.

#include "app/data/px420table/px420SessionTable.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/TDmMain.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Chart.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

using px420test::ScreenFixture;

struct ReformatCase {
    const char* name;
    // The submenu (0 date, 1 time) and the format picked in it.
    int submenu;
    int format;
    QString firstRow;
    QString clock;
    QString secondLabel;
};

void PrintTo(const ReformatCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenDateTimeTable : public ::testing::Test {
protected:
    ScreenDateTimeTable() {
        TFramePX420& screen = fixture_.make(nullptr, screenMode::dataFile);
        const px420Session session = px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 3));
        screen.tableOpen(px420TableBuild(session, px420NativeFileKind), u"010203-0049-001234");
    }

    ui::GridData* rows() const { return fixture_.control<ui::LiveGrid>("dataGrid_")->dataGet(); }
    QLabel* label(const char* name) const { return fixture_.control<QLabel>(name); }
    void pick(int submenu, int format) {
        fixture_.screen().menuDateTimeFormat_->itemsGet().at(submenu)->itemsGet().at(format)->trigger();
    }

    ScreenFixture fixture_;
};

class ScreenDateTimeReformat : public ScreenDateTimeTable, public ::testing::WithParamInterface<ReformatCase> {};

TEST_P(ScreenDateTimeReformat, RewritesWhatReadsAndLeavesTheRest) {
    const ReformatCase& c = GetParam();
    ASSERT_EQ(rows()->cellGet(1, 1), QStringLiteral("15.12.2026 14:00"));
    rows()->cellSet(1, 2, QString());
    rows()->cellSet(1, 3, QStringLiteral("15.12.2026 later"));
    label("txtDeviceDateTime_")->setText(QStringLiteral("15.12.2026 14:05"));
    label("txtLiveSince_")->clear();
    pick(c.submenu, c.format);
    EXPECT_EQ(rows()->cellGet(1, 1), c.firstRow);
    EXPECT_EQ(rows()->cellGet(1, 2), QString()) << "an empty cell stays empty";
    EXPECT_EQ(rows()->cellGet(1, 3), QStringLiteral("15.12.2026 later")) << "a time that does not read stays";
    EXPECT_EQ(label("txtDeviceDateTime_")->text(), c.clock);
    EXPECT_TRUE(label("txtLiveSince_")->text().isEmpty());
    const ui::ChartSeries* activity = fixture_.control<ui::Chart>("chart_")->seriesGet(0);
    EXPECT_EQ(activity->labelGet(0), c.firstRow);
    // Each label follows its own point.
    EXPECT_EQ(activity->labelGet(1), c.secondLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ScreenDateTimeReformat,
    ::testing::Values(ReformatCase{"YearFirst", 0, 2, QStringLiteral("2026.12.15 14:00"),
                                   QStringLiteral("2026.12.15 14:05"), QStringLiteral("2026.12.15 15:00")},
                      ReformatCase{"TwelveHours", 1, 1, QStringLiteral("15.12.2026 2:00 p.m."),
                                   QStringLiteral("15.12.2026 2:05 p.m."), QStringLiteral("15.12.2026 3:00 p.m.")},
                      ReformatCase{"TheFormatAlreadyChosen", 0, 0, QStringLiteral("15.12.2026 14:00"),
                                   QStringLiteral("15.12.2026 14:05"), QStringLiteral("15.12.2026 15:00")}),
    uitest::caseName<ReformatCase>);

// A 12-hour time is longer: the date column widens to its widest text, and stays so when a
// change of language sets the table's headers again.
TEST_F(ScreenDateTimeTable, TwelveHourTimesFitTheDateColumn) {
    pick(1, 1);
    ui::LiveGrid* grid = fixture_.control<ui::LiveGrid>("dataGrid_");
    const QFontMetrics metrics(grid->font());
    const auto fits = [&] {
        for (int row = 1; row < rows()->rowCountGet(); ++row) {
            const QString text = rows()->cellGet(1, row);
            EXPECT_LE(metrics.horizontalAdvance(text) + 6, grid->columnWidthGet(1)) << text.toStdString();
        }
    };
    ASSERT_TRUE(rows()->cellGet(1, 1).endsWith(QStringLiteral("p.m.")));
    fits();
    DmMain->i18nManager->localeSet(u"de_DE");
    fits();
    DmMain->i18nManager->localeSet(u"en_GB");
}

} // namespace
