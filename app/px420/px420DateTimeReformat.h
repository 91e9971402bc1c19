#pragma once
// The date and time texts the PX420 screen already shows, rewritten for newly chosen formats
// without asking the instrument or the file again: the table's date-time column and the chart's
// bottom-axis labels in place, and any single text of a control.
//
//   const dateTimeFormats shown{dateTimeMenu_->shownDateFormat, dateTimeMenu_->shownTimeFormat};
//   session_.formats = userFormatsGet();
//   const OvString clock = ui::ov(txtDeviceDateTime_->text());
//   txtDeviceDateTime_->setText(ui::qt(px420DateTimeTextReformat(clock, shown, session_.formats)));
//   px420DateTimeViewsReformat(*dataGrid_->dataGet(), *chart_, shown, session_.formats);

#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/core/OvString.h"

namespace ui {
class Chart;
class GridData;
} // namespace ui

// A date, a blank and a time written in the shown formats, in the new ones. A text that does
// not read so (empty, no blank, a date without its fields, a time whose hour is no number) is
// returned as it is, and so is every text when the formats are the same.
OvString px420DateTimeTextReformat(const OvString& text, dateTimeFormats shown, dateTimeFormats chosen);

// The date-time cell of every data row, within one update of the table, and the label of every
// activity point, each from its own text: a label follows its point even after the table was
// re-sorted. Then one repaint and the table sorted again by its sort column and direction; the
// caller's comparison already reads the new formats. A table of its header row alone is left
// as it is, and so is the chart.
void px420DateTimeViewsReformat(ui::GridData& rows, ui::Chart& chart, dateTimeFormats shown, dateTimeFormats chosen);
