// The chart axis helper: value axes fitted to the points in view, in full scale and close fit
// (spread for flat series but the first), negative values kept in view, and the bottom axis
// following the newest points or left where the user scrolled it.

#include "app/shell/chartAxisHelper.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

class ChartAxisHelperTest : public ::testing::Test {
protected:
    ChartAxisHelperTest() {
        for (int i = 0; i < 3; ++i) {
            chart_.seriesAdd(chart_.customAxisAdd());
        }
    }

    void fill(int index, std::initializer_list<double> values) {
        for (const double value : values) {
            chart_.seriesGet(index)->add(value);
        }
    }

    void fillCount(int index, int count) {
        for (int point = 0; point < count; ++point) {
            chart_.seriesGet(index)->add(point);
        }
    }

    QCPRange axisOf(int index) const { return chart_.seriesGet(index)->valueAxis()->range(); }

    ui::Chart chart_;
    chartAxisHelper helper_{chart_};
};

struct VerticalCase {
    const char* name;
    bool fullScale;
    int index;
    std::vector<double> values;
    // The bottom axis; the whole series when lower is NaN.
    double viewLower;
    double viewUpper;
    double lower;
    double upper;
};

constexpr double whole = std::numeric_limits<double>::quiet_NaN();

class VerticalFit : public ChartAxisHelperTest, public ::testing::WithParamInterface<VerticalCase> {};

TEST_P(VerticalFit, SetsTheSeriesAxis) {
    const VerticalCase& c = GetParam();
    for (const double value : c.values) {
        chart_.seriesGet(c.index)->add(value);
    }
    const double count = double(c.values.size());
    chart_.bottomAxisGet()->setRange(std::isnan(c.viewLower) ? 0 : c.viewLower,
                                     std::isnan(c.viewLower) ? count - 1 : c.viewUpper);
    helper_.fullScale = c.fullScale;
    helper_.verticalRangeFit();
    EXPECT_NEAR(axisOf(c.index).lower, c.lower, 1e-6);
    EXPECT_NEAR(axisOf(c.index).upper, c.upper, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalFit,
    ::testing::Values(
        VerticalCase{"FullScaleThirdSeries", true, 2, {50, 200, 120}, whole, 0, 0, 206},
        VerticalCase{"FullScaleTinyValuesWiden", true, 1, {0.005, 0.001}, whole, 0, 0, 0.0053},
        VerticalCase{"CloseFitFirstSeriesIsNotSpread", false, 0, {100, 101, 102}, whole, 0, 100 / 1.05, 107.1},
        VerticalCase{"CloseFitSecondSeriesSpreadOnce", false, 1, {100, 101, 102}, whole, 0, 100 / 1.05 / 1.1, 107.1 * 1.1},
        VerticalCase{"CloseFitFlatThirdSeries", false, 2, {100, 100}, whole, 0, 100 / 1.05 / 1.2, 126},
        VerticalCase{"CloseFitNegativeLowestStaysInView", false, 0, {-10, 5}, whole, 0, -10.5, 5.25},
        VerticalCase{"CloseFitPartlyInViewAllNegative", false, 0, {-1, -5, -2, -3, -1}, 1, 3, -5.25, 0},
        VerticalCase{"FullScaleNegativeTemperatureStaysInView", true, 1, {-4, 3}, whole, 0, -4.08, 3.06},
        VerticalCase{"InvalidPointsAreNotValues", false, 0, {std::numeric_limits<double>::quiet_NaN(), 10, 20, 5}, 1, 2, 10 / 1.05, 21}),
    uitest::caseName<VerticalCase>);

TEST_F(ChartAxisHelperTest, WithNoPointInViewTheAxisKeepsTheRangeItHad) {
    // The fit is 0 .. 0, a range the chart cannot show.
    chart_.seriesGet(0)->valueAxis()->setRange(10, 20);
    fill(0, {3, 4});
    chart_.bottomAxisGet()->setRange(5, 9);
    helper_.fullScale = false;
    helper_.verticalRangeFit();
    EXPECT_DOUBLE_EQ(axisOf(0).lower, 10);
    EXPECT_DOUBLE_EQ(axisOf(0).upper, 20);
}

TEST_F(ChartAxisHelperTest, ZoomingIsAllowedByTheLastSeriesPointCount) {
    fillCount(0, 5);
    helper_.verticalRangeFit();
    EXPECT_FALSE(chart_.zoomAllowGet()) << "the last series is empty";
    fillCount(2, 2);
    helper_.verticalRangeFit();
    EXPECT_TRUE(chart_.zoomAllowGet());
}

struct HorizontalCase {
    const char* name;
    bool autoScroll;
    int points;
    double viewUpper;
    double lower;
    double upper;
    bool scrolledAway;
};

class HorizontalFit : public ChartAxisHelperTest, public ::testing::WithParamInterface<HorizontalCase> {};

TEST_P(HorizontalFit, FollowsTheNewestPointsOrLeavesAScrolledView) {
    const HorizontalCase& c = GetParam();
    fillCount(0, c.points);
    chart_.bottomAxisGet()->setRange(0, c.viewUpper);
    helper_.autoScroll = c.autoScroll;
    helper_.horizontalRangeFit();
    EXPECT_DOUBLE_EQ(chart_.bottomAxisGet()->range().lower, c.lower);
    EXPECT_DOUBLE_EQ(chart_.bottomAxisGet()->range().upper, c.upper);
    EXPECT_EQ(helper_.scrolledAway, c.scrolledAway);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalFit,
    ::testing::Values(HorizontalCase{"FewPoints", true, 5, 4, 0, 4, false},
                      HorizontalCase{"TheNewestAndTenBefore", true, 25, 23, 14, 24, false},
                      HorizontalCase{"ScrolledAwayStays", true, 25, 20, 0, 20, true},
                      HorizontalCase{"AllPointsWithoutAutoScroll", false, 25, 20, 0, 24, false}),
    uitest::caseName<HorizontalCase>);

TEST_F(ChartAxisHelperTest, ClearEmptiesEverySeries) {
    fillCount(0, 3);
    fillCount(2, 4);
    helper_.clear();
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(chart_.seriesGet(index)->countGet(), 0);
    }
}

} // namespace
