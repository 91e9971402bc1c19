#pragma once
// The time of each reading stands as the label of its chart point in one series, the label
// series; the other two series carry none. A label belongs to its point: it is never taken
// again from the table, whose rows the user may have sorted into another order.
//
//   const int labelled = telmoOneLabelSeriesIndexGet(*chart_, *m_grid_->dataGet());
//   telmoOneLabelsRelocate(*chart_);

#include <cstdint>

namespace ui {
class Chart;
class GridData;
} // namespace ui

// The series that carries the labels, so that a new point is labelled where the others are:
// -1 for a table of its header row alone; otherwise the series holding labels, shown or not,
// else the first shown series, else 0.
int telmoOneLabelSeriesIndexGet(const ui::Chart& chart, const ui::GridData& rows);

// Labels on a hidden series move to the first shown one, each to the point of the same index;
// while no series is shown they stay where they are.
void telmoOneLabelsRelocate(ui::Chart& chart);

// Every label of the chart rewritten from one time format to another, each from its own text;
// a label that does not read as a time stays as it is.
void telmoOneLabelsReformat(ui::Chart& chart, std::int32_t shownFormat, std::int32_t chosenFormat);
