// The chart's two aids: the marks' hint with the activity, temperature and humidity of the
// point under the mouse, and a click on a value axis' band of the left margin, which opens the
// colour editor for that axis' series.

#include "app/px420/tests/ScreenChartSupport.h"
#include "app/shell/testing/ColorEditorAnswer.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/NearestTool.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiString.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <QTest>

namespace {

using px420charttest::ScreenChart;
using shelltest::ColorEditorAnswer;

// Moves the pointer onto the point. The tests of a process share one pointer, and Qt drops a
// move to where it already stands: it comes from the chart's corner, as it would for a user.
void hoverAt(QWidget& chart, QPoint at) {
    QTest::mouseMove(&chart, {0, 0});
    QTest::mouseMove(&chart, at);
}

TEST_F(ScreenChart, TheHintLinesAreTheTableTextsOfThePointWithTheirUnits) {
    const px420Series& shown = screen().sessionGet().series.front();
    const QString activityUnit = ui::qt(shown.activityUnitText());
    const QString temperatureUnit = ui::qt(shown.temperatureUnitText());
    for (const int point : {0, 12, 24}) {
        SCOPED_TRACE(point);
        const OvStringArray lines = screen().marksGet().hintLines(point);
        ASSERT_EQ(lines.size(), 3U);
        EXPECT_EQ(ui::qt(lines[0]), QString::number(100 + point) + QLatin1Char(' ') + activityUnit);
        EXPECT_EQ(ui::qt(lines[1]), QStringLiteral("21.5 ") + temperatureUnit);
        EXPECT_EQ(ui::qt(lines[2]), QStringLiteral("40 %"));
    }
}

// The user sorts the table newest first, then picks a series: its chart still runs forward in
// time, and the hint of a point still shows that point's own row.
TEST_F(ScreenChart, ATableSortedNewestFirstLeavesTheChartAndItsHintInTimeOrder) {
    ui::GridData& table = rows();
    table.sortColumnSet(0);
    table.sortDirectionSet(ui::SortDirection::Descending);
    table.sort();
    selector().setCurrentIndex(1);
    selector().setCurrentIndex(0);
    ASSERT_EQ(table.cellGet(0, 1), QString::number(px420charttest::newerPoints)) << "the table stays sorted";
    const ui::ChartSeries& activity = *chart().seriesGet(0);
    ASSERT_EQ(activity.countGet(), px420charttest::newerPoints);
    for (const int point : {0, 1, 24}) {
        SCOPED_TRACE(point);
        EXPECT_EQ(activity.yValuesGet()[point], 100 + point);
        const OvStringArray lines = screen().marksGet().hintLines(point);
        ASSERT_EQ(lines.size(), 3U);
        EXPECT_TRUE(ui::qt(lines[0]).startsWith(QString::number(100 + point) + QLatin1Char(' ')));
    }
    const QString first = activity.labelGet(0);
    const QString last = activity.labelGet(px420charttest::newerPoints - 1);
    EXPECT_EQ(first, table.cellGet(1, px420charttest::newerPoints)) << "the oldest row is at the table's end";
    EXPECT_EQ(last, table.cellGet(1, 1));
}

TEST_F(ScreenChart, TheHintFollowsTheMouseToThePointUnderIt) {
    screen().actBtnMakrs_->execute();
    ASSERT_TRUE(screen().marksGet().isEnabled());
    // The view shows points 14 to 24.
    hoverAt(chart(), {pixelOf(20), plotMiddleY()});
    const std::vector<ui::HtmlText*>& texts = screen().marksGet().hintTextsGet();
    ASSERT_TRUE(uicoretest::spinUntil(
        [&] { return texts.front()->textGet().contains(QStringLiteral("120")); },
        shelltest::patience));
    EXPECT_TRUE(screen().marksGet().hintBoxGet()->isVisible());
    EXPECT_TRUE(texts.back()->textGet().contains(QStringLiteral("40 %")));
}

TEST_F(ScreenChart, TheMarksButtonTwiceLeavesTheMarksOffAndTheHintHidden) {
    screen().actBtnMakrs_->execute();
    hoverAt(chart(), {pixelOf(20), plotMiddleY()});
    ASSERT_TRUE(uicoretest::spinUntil([&] { return screen().marksGet().hintBoxGet()->isVisible(); },
                                      shelltest::patience));
    screen().actBtnMakrs_->execute();
    EXPECT_FALSE(screen().marksGet().isEnabled());
    EXPECT_FALSE(screen().marksGet().hintBoxGet()->isVisible());
}

// The user goes from the chart to the Advanced button: box and line do not stay where the
// pointer crossed the chart's edge, under the dialog the button opens.
TEST_F(ScreenChart, TheHintAndItsLineGoWhenThePointerLeavesTheChart) {
    screen().actBtnMakrs_->execute();
    hoverAt(chart(), {pixelOf(20), plotMiddleY()});
    const px420ChartMarks& marks = screen().marksGet();
    ASSERT_TRUE(uicoretest::spinUntil([&] { return marks.hintBoxGet()->isVisible(); }));
    // The refreshes of the hover done, as when a user's pointer rests a moment.
    uicoretest::spinUntil([] { return false; }, std::chrono::milliseconds(3 * chartMarks::refreshIntervalMs));
    const QWidget& advanced = *fixture_.control<QWidget>("btnShowAdvancedSettings_");
    QTest::mouseMove(&screen(), advanced.mapTo(&screen(), advanced.rect().center()));
    EXPECT_TRUE(uicoretest::spinUntil([&] { return !marks.hintBoxGet()->isVisible(); }));
    EXPECT_FALSE(marks.nearestToolGet()->activeGet());
    hoverAt(chart(), {pixelOf(22), plotMiddleY()});
    EXPECT_TRUE(uicoretest::spinUntil([&] { return marks.hintBoxGet()->isVisible(); })) << "back on the chart, it shows again";
}

struct ClickCase {
    const char* name;
    int x;
    // -1: no editor opens.
    int series;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenChartClick : public ScreenChart, public ::testing::WithParamInterface<ClickCase> {
protected:
    void clickAt(int x) const { QTest::mouseClick(&chart(), Qt::LeftButton, Qt::NoModifier, {x, plotMiddleY()}); }
    std::vector<QRgb> coloursGet() const {
        std::vector<QRgb> colours;
        for (int index = 0; index < 3; ++index) {
            colours.push_back(chart().seriesGet(index)->colorGet().rgba());
            colours.push_back(chart().customAxisGet(index)->basePen().color().rgba());
            colours.push_back(chart().customAxisGet(index)->labelColor().rgba());
        }
        return colours;
    }
};

// Applied, the colour goes to the series, its axis line and its axis title; the others keep
// theirs.
TEST_P(ScreenChartClick, OpensTheEditorForTheSeriesOfTheAxisBandHit) {
    const ClickCase& c = GetParam();
    std::vector<QRgb> expected = coloursGet();
    std::optional<QString> title;
    {
        ColorEditorAnswer answer("112233");
        clickAt(c.x);
        title = answer.title;
    }
    if (c.series < 0) {
        EXPECT_FALSE(title.has_value());
    } else {
        EXPECT_EQ(title, chart().customAxisGet(c.series)->label());
        std::fill_n(expected.begin() + 3 * c.series, 3, 0xFF112233u);
    }
    EXPECT_EQ(coloursGet(), expected);
}

// The bands of a 150-pixel margin with three axes: 0-50, 60-100 and 110-150.
INSTANTIATE_TEST_SUITE_P(Places, ScreenChartClick,
                         ::testing::Values(ClickCase{"LeftEdgeActivity", 0, 0}, ClickCase{"FirstGap", 55, -1},
                                           ClickCase{"Temperature", 75, 1}, ClickCase{"SecondGap", 105, -1},
                                           ClickCase{"MarginsEdgeHumidity", 150, 2},
                                           ClickCase{"PlotArea", 300, -1}),
                         uitest::caseName<ClickCase>);

TEST_F(ScreenChartClick, ClosingTheEditorChangesNoColour) {
    const std::vector<QRgb> before = coloursGet();
    std::optional<QString> title;
    {
        ColorEditorAnswer answer(nullptr);
        clickAt(0);
        title = answer.title;
    }
    EXPECT_TRUE(title.has_value());
    EXPECT_EQ(coloursGet(), before);
}

} // namespace
