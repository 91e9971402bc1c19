#pragma once
// The TelmoOne chart: three series, each on its own value axis drawn in the series' colour;
// the hint lines of a point; and the bottom axis' scroll, zoom and clear rules.
//
//   telmoOneChartSetup(*chart_, axisHelper_);
//   const ovU32 colour = telmoOneSeriesColorApply(*chart_, telmoOneDose, chosen);  // then the tiles
//   chart_->onAllowScroll = [this](QCPAxis*, double& min, double& max, bool& allow) {
//       allow = telmoOneScrollAllowed(*chart_, min, max); axisHelper_.verticalRangeFit(); };

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

class chartAxisHelper;

namespace ui {
class Chart;
} // namespace ui

// Each series' value axis in the series' colour, every line 2 pixels wide, repaints only when
// asked (automatic repaint off), the left margin fitted to the axes before every drawing
// (telmoOneAxesMarginFit) and the axis flags cleared. Once per chart.
void telmoOneChartSetup(ui::Chart& chart, chartAxisHelper& axes);

// A colour with its alpha byte made 0xFF: a series is never drawn translucent.
constexpr ovU32 telmoOneOpaqueColor(ovU32 argb) {
    return argb | 0xFF000000;
}

// The quantity's series and its value axis in the colour made opaque; returns that colour, for
// the screen's tile and colour square.
ovU32 telmoOneSeriesColorApply(ui::Chart& chart, int quantity, ovU32 argb);

// The three lines of the hint for a point: dose rate, dose and count rate with their units,
// each empty while its series is hidden; no lines for a point that series 0 does not hold.
OvStringArray telmoOneHintLines(const ui::Chart& chart, std::int32_t point);

// A pan may go to the proposed bottom range when it starts at 0 or later and ends no more than
// half a point after the last point.
bool telmoOneScrollAllowed(const ui::Chart& chart, double min, double max);
// After a pan: marked scrolled away while the view ends more than one point before the newest
// point; then the value axes fitted.
void telmoOneScrolled(ui::Chart& chart, chartAxisHelper& axes);
// Zoom and pan undone: the bottom axis over every point, then both fits.
void telmoOneZoomUndo(ui::Chart& chart, chartAxisHelper& axes);
// Every point gone, zooming refused, one repaint; the table is the caller's.
void telmoOneChartClear(ui::Chart& chart);
