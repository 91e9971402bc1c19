// The chart's own semantics on QCustomPlot: the pinned plot area, repaints only when asked with
// auto-repaint off, series that keep their points, gaps and negative values, and hit tests.

#include "platform/ui/ChartHit.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/ui/tests/ChartFixture.h"

#include <cmath>
#include <limits>

namespace {

using ChartTest = ChartFixture;

TEST_F(ChartTest, ThePlotAreaStaysPinnedToTheMarginsWhateverTheWidth) {
    for (const int width : {600, 820, 400}) {
        chart_.resize(width, kHeight);
        uitest::settle();
        chart_.redraw();
        const QCPAxis* bottom = chart_.bottomAxisGet();
        EXPECT_EQ(chart_.plotRectGet().left(), kMarginLeft) << width;
        EXPECT_EQ(chart_.plotRectGet().left() + chart_.plotRectGet().width(), width - kMarginRight) << width;
        EXPECT_DOUBLE_EQ(bottom->coordToPixel(bottom->range().lower), kMarginLeft) << width;
        EXPECT_DOUBLE_EQ(bottom->coordToPixel(bottom->range().upper), width - kMarginRight) << width;
    }
}

TEST_F(ChartTest, TheValueAxesStandAtTheirPixelPositionsLeftOfThePlotArea) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(axis(i).positionGet(), 50 * i - 100);
        EXPECT_EQ(axis(i).offset(), 100 - 50 * i);
        EXPECT_FALSE(axis(i).grid()->visible());
        EXPECT_EQ(series(i).valueAxis(), &axis(i));
    }
}

TEST_F(ChartTest, WithAutoRepaintOffTheViewChangesOnlyAtRedraw) {
    fill(0, {1, 2, 3});
    series(1).activeSet(false);
    chart_.bottomAxisGet()->setRange(0, 2);
    uitest::settle();
    EXPECT_EQ(series(0).countGet(), 3) << "the series keeps its points at once";
    EXPECT_EQ(series(0).data()->size(), 0) << "but draws none before the repaint";
    chart_.redraw();
    EXPECT_EQ(series(0).data()->size(), 3);
}

TEST_F(ChartTest, TheDrawingFollowsAppendsAndReplacementsAcrossRepaints) {
    fill(0, {1, 2});
    chart_.redraw();
    fill(0, {3});
    chart_.redraw();
    series(0).clear();
    chart_.redraw();
    EXPECT_EQ(series(0).data()->size(), 0) << "a cleared series draws nothing";
    fill(0, {7, 8, 9});
    chart_.redraw();
    fill(0, {10});
    series(0).labelSet(0, QStringLiteral("12:00:00"));
    chart_.redraw();
    ASSERT_EQ(series(0).data()->size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(series(0).data()->at(k)->key, k);
        EXPECT_EQ(series(0).data()->at(k)->value, 7 + k);
    }
}

TEST_F(ChartTest, WithAutoRepaintOnChangesShowOnceTheLoopRuns) {
    chart_.autoRepaintSet(true);
    fill(0, {1, 2});
    EXPECT_EQ(series(0).data()->size(), 0) << "many changes make one repaint, later";
    uitest::settle();
    EXPECT_EQ(series(0).data()->size(), 2);
}

TEST_F(ChartTest, AnUpdateHoldsTheRepaintUntilItsOutermostEnd) {
    chart_.autoRepaintSet(true);
    chart_.beginUpdate();
    chart_.beginUpdate();
    fill(0, {1, 2});
    chart_.endUpdate();
    uitest::settle();
    EXPECT_EQ(series(0).data()->size(), 0);
    chart_.endUpdate();
    EXPECT_EQ(series(0).data()->size(), 2);
}

TEST_F(ChartTest, TheSeriesKeepsPointsLabelsAndItsRangeOfValues) {
    EXPECT_EQ(series(0).maxXValueGet(), 0);
    EXPECT_EQ(series(0).minYValueGet(), 0);
    EXPECT_EQ(series(0).add(4, QStringLiteral("a")), 0);
    EXPECT_EQ(series(0).add(kNaN, QStringLiteral("b")), 1);
    EXPECT_EQ(series(0).add(-7.5), 2);
    EXPECT_EQ(series(0).add(12), 3);
    EXPECT_EQ(series(0).countGet(), 4);
    EXPECT_EQ(series(0).maxXValueGet(), 3);
    EXPECT_EQ(series(0).minYValueGet(), -7.5) << "a point without a value counts for neither bound";
    EXPECT_EQ(series(0).maxYValueGet(), 12);
    EXPECT_EQ(series(0).labelGet(1), QStringLiteral("b"));
    EXPECT_TRUE(series(0).hasLabels());
    series(0).labelSet(0, {});
    series(0).labelSet(1, {});
    EXPECT_FALSE(series(0).hasLabels());
    series(0).clear();
    EXPECT_EQ(series(0).countGet(), 0);
    EXPECT_EQ(series(0).maxYValueGet(), 0);
    EXPECT_EQ(series(0).add(3), 0) << "X counts from 0 again";
}

TEST_F(ChartTest, AnInvalidPointIsAGapAndANegativeValueIsDrawnAsItself) {
    axis(0).setRange(-10, 10);
    fill(0, {5, kNaN, 5, -5});
    chart_.redraw();
    EXPECT_TRUE(std::isnan(series(0).data()->at(1)->value)) << "never drawn as 0";
    EXPECT_EQ(series(0).data()->at(3)->value, -5);
    // The line stops at the gap: nothing hits where the segments to the invalid point would run.
    const QPointF besideGap = (pixelOf(0, 0, 5) + pixelOf(0, 2, 5)) / 2;
    EXPECT_EQ(ui::chartSegmentPointAt(series(0), besideGap, 3), -1);
    EXPECT_EQ(ui::chartSegmentPointAt(series(0), pixelOf(0, 3, -5), 3), 3);
    EXPECT_GT(pixelOf(0, 3, -5).y(), pixelOf(0, 3, 0).y()) << "below the zero line";
}

TEST_F(ChartTest, APartIsASeriesWithinThreePixelsOfItsLineWithTheNearerEnd) {
    fill(0, {20, 40});
    fill(2, {80, 80});
    chart_.redraw();
    const QPointF nearStart = pixelOf(0, 0.2, 24) + QPointF(0, 2.5);
    ui::ChartPart part = chart_.partAt(nearStart);
    EXPECT_EQ(part.kind, ui::ChartPart::Kind::Series);
    EXPECT_EQ(part.series, &series(0));
    EXPECT_EQ(part.point, 0);
    part = chart_.partAt(pixelOf(2, 0.8, 80) + QPointF(0, -3));
    EXPECT_EQ(part.series, &series(2));
    EXPECT_EQ(part.point, 1);
    EXPECT_EQ(chart_.partAt(pixelOf(2, 0.5, 80) + QPointF(0, 4)).kind, ui::ChartPart::Kind::PlotArea);
    series(2).activeSet(false);
    EXPECT_EQ(chart_.partAt(pixelOf(2, 0.5, 80)).kind, ui::ChartPart::Kind::PlotArea) << "a hidden series is not hit";
}

TEST_F(ChartTest, EachValueAxisOwnsABandOutFromItsLine) {
    const double middle = kHeight / 2.0;
    const struct {
        double x;
        int axis;
    } cases[] = {{145, 2}, {130, 2}, {95, 1}, {80, 1}, {45, 0}, {30, 0}};
    for (const auto& c : cases) {
        const ui::ChartPart part = chart_.partAt({c.x, middle});
        EXPECT_EQ(part.kind, ui::ChartPart::Kind::Axis) << c.x;
        EXPECT_EQ(part.axis, &axis(c.axis)) << c.x;
    }
    EXPECT_EQ(chart_.partAt({100, double(kHeight - 2)}).kind, ui::ChartPart::Kind::None) << "below the plot area";
}

TEST_F(ChartTest, ThreeTitledAxesFitTheMarginWithTheScreensFonts) {
    // Activity, temperature and humidity as a radon monitor measures them.
    const QCPRange ranges[] = {{0, 660}, {-12, 6}, {0, 80}};
    for (int i = 0; i < 3; ++i) {
        QFont labels = axis(i).tickLabelFont();
        labels.setPointSizeF(9.75);
        axis(i).setTickLabelFont(labels);
        QFont title = axis(i).labelFont();
        title.setPointSizeF(13);
        axis(i).setLabelFont(title);
        axis(i).setRange(ranges[i]);
    }
    chart_.redraw();
    EXPECT_GE(chart_.plotRectGet().left() - axis(0).offset() - axis(0).reachGet(), 0)
        << "the outermost axis' title stays inside the chart";
    for (int i = 0; i < 2; ++i) {
        EXPECT_LE(axis(i + 1).reachGet(), axis(i).offset() - axis(i + 1).offset())
            << "axis " << i + 1 << " does not reach into axis " << i;
    }
}

} // namespace
