#pragma once
// The TelmoOne table: six columns (number, date, time, dose rate, dose, counts per minute),
// row 0 the header row, one reading a row below it. Dates and times are shown in the user's
// formats; sorting by them compares what the texts mean, not how they are spelled.
//
//   telmoOneGridClear(*m_grid_, shown());
//   telmoOneGridSortInstall(*m_grid_->dataGet(), [] { return userFormats(); });
//   textTable table = telmoOneGridTableGet(*m_grid_->dataGet(), kind == fileKindData, userFormats());

#include "app/data/valuetexts/dateTimeFormats.h"
#include "app/data/valuetexts/textTable.h"
#include "app/telmoone/telmoOneQuantities.h"
#include "framework/core/OvString.h"

#include <functional>

namespace ui {
class GridData;
class LiveGrid;
} // namespace ui

// The caption of a quantity in the current language: "Ambient Dose", "Accumulated", "CPM".
OvString telmoOneQuantityCaption(int quantity);

// The header row in the current language: "№", "Date", "Time" and each quantity's caption
// with its unit; the value columns of hidden quantities hidden again. Data rows untouched.
void telmoOneGridHeadersSet(ui::LiveGrid& grid, const telmoOneShownQuantities& shown);

// Back to the header row alone, within one update: the headers, the column widths, the date
// and time columns sorted by their meaning, the hidden quantities' columns hidden. The sort
// column and direction stay. The chart is not touched.
void telmoOneGridClear(ui::LiveGrid& grid, const telmoOneShownQuantities& shown);

// The grid's sort keys of the date and time columns, reading the texts in the formats the
// table shows at the moment of each sort.
void telmoOneGridSortInstall(ui::GridData& rows, std::function<dateTimeFormats()> shownFormats);

// The table's texts in its current row order, all six columns. For a data file (native form):
// without the header row, dates and times in formats 0 (day.month.year, 24 hours), which the
// file always holds; otherwise with the header row and the texts as shown.
textTable telmoOneGridTableGet(const ui::GridData& rows, bool nativeForm, dateTimeFormats shown);
