// The chart drawn from the table: the values each text stands for (gaps for values that are
// not valid, temperatures below zero as they are), the points in time order whatever the
// table's sort, the labels, and the view fitted afresh after each fill.

#include "app/px420/px420ChartFill.h"
#include "app/px420/px420GridFill.h"
#include "app/px420/px420GridSort.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/ui/tests/ChartFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <vector>

namespace {

// The cells the fill reads of one table row.
struct TableRow {
    QString dateTime;
    QString activity;
    QString temperature;
    QString humidity;
};

class Px420ChartFillTest : public ChartFixture {
protected:
    Px420ChartFillTest() { rows_.columnCountSet(px420GridColumnCount); }

    void rowsSet(const std::vector<TableRow>& rows) {
        rows_.rowCountSet(static_cast<int>(rows.size()) + 1);
        for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
            const TableRow& cells = rows[static_cast<std::size_t>(row - 1)];
            rows_.cellSet(px420GridNumberColumn, row, QString::number(row));
            rows_.cellSet(px420GridDateTimeColumn, row, cells.dateTime);
            rows_.cellSet(px420GridActivityColumn, row, cells.activity);
            rows_.cellSet(px420GridTemperatureColumn, row, cells.temperature);
            rows_.cellSet(px420GridHumidityColumn, row, cells.humidity);
        }
    }

    // Rows of the count, activity 100 + row, temperature and humidity 20 and 50.
    void rowsSet(int count) {
        std::vector<TableRow> rows;
        for (int row = 0; row < count; ++row) {
            rows.push_back({QStringLiteral("15.12.2026 %1:00").arg(row % 24, 2, 10, QLatin1Char('0')),
                            QString::number(100 + row), QStringLiteral("20.0"), QStringLiteral("50")});
        }
        rowsSet(rows);
    }

    void fill() { px420ChartFill(chart_, rows_, axes_); }

    QCPRange bottom() const { return chart_.bottomAxisGet()->range(); }
    QCPRange valueAxis(int index) { return series(index).valueAxis()->range(); }

    ui::GridData rows_;
    chartAxisHelper axes_{chart_};
};

bool sameValue(double actual, double expected) {
    return std::isnan(expected) ? std::isnan(actual) : actual == expected;
}

constexpr double gap = std::numeric_limits<double>::quiet_NaN();

struct ValueCase {
    const char* name;
    TableRow row;
    double activity;
    double temperature;
    double humidity;
};

class Px420ChartValuesTest : public Px420ChartFillTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Px420ChartValuesTest, EachTextIsDrawnAtTheValueItStandsFor) {
    const ValueCase& c = GetParam();
    rowsSet({{"15.12.2026 13:00", "100", "20.0", "50"}, c.row});
    fill();

    ASSERT_EQ(series(0).countGet(), 2);
    EXPECT_PRED2(sameValue, series(px420ChartActivitySeries).yValuesGet()[1], c.activity);
    EXPECT_PRED2(sameValue, series(px420ChartTemperatureSeries).yValuesGet()[1], c.temperature);
    EXPECT_PRED2(sameValue, series(px420ChartHumiditySeries).yValuesGet()[1], c.humidity);
    // Only the activity points carry the date and time, gaps too.
    EXPECT_EQ(series(px420ChartActivitySeries).labelGet(1), c.row.dateTime);
    EXPECT_EQ(series(px420ChartTemperatureSeries).labelGet(1), QString());
    EXPECT_EQ(series(px420ChartHumiditySeries).labelGet(1), QString());
}

const ValueCase valueCases[] = {
    {"Numbers", {"15.12.2026 14:00", "412.5", "21.5", "40"}, 412.5, 21.5, 40},
    {"ActivityNotValidIsAGap", {"15.12.2026 14:00", "-", "21.5", "40"}, gap, 21.5, 40},
    {"ClimateNotValidIsAGap", {"15.12.2026 14:00", "412", "-", "-"}, 412, gap, gap},
    {"TemperatureBelowZero", {"15.12.2026 14:00", "412", "-3.5", "40"}, 412, -3.5, 40},
    {"TemperatureBelowZeroWithoutIntegerPart", {"15.12.2026 14:00", "412", "-.5", "40"}, 412, -0.5, 40},
    {"BelowTheRangeAtZero", {"15.12.2026 14:00", "< 30", "21.5", "40"}, 0, 21.5, 40},
    {"AboveTheRangeOneAbove", {"15.12.2026 14:00", "> 9999", "21.5", "40"}, 10000, 21.5, 40},
    {"AboveTheCurieRange", {"15.12.2026 2:00 p.m.", "> 270", "70.7", "40"}, 271, 70.7, 40},
    {"EmptyCellsAtZero", {"", "", "", ""}, 0, 0, 0},
    {"OtherTextsAtZero", {"15.12.2026 14:00", "n/a", "--3", "4.0.1"}, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420ChartValuesTest, ::testing::ValuesIn(valueCases),
                         uitest::caseName<ValueCase>);

struct RangeCase {
    const char* name;
    int rows;
    bool autoScroll;
    double lower;
    double upper;
    bool zoomAllowed;
};

class Px420ChartRangesTest : public Px420ChartFillTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(Px420ChartRangesTest, TheBottomAxisShowsTheNewestPointsOrAll) {
    const RangeCase& c = GetParam();
    axes_.autoScroll = c.autoScroll;
    rowsSet(c.rows);
    fill();

    for (int index = 0; index < 3; ++index) {
        ASSERT_EQ(series(index).countGet(), c.rows) << index;
        EXPECT_EQ(series(index).maxXValueGet(), c.rows - 1) << index;
    }
    EXPECT_EQ(bottom().lower, c.lower);
    EXPECT_EQ(bottom().upper, c.upper);
    EXPECT_EQ(chart_.zoomAllowGet(), c.zoomAllowed);
}

const RangeCase rangeCases[] = {
    {"TwentyFiveRowsScrolled", 25, true, 14, 24, true},
    {"TwentyFiveRowsAll", 25, false, 0, 24, true},
    {"EightRowsScrolled", 8, true, 0, 7, true},
    // 0 to 0 as the chart shows it, the point in the middle.
    {"OneRow", 1, true, -0.5, 0.5, false},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420ChartRangesTest, ::testing::ValuesIn(rangeCases),
                         uitest::caseName<RangeCase>);

// Every range 0 to 0, as the chart shows it; none of the series drawn before.
TEST_F(Px420ChartFillTest, AHeaderOnlyTableEmptiesTheChart) {
    rowsSet(25);
    fill();
    rowsSet(0);
    fill();

    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(series(index).countGet(), 0) << index;
        EXPECT_EQ(valueAxis(index).lower, -0.5) << index;
        EXPECT_EQ(valueAxis(index).upper, 0.5) << index;
    }
    EXPECT_EQ(bottom().lower, -0.5);
    EXPECT_EQ(bottom().upper, 0.5);
    EXPECT_FALSE(chart_.zoomAllowGet());
}

TEST_F(Px420ChartFillTest, AOneRowTableOfZerosStandsInTheMiddle) {
    rowsSet(25);
    fill();
    rowsSet({{"15.12.2026 14:00", "< 30", "0.0", "0"}});
    fill();

    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(valueAxis(index).lower, -0.5) << index;
        EXPECT_EQ(valueAxis(index).upper, 0.5) << index;
    }
}

TEST_F(Px420ChartFillTest, OneRowFitsEachAxisCloselyAndSpreadsTheClimateAxes) {
    axes_.fullScale = false;
    rowsSet({{"15.12.2026 14:00", "50", "50", "50"}});
    fill();

    const double lower[] = {50 / 1.05, 50 / 1.05 / 1.1, 50 / 1.05 / 1.2};
    const double upper[] = {50 * 1.05, 50 * 1.05 * 1.1, 50 * 1.05 * 1.2};
    for (int index = 0; index < 3; ++index) {
        EXPECT_DOUBLE_EQ(valueAxis(index).lower, lower[index]) << index;
        EXPECT_DOUBLE_EQ(valueAxis(index).upper, upper[index]) << index;
    }
}

struct ChartSortCase {
    const char* name;
    int column;
    ui::SortDirection direction;
};

class Px420ChartOrderTest : public Px420ChartFillTest, public ::testing::WithParamInterface<ChartSortCase> {};

TEST_P(Px420ChartOrderTest, PointsStayInTimeOrderWhateverTheTablesSort) {
    rowsSet({{"15.12.2026 14:00", "300", "20.0", "50"},
             {"15.12.2026 15:00", "> 9999", "21.0", "51"},
             {"15.12.2026 16:00", "< 30", "22.0", "52"},
             {"15.12.2026 17:00", "120", "23.0", "53"}});
    rows_.sortFormatSet(px420GridActivityColumn, ui::SortFormat::Custom);
    px420GridSortInstall(rows_, [] { return dateTimeFormats{}; });
    rows_.sortColumnSet(GetParam().column);
    rows_.sortDirectionSet(GetParam().direction);
    rows_.sort();
    ASSERT_NE(rows_.cellGet(px420GridNumberColumn, 1), QStringLiteral("1")) << "the table's order is not time order";
    fill();

    EXPECT_EQ(series(px420ChartActivitySeries).yValuesGet(), (QVector<double>{300, 10000, 0, 120}));
    EXPECT_EQ(series(px420ChartTemperatureSeries).yValuesGet(), (QVector<double>{20, 21, 22, 23}));
    EXPECT_EQ(series(px420ChartHumiditySeries).yValuesGet(), (QVector<double>{50, 51, 52, 53}));
    QStringList labels;
    for (int point = 0; point < 4; ++point) {
        labels.append(series(px420ChartActivitySeries).labelGet(point));
    }
    EXPECT_EQ(labels, (QStringList{"15.12.2026 14:00", "15.12.2026 15:00", "15.12.2026 16:00", "15.12.2026 17:00"}));
}

INSTANTIATE_TEST_SUITE_P(Sorts, Px420ChartOrderTest,
                         ::testing::Values(ChartSortCase{"NumberDescending", px420GridNumberColumn, ui::SortDirection::Descending},
                                           ChartSortCase{"ActivityAscending", px420GridActivityColumn, ui::SortDirection::Ascending},
                                           ChartSortCase{"HumidityDescending", px420GridHumidityColumn, ui::SortDirection::Descending}),
                         uitest::caseName<ChartSortCase>);

TEST_F(Px420ChartFillTest, AFillEndsZoomAndPanningAndReplacesThePoints) {
    rowsSet(30);
    fill();
    chart_.bottomAxisGet()->setRange(3, 6);
    series(0).valueAxis()->setRange(1000, 2000);
    axes_.zoomed = true;
    axes_.scrolledAway = true;
    rowsSet(20);
    fill();

    EXPECT_FALSE(axes_.zoomed);
    EXPECT_FALSE(axes_.scrolledAway);
    EXPECT_EQ(series(0).countGet(), 20);
    EXPECT_EQ(bottom().lower, 9);
    EXPECT_EQ(bottom().upper, 19);
    // Full scale over the points in view, activity 109 to 119.
    EXPECT_DOUBLE_EQ(valueAxis(0).lower, 0);
    EXPECT_DOUBLE_EQ(valueAxis(0).upper, 119 * 1.01);
}

TEST_F(Px420ChartFillTest, ATemperatureBelowZeroStaysInView) {
    axes_.autoScroll = false;
    rowsSet({{"15.12.2026 14:00", "100", "-3.5", "50"}, {"15.12.2026 15:00", "-", "4.0", "-"}});
    fill();

    EXPECT_LT(valueAxis(px420ChartTemperatureSeries).lower, -3.5);
    EXPECT_GT(valueAxis(px420ChartTemperatureSeries).upper, 4.0);
    // The gaps take no part in the ranges.
    EXPECT_DOUBLE_EQ(valueAxis(px420ChartActivitySeries).upper, 100 * 1.01);
}

} // namespace
