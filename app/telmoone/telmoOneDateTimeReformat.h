#pragma once
// The table's dates and times, and the chart's time labels, rewritten when the user picks
// other formats: from the formats they are shown in (the menu's shown formats) to the chosen
// ones. A text that does not read in the shown format (an empty cell, a hand-edited file's
// text) is left as it is rather than stopping the pass halfway.
//
//   dateTimeMenu_(menu, [this] { telmoOneGridDatesReformat(*m_grid_->dataGet(),
//                                    dateTimeMenu_.shownDateFormat, userFormats().date); }, ...)

#include "framework/core/OvString.h"

#include <cstdint>

class chartAxisHelper;

namespace ui {
class Chart;
class GridData;
} // namespace ui

// A time text in the chosen format; unchanged when it does not read in the shown one.
OvString telmoOneTimeReformat(const OvString& text, std::int32_t shownFormat, std::int32_t chosenFormat);

// The date cell of every data row, within one update of the table.
void telmoOneGridDatesReformat(ui::GridData& rows, std::int32_t shownFormat, std::int32_t chosenFormat);

// The time cell of every data row, within one update of the table, and every time label of the
// chart, each from its own text; then both axes fitted. A table of its header row alone is left
// as it is, and so are the chart and its axes.
void telmoOneGridTimesReformat(ui::GridData& rows, ui::Chart& chart, chartAxisHelper& axes,
                               std::int32_t shownFormat, std::int32_t chosenFormat);
