#pragma once
// A chart laid out as the instrument screens lay theirs out: 600 x 400, the plot area between a
// left margin of 150 and a right margin of 40, three value axes standing 100, 50 and 0 pixels
// left of it, one series on each, auto-repaint off.

#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"

#include <gtest/gtest.h>

#include <QTest>

#include <initializer_list>
#include <limits>

class ChartFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;
    static constexpr int kMarginLeft = 150;
    static constexpr int kMarginRight = 40;
    // An invalid point, drawn as a gap.
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    ChartFixture() {
        chart_.resize(kWidth, kHeight);
        chart_.marginLeftSet(kMarginLeft);
        chart_.marginRightSet(kMarginRight);
        chart_.autoRepaintSet(false);
        for (int i = 0; i < 3; ++i) {
            ui::ChartAxis* axis = chart_.customAxisAdd();
            axis->positionSet(50 * i - 100);
            axis->setLabel(QStringLiteral("Axis %1").arg(i));
            axis->setRange(0, 100);
            chart_.seriesAdd(axis);
        }
        chart_.bottomAxisGet()->setRange(0, 10);
        chart_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart_));
        chart_.redraw();
    }

    ui::ChartSeries& series(int index) { return *chart_.seriesGet(index); }
    ui::ChartAxis& axis(int index) { return *chart_.customAxisGet(index); }

    void fill(int index, std::initializer_list<double> values) {
        for (const double y : values) {
            series(index).add(y);
        }
    }

    // The pixel of a point of a series, as drawn.
    QPointF pixelOf(int index, double x, double y) {
        return {chart_.bottomAxisGet()->coordToPixel(x), axis(index).coordToPixel(y)};
    }

    ui::Chart chart_;
};
