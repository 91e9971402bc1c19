// The bottom axis' labels: which labels stay when they would crowd, and whose labels they are.

#include "platform/ui/ChartLabelTicker.h"
#include "platform/ui/tests/ChartFixture.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNoLabel = std::numeric_limits<double>::quiet_NaN();

struct PickCase {
    const char* name;
    double pixelsPerPoint;
    std::vector<double> widths;
    QVector<int> kept;
};

class ChartLabelsPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(ChartLabelsPickTest, KeepsLeftToRightSkippingWhatWouldOverlapTheLastKept) {
    const PickCase& c = GetParam();
    const ui::ChartLabelRow row{0, int(c.widths.size()) - 1, 0, c.pixelsPerPoint};
    EXPECT_EQ(ui::chartLabelsPick(row, [&](int i) { return c.widths[i]; }, 8), c.kept);
}

std::vector<double> sameWidths(int count, double width) {
    return std::vector<double>(count, width);
}

QVector<int> every(int step, int below) {
    QVector<int> points;
    for (int i = 0; i < below; i += step) {
        points.append(i);
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartLabelsPickTest,
    ::testing::Values(PickCase{"apart", 100, {40, 40, 40}, {0, 1, 2}},
                      PickCase{"crowded", 30, {40, 40, 40, 40}, {0, 2}},
                      // The third is measured against the first, the last one kept, not the skipped second.
                      PickCase{"againstTheLastKept", 30, {40, 40, 20}, {0, 2}},
                      PickCase{"withinTheGap", 47, {40, 40, 40}, {0, 2}},
                      PickCase{"exactlyTheGap", 48, {40, 40}, {0, 1}},
                      PickCase{"narrowAfterWide", 30, {10, 100, 10}, {0, 2}},
                      PickCase{"pointsWithoutLabels", 100, {kNoLabel, 40, kNoLabel, 40}, {1, 3}},
                      // Two points a pixel: a label of 40 and the gap of 8 take 96 points.
                      PickCase{"denserThanPixels", 0.5, sameWidths(1000, 40), every(96, 1000)},
                      PickCase{"none", 10, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartLabelsPick, MeasuresOnlyLabelsCentredClearOfTheLastKept) {
    std::vector<int> measured;
    ui::chartLabelsPick(
        {0, 9, 0, 5},
        [&](int i) {
            measured.push_back(i);
            return 20.0;
        },
        8);
    // 0 reaches to 10, so up to the gap's end at 18 nothing is measured; 4 and 5 are and reach
    // left of 18; 6 stays and reaches to 40, closing everything up to 48.
    EXPECT_EQ(measured, (std::vector<int>{0, 4, 5, 6}));
}

class ChartLabelsTest : public ChartFixture {
protected:
    QStringList shownLabels() {
        chart_.redraw();
        const QVector<QString> labels = chart_.bottomAxisGet()->tickVectorLabels();
        return QStringList(labels.begin(), labels.end());
    }

    void label(int index, const QStringList& labels) {
        for (const QString& text : labels) {
            series(index).add(1, text);
        }
    }
};

TEST_F(ChartLabelsTest, TheFirstActiveSeriesHoldingLabelsLabelsTheAxisAtItsPoints) {
    chart_.bottomAxisGet()->setRange(0, 2);
    series(0).add(1);
    series(0).add(2);
    label(1, {"a", "b", "c"});
    label(2, {"x", "y", "z"});
    EXPECT_EQ(shownLabels(), QStringList({"a", "b", "c"})) << "series 0 holds no label";
    EXPECT_EQ(chart_.bottomAxisGet()->tickVector(), QVector<double>({0, 1, 2})) << "the grid lines stand at the labels";
    series(1).activeSet(false);
    EXPECT_EQ(shownLabels(), QStringList({"x", "y", "z"}));
    series(2).activeSet(false);
    const QStringList numbers = shownLabels();
    ASSERT_FALSE(numbers.isEmpty());
    for (const QString& text : numbers) {
        bool isNumber = false;
        text.toDouble(&isNumber);
        EXPECT_TRUE(isNumber) << text.toStdString();
    }
}

TEST_F(ChartLabelsTest, OnlyTheLabelsInTheRangeShowAndCrowdedOnesAreSkipped) {
    QStringList labels;
    for (int k = 0; k < 200; ++k) {
        labels << QStringLiteral("15.12.2026 14:%1").arg(k % 60, 2, 10, QLatin1Char('0'));
    }
    label(0, labels);
    chart_.bottomAxisGet()->setRange(5, 7);
    EXPECT_EQ(shownLabels(), labels.mid(5, 3));
    chart_.bottomAxisGet()->setRange(0, 199);
    chart_.redraw();
    const QVector<double> ticks = chart_.bottomAxisGet()->tickVector();
    ASSERT_GE(ticks.size(), 2);
    EXPECT_LT(ticks.size(), 10) << "labels of about 100 pixels on a plot of 410";
    EXPECT_EQ(ticks.first(), 0);
    series(0).labelSet(0, QStringLiteral("x"));
    EXPECT_EQ(shownLabels().first(), QStringLiteral("x")) << "a label written over shows at the next repaint";
}

TEST_F(ChartLabelsTest, AfterAResizeTheLabelsArePickedForTheNewWidth) {
    QStringList labels;
    for (int k = 0; k < 48; ++k) {
        labels << QStringLiteral("03.03.2024 %1:00").arg(k % 24, 2, 10, QLatin1Char('0'));
    }
    label(0, labels);
    chart_.bottomAxisGet()->setRange(37, 47);
    chart_.redraw();
    const int narrowCount = int(chart_.bottomAxisGet()->tickVector().size());

    // A chart filled while hidden is laid out anew when it shows: its one repaint must pick
    // the labels for the width it shows at, not the one it had.
    chart_.resize(3 * kWidth, kHeight);
    QCoreApplication::processEvents();
    const QVector<double> afterResize = chart_.bottomAxisGet()->tickVector();
    chart_.redraw();
    EXPECT_EQ(afterResize, chart_.bottomAxisGet()->tickVector());
    EXPECT_GT(afterResize.size(), narrowCount);
}

} // namespace
