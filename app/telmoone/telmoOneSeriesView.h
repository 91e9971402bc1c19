#pragma once
// Which of the three quantities the screen shows, in the chart and in the table at once. Each
// shown quantity takes a 50-pixel band of the chart's left margin for its value axis, stacked
// from the plot area outwards: CPM, dose, dose rate. A hidden quantity's series and column
// keep their data.
//
//   telmoOneSeriesVisibilityApply(*chart_, *m_grid_, {showDoseRate_, showDose_, showCpm_});

#include "app/telmoone/telmoOneQuantities.h"

namespace ui {
class Chart;
class LiveGrid;
} // namespace ui

// The series made active or not, the value columns shown or hidden, the margin and the value
// axes laid out (a hidden dose-rate or dose axis keeps its place), the time labels moved to a
// shown series (telmoOneLabelsRelocate), then one repaint.
void telmoOneSeriesVisibilityApply(ui::Chart& chart, ui::LiveGrid& grid, const telmoOneShownQuantities& shown);

// The left margin as wide as the shown axes' bands, or wider where the outermost axis' drawing
// (its tick labels and title) reaches beyond its band. The chart runs it before every drawing.
void telmoOneAxesMarginFit(ui::Chart& chart);

// The value columns of hidden quantities hidden, CPM first; the others left as they are.
void telmoOneValueColumnsHide(ui::LiveGrid& grid, const telmoOneShownQuantities& shown);
