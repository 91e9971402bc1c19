#pragma once
// The PX420 chart drawn from the table as it stands: series 0 activity, 1 temperature and
// 2 humidity, one point per data row in the order the points were measured, whatever order the
// user sorted the table into (X counts the points from 0), each activity point labelled with
// its row's date and time. A value the table shows as not valid ("-") is
// a gap; a temperature below zero is drawn at its value; "< 30" is drawn at 0 and "> 9999" at
// 10000.
//
//   axisTitlesFromGrid();
//   px420ChartFill(*chart_, *dataGrid_->dataGet(), axisHelper_);

#include "app/shell/chartAxisHelper.h"
#include "platform/ui/Chart.h"
#include "platform/ui/GridData.h"

#include <vector>

// The chart's series, each on the value axis of the same index.
inline constexpr int px420ChartActivitySeries = 0;
inline constexpr int px420ChartTemperatureSeries = 1;
inline constexpr int px420ChartHumiditySeries = 2;

// The data rows (from 1) in the order of the chart's points: by the point numbers of the
// table's number column.
std::vector<int> px420ChartRowsGet(const ui::GridData& rows);

// The points replace the old ones; then the view is fitted afresh (any zoom or pan ends): the
// bottom axis over all points or, with auto-scroll, the newest ones, the value axes to the
// values in view; a range of 0 to 0 shows as -0.5 to 0.5. Then one repaint. The caller has
// refreshed the axis titles.
void px420ChartFill(ui::Chart& chart, const ui::GridData& rows, chartAxisHelper& axes);
