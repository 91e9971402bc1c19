// The chart's tools: the point nearest to the mouse, and the colour line across the plot area.

#include "platform/ui/ColorLineTool.h"
#include "platform/ui/NearestTool.h"
#include "platform/ui/Screen.h"
#include "platform/ui/tests/ChartFixture.h"

#include <limits>
#include <optional>

namespace {

class ChartToolsTest : public ChartFixture {
protected:
    ~ChartToolsTest() override { ui::Screen::mousePosOverride(std::nullopt); }

    void cursorAt(QPointF chartPoint) { ui::Screen::mousePosOverride(chart_.mapToGlobal(chartPoint.toPoint())); }
};

TEST_F(ChartToolsTest, TheNearestPointIsTheNearestInPixelsOfTheFollowedSeries) {
    // A plot 400 pixels wide over X 0..8: 50 pixels a point, so that halfway is exact.
    chart_.resize(kMarginLeft + 400 + kMarginRight, kHeight);
    chart_.bottomAxisGet()->setRange(0, 8);
    chart_.redraw();
    fill(0, {50, 50, kNaN, 50, 10});
    fill(1, {});
    ui::NearestTool& tool = *new ui::NearestTool(chart_);
    tool.seriesSet(&series(0));
    const struct {
        const char* name;
        QPointF at;
        int point;
    } cases[] = {
        {"onAPoint", pixelOf(0, 1, 50), 1},
        {"nearerTheSecond", pixelOf(0, 0.6, 50), 1},
        {"halfwayTakesTheLower", pixelOf(0, 0.5, 50), 0},
        {"theInvalidPointIsNone", pixelOf(0, 2, 50) + QPointF(-1, 0), 1},
        {"byDistanceNotByX", pixelOf(0, 3.6, 50), 3},
        {"offThePlotArea", QPointF(100, 200), -1},
    };
    for (const auto& c : cases) {
        cursorAt(c.at);
        EXPECT_EQ(tool.pointGet(), c.point) << c.name;
    }
    chart_.bottomAxisGet()->setRange(3.5, 10);
    cursorAt(pixelOf(0, 3.5, 50));
    EXPECT_EQ(tool.pointGet(), 4) << "points outside the bottom range do not count";
    tool.seriesSet(&series(1));
    EXPECT_EQ(tool.pointGet(), -1) << "an empty series";
    tool.seriesSet(nullptr);
    EXPECT_EQ(tool.pointGet(), -1);
}

TEST_F(ChartToolsTest, TheNearestToolStartsInactiveWithAThinLine) {
    ui::NearestTool& tool = *new ui::NearestTool(chart_);
    EXPECT_FALSE(tool.activeGet());
    EXPECT_TRUE(tool.drawLineGet());
    EXPECT_DOUBLE_EQ(tool.pen().widthF(), 0.8);
    tool.seriesSet(&series(0));
    tool.activeSet(true);
    fill(0, {10, 20});
    chart_.redraw();
    cursorAt(pixelOf(0, 0.1, 12));
    QTest::mouseMove(&chart_, pixelOf(0, 0.1, 12).toPoint());
    EXPECT_DOUBLE_EQ(tool.position->key(), 0) << "the tracer stands on the nearest point";
    EXPECT_DOUBLE_EQ(tool.position->value(), 10);
}

TEST_F(ChartToolsTest, TheColorLineSpansThePlotAreaAtItsValueBehindTheSeries) {
    ui::ColorLineTool& line = *new ui::ColorLineTool(chart_, &axis(1));
    line.valueSet(25);
    EXPECT_TRUE(line.activeGet());
    EXPECT_EQ(line.axisGet(), &axis(1));
    EXPECT_EQ(line.pen().style(), Qt::DotLine);
    EXPECT_EQ(line.pen().capStyle(), Qt::RoundCap);
    EXPECT_LT(line.layer()->index(), series(0).layer()->index());
    for (const QCPRange range : {QCPRange(0, 10), QCPRange(40, 45)}) {
        chart_.bottomAxisGet()->setRange(range);
        chart_.redraw();
        const QRect plot = chart_.plotRectGet();
        EXPECT_DOUBLE_EQ(line.start->pixelPosition().x(), plot.left());
        EXPECT_DOUBLE_EQ(line.end->pixelPosition().x(), plot.left() + plot.width());
        EXPECT_DOUBLE_EQ(line.start->pixelPosition().y(), axis(1).coordToPixel(25));
        EXPECT_DOUBLE_EQ(line.end->pixelPosition().y(), axis(1).coordToPixel(25));
    }
    line.axisSet(&axis(2));
    axis(2).setRange(0, 50);
    EXPECT_DOUBLE_EQ(line.start->pixelPosition().y(), axis(2).coordToPixel(25));
}

} // namespace
