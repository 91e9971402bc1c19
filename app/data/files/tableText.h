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

#include <cstdint>
#include <string>
#include <string_view>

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

// The same reading of a body that comes in pieces, without a text of the whole body.
//
//   tableRowsReader reader;
//   reader.feed(piece);  ...                    // each piece in order
//   if (reader.finish(table)) { ... }           // the whole body was a table
class tableRowsReader {
public:
    // False once the units so far can begin no body; later pieces are then ignored.
    bool feed(std::u16string_view units);
    // At the body's end: true, with the table, when the units fed make a whole body.
    bool finish(textTable& table);

private:
    enum class cellPart { start, unquoted, quoted, afterQuote };

    // Reads from the units' start as the cell part stands; returns the units left.
    std::u16string_view step(std::u16string_view units);
    std::u16string_view cellStartRead(std::u16string_view units);
    std::u16string_view unquotedRead(std::u16string_view units);
    std::u16string_view quotedRead(std::u16string_view units);
    std::u16string_view afterQuoteRead(std::u16string_view units);
    // A quote-started cell that is no quoted cell, to be read again as written.
    void asWrittenRereadSet();
    void cellEnd();
    void rowEnd();

    textTable read_;
    std::int32_t rowCells_ = 0;
    cellPart part_ = cellPart::start;
    // The cell so far; and for a quoted one, its units as written from the opening quote.
    std::u16string cell_;
    std::u16string written_;
    bool rereadDue_ = false;
    bool failed_ = false;
};
