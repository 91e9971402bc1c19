#pragma once
// The worksheet of an XLS export: the table's rows x columns cells stripped of HTML tags on
// "Sheet1", every cell centred, a number as the table shows it ("-5.30") a number cell showing
// the same digits, dates and other texts as they stand, each column as wide as its longest text
// measured in the font (three times that width below 4 characters, else twice; 0 for an empty
// column).

#include "app/data/valuetexts/textTable.h"
#include "platform/xls/Sheet.h"

class QFont;

xls::Sheet xlsSheetBuild(const textTable& table, const QFont& font);
