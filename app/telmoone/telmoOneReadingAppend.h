#pragma once
// A live reading added to the screen's table and chart. Its cost does not grow with the
// session: the row is put in its sorted place rather than the whole table sorted again, and
// the chart takes only the new points.
//
//   telmoOneReadingAppend({*m_grid_, *chart_, axisHelper_}, OvDateTime(at), reading, userFormats());

#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/datetime/OvDateTime.h"

class chartAxisHelper;
class telmoOneLiveData;

namespace ui {
class Chart;
class LiveGrid;
} // namespace ui

// The screen's table and chart, and the chart's axis state.
struct telmoOneSessionView {
    ui::LiveGrid& grid;
    ui::Chart& chart;
    chartAxisHelper& axes;
};

// The last row selected in the focused column (the first column when none is focused) and
// scrolled into view: the table's jump to its newest reading.
void telmoOneNewestRowSelect(ui::LiveGrid& grid);

// A table row numbered after the readings before it, with the date and time (with seconds) in
// the given formats and the three values as numbers, put where the table's sort order puts it;
// a view on the last row or the one before it moves to the last row. One point in each series,
// the time labelling it in the label series (telmoOneLabelSeriesIndexGet). Then the bottom axis
// fitted unless the user zoomed, and the value axes fitted.
void telmoOneReadingAppend(const telmoOneSessionView& view, const OvDateTime& at, const telmoOneLiveData& reading,
                           dateTimeFormats formats);
