#pragma once
// The text form of a table, shared by the CSV export and the data files' bodies: each cell
// followed by the separator, each row by a line feed. A cell holding the separator, a double
// quote, a carriage return or a line feed is quoted as RFC 4180 has it (inside double
// quotes, its quotes doubled); other cells stand as they are.
//
//   const OvString body = tableTextBuild(table, u';', false);
//   textTable back;
//   tableRowsSplit(body, back);   // the same cells, columns and rows

#include "app/data/valuetexts/textTable.h"
#include "framework/core/OvString.h"

// True when the table has at least one column and one row and holds all their cells.
bool tableIsComplete(const textTable& table);
// The text of the table's rows x columns cells, stripped of HTML tags when asked.
OvString tableTextBuild(const textTable& table, char16_t separator, bool strip);
// The same with each cell as the function makes it.
using tableCellText = OvString (*)(const OvString& cell);
OvString tableTextBuild(const textTable& table, char16_t separator, tableCellText cellText);
// Reads a data file's body: ';' separates, cells may be quoted (a cell that starts with a
// quote but is no quoted cell is taken as written, as bodies of older writers have them).
// Every row must end with a line feed and hold as many cells as the first. On success the
// table holds the cells with their column and row counts; otherwise it is left unchanged.
bool tableRowsSplit(const OvString& body, textTable& table);
