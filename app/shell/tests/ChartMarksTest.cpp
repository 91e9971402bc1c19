// The chart marks: the hint box beside the cursor (flipped at the plot area's right and bottom
// edges, off the axis labels), its lines from the owner read once per nearest point and again
// when the chart's points change, hidden lines and the box's height, a followed series too short
// to hint, and no hint left behind when the chart is hidden and shown again.

#include "app/shell/chartMarks.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/NearestTool.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

class RecordedMarks : public chartMarks {
public:
    using chartMarks::chartMarks;

    OvStringArray hintLines(std::int32_t pointIndex) override {
        asked.push_back(pointIndex);
        return lines;
    }

    OvStringArray lines{u"<b>12.05.2026</b>", u"412 Bq/m<sup>3</sup>", u"21.5 °C"};
    std::vector<std::int32_t> asked;
};

class ChartMarksTest : public ::testing::Test {
protected:
    ChartMarksTest() {
        chart_.resize(600, 400);
        chart_.marginLeftSet(60);
        chart_.marginRightSet(20);
        for (int index = 0; index < 2; ++index) {
            ui::ChartSeries* series = chart_.seriesAdd(chart_.customAxisAdd());
            series->valueAxis()->setRange(0, 100);
        }
        chart_.bottomAxisGet()->setRange(0, 10);
        for (int point = 0; point <= 10; ++point) {
            chart_.seriesGet(0)->add(20);
            chart_.seriesGet(1)->add(80);
        }
        chart_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart_));
        chart_.redraw();
        // Made as a screen makes them: on a chart that holds its series.
        marksHeld_.emplace(chart_, 3);
    }
    ~ChartMarksTest() override { ui::Screen::mousePosOverride(std::nullopt); }

    RecordedMarks& marks() { return *marksHeld_; }

    // The cursor at a point of the chart, and a refresh asked for.
    void cursorAt(QPoint point) {
        ui::Screen::mousePosOverride(chart_.mapToGlobal(point));
        marks().invalidate();
    }

    bool refreshed() {
        return uicoretest::spinUntil([&] { return marks().hintBoxGet()->isVisible(); });
    }

    void settle() { uicoretest::spinUntil([] { return false; }, std::chrono::milliseconds(3 * chartMarks::refreshIntervalMs)); }

    ui::Chart chart_;
    std::optional<RecordedMarks> marksHeld_;
};

struct PlaceCase {
    const char* name;
    int x;
    int y;
    bool left;
    bool above;
};

class HintPlacement : public ChartMarksTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(HintPlacement, BesideTheCursorOrFlippedAtTheEdges) {
    const PlaceCase& c = GetParam();
    marks().enable();
    cursorAt({c.x, c.y});
    ASSERT_TRUE(refreshed());
    // The box is placed with the size of its previous fill: look again after one more refresh.
    cursorAt({c.x, c.y});
    settle();
    const QRect box = marks().hintBoxGet()->geometry();
    if (c.left) {
        EXPECT_EQ(box.right() + 1, c.x - chartMarks::cursorGapX);
    } else {
        EXPECT_EQ(box.left(), c.x + chartMarks::cursorGapX);
    }
    if (c.above) {
        EXPECT_EQ(box.bottom() + 1, c.y - chartMarks::cursorGapY);
    } else {
        EXPECT_EQ(box.top(), c.y + chartMarks::cursorGapY);
    }
}

INSTANTIATE_TEST_SUITE_P(Corners, HintPlacement,
                         ::testing::Values(PlaceCase{"RightAndBelow", 200, 100, false, false},
                                           PlaceCase{"LeftNearTheRightEdge", 570, 100, true, false},
                                           PlaceCase{"AboveNearTheBottomEdge", 200, 370, false, true}),
                         uitest::caseName<PlaceCase>);

TEST_F(ChartMarksTest, TheLinesAreReadOncePerPointAndAgainAfterSwitchingOffAndOn) {
    marks().enable();
    cursorAt({300, 200});
    ASSERT_TRUE(refreshed());
    cursorAt({301, 200});
    settle();
    ASSERT_EQ(marks().asked.size(), 1u);
    marks().disable();
    EXPECT_FALSE(marks().hintBoxGet()->isVisible());
    marks().enable();
    cursorAt({301, 200});
    ASSERT_TRUE(refreshed());
    ASSERT_EQ(marks().asked.size(), 2u);
    EXPECT_EQ(marks().asked[0], marks().asked[1]);
}

TEST_F(ChartMarksTest, AnEmptyTextHidesItsLineAndTheBoxHoldsTheLinesShown) {
    marks().lines = {u"first", u"", u"third"};
    marks().enable();
    cursorAt({300, 200});
    ASSERT_TRUE(refreshed());
    const std::vector<ui::HtmlText*>& texts = marks().hintTextsGet();
    EXPECT_TRUE(texts[0]->isVisibleTo(marks().hintBoxGet()));
    EXPECT_FALSE(texts[1]->isVisibleTo(marks().hintBoxGet()));
    EXPECT_TRUE(texts[2]->isVisibleTo(marks().hintBoxGet()));
    EXPECT_EQ(marks().hintBoxGet()->height(), 40);
    EXPECT_GT(marks().hintBoxGet()->width(), 12);
}

TEST_F(ChartMarksTest, AFollowedSeriesOfOnePointShowsNoHint) {
    chart_.seriesGet(0)->clear();
    chart_.seriesGet(0)->add(5);
    marks().enable();
    cursorAt({300, 200});
    settle();
    EXPECT_FALSE(marks().hintBoxGet()->isVisible());
    EXPECT_FALSE(marks().nearestToolGet()->activeGet());
    EXPECT_TRUE(marks().asked.empty());
}

TEST_F(ChartMarksTest, WhileOffNothingIsRefreshed) {
    cursorAt({300, 200});
    settle();
    EXPECT_FALSE(marks().hintBoxGet()->isVisible());
    EXPECT_TRUE(marks().asked.empty());
}

TEST_F(ChartMarksTest, HidingTheFollowedSeriesFollowsTheFirstShownOne) {
    marks().enable();
    chart_.seriesGet(0)->activeSet(false);
    for (int tick = 0; tick < 4; ++tick) {
        cursorAt({300, 200});
        settle();
    }
    EXPECT_EQ(marks().nearestToolGet()->seriesGet(), chart_.seriesGet(1));
}

// Near the plot area's bottom, where the box would still fit in the chart, it goes above the
// cursor rather than over the bottom axis' labels.
TEST_F(ChartMarksTest, NearThePlotAreasBottomTheBoxStaysOffTheAxisLabels) {
    marks().enable();
    const QRect plot = chart_.plotRectGet();
    const int boxHeight = 60;
    const QPoint cursor(200, plot.y() + plot.height() - boxHeight);
    ASSERT_LE(cursor.y() + boxHeight + chartMarks::cursorGapY, chart_.height()) << "the box fits below in the chart";
    cursorAt(cursor);
    ASSERT_TRUE(refreshed());
    cursorAt(cursor);
    settle();
    const QRect box = marks().hintBoxGet()->geometry();
    ASSERT_EQ(box.height(), boxHeight);
    EXPECT_EQ(box.bottom() + 1, cursor.y() - chartMarks::cursorGapY);
}

// The same series filled afresh (another series picked, another file opened): the lines of the
// point under the unmoved cursor are read again.
TEST_F(ChartMarksTest, NewPointsUnderTheCursorAreReadAgainWithoutAMouseMove) {
    marks().enable();
    cursorAt({300, 200});
    ASSERT_TRUE(refreshed());
    ASSERT_EQ(marks().asked.size(), 1u);
    marks().lines = {u"new", u"values", u"here"};
    chart_.seriesGet(0)->clear();
    for (int point = 0; point <= 10; ++point) {
        chart_.seriesGet(0)->add(30);
    }
    chart_.redraw();
    ASSERT_TRUE(uicoretest::spinUntil([&] { return marks().asked.size() == 2u; }));
    EXPECT_EQ(marks().asked[0], marks().asked[1]);
    EXPECT_EQ(marks().hintTextsGet().front()->textGet(), QStringLiteral("new"));
}

// Once the cursor is elsewhere, the hint does not stay behind over the chart shown again (the
// table was shown in its place meanwhile).
TEST_F(ChartMarksTest, AChartHiddenAndShownAgainLeavesNoHintBehind) {
    marks().enable();
    cursorAt({300, 200});
    ASSERT_TRUE(refreshed());
    ui::Screen::mousePosOverride(chart_.mapToGlobal(QPoint(-50, -50)));
    chart_.hide();
    chart_.show();
    settle();
    EXPECT_FALSE(marks().hintBoxGet()->isVisible());
    cursorAt({300, 200});
    EXPECT_TRUE(refreshed()) << "back over the plot area, it shows again";
}

} // namespace
