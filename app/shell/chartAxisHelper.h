#pragma once
// Fits a screen's measurement chart to its points: every series' value axis to the values in
// view, and the bottom axis to the newest points (auto-scroll) or to all of them. X values are
// point indices; series i is drawn against its own value axis, and its index decides the
// margins. Main thread only.
//
//   chartAxisHelper axes(*chart_);
//   axes.horizontalRangeFit();
//   axes.verticalRangeFit();

#include <cstdint>

namespace ui {
class Chart;
class ChartSeries;
} // namespace ui

class chartAxisHelper {
public:
    explicit chartAxisHelper(ui::Chart& chart) : chart(chart) {}

    // Every series' value axis to the values in view; zooming allowed while the last series
    // has more than one point; then a repaint.
    void verticalRangeFit();
    // The bottom axis to the newest points, or to all of them; a view that ends more than one
    // point before the newest is left alone and marked scrolled away. Then a repaint.
    void horizontalRangeFit();
    // Every series emptied, then a repaint.
    void clear();

    // Value axes start at zero (or at the lowest value below it); off: they fit closely.
    bool fullScale = true;
    // The bottom axis follows the newest points.
    bool autoScroll = true;
    bool zoomed = false;
    bool scrolledAway = false;
    // Points before the newest one that the auto-scroll view shows.
    const std::int32_t scrollWindow = 10;

private:
    struct range {
        double lo;
        double hi;
    };

    // The series' lowest and highest value among its points first to last.
    range valuesInView(const ui::ChartSeries& series) const;
    range axisRangeOf(range values, int index) const;

    ui::Chart& chart;
};
