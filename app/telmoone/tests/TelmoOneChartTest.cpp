// The chart's own rules: set-up, a series colour taken opaque on its series and its axis, the
// hint lines of a point, the pan limits, the zoom undone, and the value axes within the margin.

#include "app/telmoone/telmoOneChart.h"
#include "app/telmoone/telmoOneSeriesView.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include "TelmoOneSessionFixture.h"

#include <gtest/gtest.h>

namespace {

using telmoonetest::Reading;

class TelmoOneChartTest : public telmoonetest::SessionFixture {
protected:
    void readingsAppend(int count) {
        for (int k = 0; k < count; ++k) {
            append(Reading{10, k, 0, 0.5 + k, 1.25 + k, static_cast<ovU32>(17 + k)});
        }
    }
};

TEST_F(TelmoOneChartTest, SetUpDrawsEachAxisInItsSeriesColourAndClearsTheAxisFlags) {
    series(telmoOneDose).colorSet(QColor::fromRgba(0xFFFFCF68));
    chart_.autoRepaintSet(true);
    axes_.zoomed = axes_.scrolledAway = true;
    telmoOneChartSetup(chart_, axes_);
    EXPECT_EQ(axis(telmoOneDose).basePen().color(), QColor::fromRgba(0xFFFFCF68));
    EXPECT_EQ(series(telmoOneCpm).lineWidthGet(), 2);
    EXPECT_FALSE(chart_.autoRepaintGet());
    EXPECT_FALSE(axes_.fullScale || axes_.autoScroll || axes_.zoomed || axes_.scrolledAway);
}

TEST_F(TelmoOneChartTest, AColourIsAppliedOpaqueToTheSeriesAndItsAxis) {
    EXPECT_EQ(telmoOneSeriesColorApply(chart_, telmoOneCpm, 0x007799D6), 0xFF7799D6u);
    EXPECT_EQ(series(telmoOneCpm).colorGet().rgba(), 0xFF7799D6u);
    EXPECT_EQ(axis(telmoOneCpm).basePen().color().rgba(), 0xFF7799D6u);
}

TEST_F(TelmoOneChartTest, HintLinesShowTheShownQuantitiesOfAPoint) {
    readingsAppend(2);
    telmoOneSeriesVisibilityApply(chart_, grid_, {true, false, true});
    const OvStringArray lines = telmoOneHintLines(chart_, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], OvString(u"1.50 uSv/h"));
    EXPECT_TRUE(lines[1].empty()) << "the hidden dose";
    EXPECT_TRUE(OvString::toUtf8(lines[2]).rfind("18 min", 0) == 0) << OvString::toUtf8(lines[2]);
    EXPECT_TRUE(telmoOneHintLines(chart_, 2).empty()) << "one past the last point";
    EXPECT_TRUE(telmoOneHintLines(chart_, -1).empty());
}

struct ScrollCase {
    double min;
    double max;
    bool allowed;
};

class TelmoOneScrollTest : public TelmoOneChartTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(TelmoOneScrollTest, StaysWithinThePoints) {
    readingsAppend(20);
    EXPECT_EQ(telmoOneScrollAllowed(chart_, GetParam().min, GetParam().max), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Table, TelmoOneScrollTest,
                         ::testing::Values(ScrollCase{0, 10, true}, ScrollCase{9, 19.5, true},
                                           ScrollCase{-0.1, 9.9, false},
                                           ScrollCase{9.6, 19.6, false}),
                         [](const auto& info) {
                             return "From" + ovTestNumberName(info.param.min) + "To" +
                                    ovTestNumberName(info.param.max);
                         });

TEST_F(TelmoOneChartTest, APanAwayFromTheNewestIsMarkedAndTheUndoReturnsToIt) {
    readingsAppend(30);
    chart_.bottomAxisGet()->setRange(10, 20);
    telmoOneScrolled(chart_, axes_);
    EXPECT_TRUE(axes_.scrolledAway);
    chart_.bottomAxisGet()->setRange(18, 28);
    telmoOneScrolled(chart_, axes_);
    EXPECT_FALSE(axes_.scrolledAway) << "one point before the newest is near enough";

    axes_.zoomed = true;
    chart_.bottomAxisGet()->setRange(3, 4);
    telmoOneZoomUndo(chart_, axes_);
    EXPECT_FALSE(axes_.zoomed || axes_.scrolledAway);
    EXPECT_EQ(chart_.bottomAxisGet()->range(), QCPRange(19, 29)) << "the auto-scroll view again";
}

TEST_F(TelmoOneChartTest, AClearEmptiesEverySeriesAndRefusesZooming) {
    readingsAppend(3);
    telmoOneChartClear(chart_);
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        EXPECT_EQ(series(quantity).countGet(), 0);
    }
    EXPECT_FALSE(chart_.zoomAllowGet());
}

struct ShownCase {
    const char* name;
    telmoOneShownQuantities shown;
};

class TelmoOneAxesReachTest : public TelmoOneChartTest, public ::testing::WithParamInterface<ShownCase> {};

// The dose-rate axis carries the title and the longest tick labels ("0.125"): drawn, every
// shown axis reaches no further out than the left margin, so nothing of it is cut off.
TEST_P(TelmoOneAxesReachTest, EveryShownAxisIsDrawnWithinTheMargin) {
    telmoOneChartSetup(chart_, axes_);
    axis(telmoOneDoseRate).setLabel(QStringLiteral("dre"));
    axis(telmoOneDoseRate).setRange(0, 0.15);
    axis(telmoOneCpm).setRange(0, 1250);
    telmoOneSeriesVisibilityApply(chart_, grid_, GetParam().shown);
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        if (GetParam().shown[static_cast<std::size_t>(quantity)]) {
            EXPECT_LE(-axis(quantity).positionGet() + axis(quantity).reachGet(), chart_.marginLeftGet()) << quantity;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TelmoOneAxesReachTest,
                         ::testing::Values(ShownCase{"All", {true, true, true}},
                                           ShownCase{"DoseRateOnly", {true, false, false}},
                                           ShownCase{"DoseRateAndCpm", {true, false, true}},
                                           ShownCase{"DoseAndCpm", {false, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
