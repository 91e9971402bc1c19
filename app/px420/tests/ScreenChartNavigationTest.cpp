// Picking a series and moving about the chart with the mouse and the tool bar: the table and
// the chart follow the selector, a zoom or a pan refits the value axes to the points in view,
// undo brings the newest points (or all of them) back, and the two scale buttons switch.

#include "app/px420/tests/ScreenChartSupport.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiString.h"

#include <cmath>

namespace {

using px420charttest::ScreenChart;

// The activity of point k is 100 + k; with full scale the top of its axis is 1 % above the
// highest activity in view.
double fullScaleTop(double highestPointInView) {
    return (100 + highestPointInView) * 1.01;
}

struct UndoCase {
    const char* name;
    int series;
    bool autoScrollOff;
    double lower;
    double upper;
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenChartUndo : public ScreenChart, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(ScreenChartUndo, EndsTheZoomOnTheNewestPointsOrAllOfThem) {
    const UndoCase& c = GetParam();
    selector().setCurrentIndex(c.series);
    if (c.autoScrollOff) {
        screen().actBtnChartAutoScroll_->execute();
    }
    wheel({pixelOf(3), plotMiddleY()}, 240);
    ASSERT_TRUE(axes().zoomed);
    screen().actBtnMagnifyUndo_->execute();
    EXPECT_FALSE(axes().zoomed);
    EXPECT_FALSE(axes().scrolledAway);
    EXPECT_DOUBLE_EQ(bottom().lower, c.lower);
    EXPECT_DOUBLE_EQ(bottom().upper, c.upper);
    EXPECT_DOUBLE_EQ(valueRange(0).upper, fullScaleTop(c.upper));
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenChartUndo,
                         ::testing::Values(UndoCase{"NewestElevenOfTwentyFive", 0, false, 14, 24},
                                           UndoCase{"EightPointsAllInView", 1, false, 0, 7},
                                           UndoCase{"AutoScrollOffShowsAll", 0, true, 0, 24}),
                         uitest::caseName<UndoCase>);

TEST_F(ScreenChart, ARectangleZoomRefitsTheValueAxesToThePointsInView) {
    drag(Qt::RightButton, {pixelOf(16.5), 20}, {pixelOf(21.5), plotMiddleY()});
    EXPECT_TRUE(axes().zoomed);
    const double last = std::trunc(bottom().upper);
    ASSERT_LT(last, 24);
    // The rectangle cut the activity axis; the refit shows every point in view whole.
    EXPECT_DOUBLE_EQ(valueRange(0).lower, 0);
    EXPECT_DOUBLE_EQ(valueRange(0).upper, fullScaleTop(last));
}

struct PanCase {
    const char* name;
    double pointsBack;
    bool scrolledAway;
};

void PrintTo(const PanCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenChartPan : public ScreenChart, public ::testing::WithParamInterface<PanCase> {};

// The view shows points 14 to 24; a left drag to the right shows earlier ones.
TEST_P(ScreenChartPan, MarksTheViewScrolledAwayOnlyWhenItEndsBeforeTheNewestPoint) {
    const PanCase& c = GetParam();
    drag(Qt::LeftButton, {pixelOf(18), plotMiddleY()}, {pixelOf(18 + c.pointsBack), plotMiddleY()});
    ASSERT_NEAR(bottom().upper, 24 - c.pointsBack, 0.1);
    EXPECT_EQ(axes().scrolledAway, c.scrolledAway);
    EXPECT_FALSE(axes().zoomed);
    EXPECT_DOUBLE_EQ(valueRange(0).upper, fullScaleTop(std::trunc(bottom().upper)));
}

INSTANTIATE_TEST_SUITE_P(Distances, ScreenChartPan,
                         ::testing::Values(PanCase{"HalfAPointStaysWithTheNewest", 0.5, false},
                                           PanCase{"ThreePointsScrollAway", 3, true}),
                         uitest::caseName<PanCase>);

TEST_F(ScreenChart, TheAutoScrollButtonSwitchesBetweenAllPointsAndTheNewest) {
    screen().actBtnChartAutoScroll_->execute();
    EXPECT_FALSE(axes().autoScroll);
    EXPECT_DOUBLE_EQ(bottom().lower, 0);
    EXPECT_DOUBLE_EQ(bottom().upper, 24);
    screen().actBtnChartAutoScroll_->execute();
    EXPECT_TRUE(axes().autoScroll);
    EXPECT_DOUBLE_EQ(bottom().lower, 14);
    EXPECT_DOUBLE_EQ(bottom().upper, 24);
}

TEST_F(ScreenChart, TheAxisRangeButtonTwiceGivesTheValueRangesBack) {
    const QCPRange before[]{valueRange(0), valueRange(1), valueRange(2)};
    const QCPRange bottomBefore = bottom();
    screen().actBtnChartAxisRange_->execute();
    EXPECT_FALSE(axes().fullScale);
    EXPECT_GT(valueRange(0).lower, 0);
    screen().actBtnChartAxisRange_->execute();
    EXPECT_TRUE(axes().fullScale);
    for (int series = 0; series < 3; ++series) {
        EXPECT_DOUBLE_EQ(valueRange(series).lower, before[series].lower) << series;
        EXPECT_DOUBLE_EQ(valueRange(series).upper, before[series].upper) << series;
    }
    EXPECT_EQ(bottom(), bottomBefore);
}

// A close fit lengthens the tick labels: each value axis stays clear of the ticks, labels and
// title of the one inside it, and the left margin holds the outermost.
TEST_F(ScreenChart, TheValueAxesStandClearOfEachOtherAtEitherFit) {
    for (const bool fullScale : {false, true}) {
        screen().actBtnChartAxisRange_->execute();
        ASSERT_EQ(axes().fullScale, fullScale);
        uitest::settle();
        const int count = chart().customAxisCountGet();
        for (int inner = 1; inner < count; ++inner) {
            ui::ChartAxis* outer = chart().customAxisGet(inner - 1);
            ui::ChartAxis* axis = chart().customAxisGet(inner);
            EXPECT_GE(axis->positionGet() - outer->positionGet(), axis->reachGet())
                << "full scale " << fullScale << ", axis " << inner << " \"" << axis->label().toStdString() << "\"";
        }
        ui::ChartAxis* outermost = chart().customAxisGet(0);
        EXPECT_GE(chart().axisRect()->margins().left(), outermost->reachGet() - outermost->positionGet());
    }
}

TEST_F(ScreenChart, PickingASeriesFillsTableAndChartAndItsDescriptionEndingTheZoom) {
    wheel({pixelOf(20), plotMiddleY()}, 240);
    ASSERT_TRUE(axes().zoomed);
    selector().setCurrentIndex(1);
    EXPECT_EQ(rows().rowCountGet(), px420charttest::olderPoints + 1);
    EXPECT_EQ(chart().seriesGet(0)->countGet(), px420charttest::olderPoints);
    EXPECT_FALSE(axes().zoomed);
    EXPECT_TRUE(screen().actBtnSerDescrEdit_->enabledGet());
    EXPECT_EQ(fixture_.control<ui::Edit>("txtDescrEdit_")->textGet(),
              ui::qt(OvString(px420charttest::olderDescription)));
    selector().setCurrentIndex(0);
    EXPECT_TRUE(fixture_.control<ui::Edit>("txtDescrEdit_")->textGet().isEmpty());
}

TEST_F(ScreenChart, NoSeriesSelectedDisablesTheEditButtonAndLeavesTheRest) {
    selector().setCurrentIndex(1);
    selector().itemIndexSet(-1);
    EXPECT_FALSE(screen().actBtnSerDescrEdit_->enabledGet());
    EXPECT_EQ(rows().rowCountGet(), px420charttest::olderPoints + 1);
    EXPECT_EQ(chart().seriesGet(0)->countGet(), px420charttest::olderPoints);
    EXPECT_EQ(fixture_.control<ui::Edit>("txtDescrEdit_")->textGet(),
              ui::qt(OvString(px420charttest::olderDescription)));
}

} // namespace
