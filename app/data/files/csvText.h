#pragma once
// The CSV export's own forms of a table and of its text. A spreadsheet reads a cell that
// starts with '=', '+', '-', '@', a tab or a carriage return as a formula, so such a text cell
// gets a leading "'"; numbers ("-5.3") and the lone "-" of a reading that is not valid stay as
// they are. The text is encoded as a whole, and what the encoding cannot hold (a character
// beyond Windows-1251, a lone surrogate) is replaced, never a reason to lose the export.
//
//   const std::string bytes = csvTextEncode(tableTextBuild(table, u',', &csvCellText), false);

#include "framework/core/OvString.h"

#include <string>

// The cell stripped of HTML tags and guarded against formulas.
OvString csvCellText(const OvString& cell);
// The text as UTF-8 (a lone surrogate becomes U+FFFD) or as Windows-1251 (what it cannot
// hold becomes '?', one for each character).
std::string csvTextEncode(const OvString& text, bool windows1251);
