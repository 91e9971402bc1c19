#pragma once
// The BIFF8 records of a workbook of text and number cells, each appended whole (header and data)
// to a stream.

#include "platform/xls/ByteBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace xls {

// Record types and the most data one record may carry.
enum class RecordType : std::uint16_t {
    Eof = 0x000A,
    Continue = 0x003C,
    Codepage = 0x0042,
    Window1 = 0x003D,
    Font = 0x0031,
    Format = 0x041E,
    Number = 0x0203,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    ExtSst = 0x00FF,
    Dimensions = 0x0200,
    Window2 = 0x023E,
    Style = 0x0293,
    Bof = 0x0809,
};
inline constexpr std::size_t kMaxRecordData = 8224;

// The cell formats: the default one and the centred one; those of numbers follow them.
inline constexpr std::uint16_t kXfDefault = 15;
inline constexpr std::uint16_t kXfCentred = 16;
inline constexpr std::uint16_t kXfFirstNumber = 17;

enum class Substream : std::uint16_t { Globals = 0x0005, Worksheet = 0x0010 };

// Starts a record whose data size is not yet known; recordEnd writes it.
std::size_t recordBegin(ByteBuffer& out, RecordType type);
void recordEnd(ByteBuffer& out, std::size_t recordStart);

void bofAppend(ByteBuffer& out, Substream substream);
void eofAppend(ByteBuffer& out);

class CellFormats;

// Globals: text codepage UTF-16, the workbook window, four Arial 10 fonts, the number formats, the
// 15 style formats, the two cell formats of texts and those of numbers, the "Normal" style.
void globalsHeaderAppend(ByteBuffer& out, const CellFormats& formats);
// A number format of its index, and a cell format on font 0 with that number format.
void formatAppend(ByteBuffer& out, std::uint16_t index, std::u16string_view code);
void cellXfAppend(ByteBuffer& out, std::uint16_t numberFormat, bool centred);
// A visible worksheet; returns where its substream's offset goes once it is known.
std::size_t boundSheetAppend(ByteBuffer& out, std::u16string_view name);

// Worksheet: used range [0, rows) × [0, columns), one column's width and format, the sheet window
// (grid lines shown, sheet selected), one text cell by its shared-string index, one number cell.
void dimensionsAppend(ByteBuffer& out, std::uint32_t rows, std::uint16_t columns);
void colInfoAppend(ByteBuffer& out, std::uint16_t column, std::uint16_t width, std::uint16_t xf);
void window2Append(ByteBuffer& out);
void labelSstAppend(ByteBuffer& out, std::uint16_t row, std::uint16_t column, std::uint16_t xf,
                    std::uint32_t stringIndex);
void numberAppend(ByteBuffer& out, std::uint16_t row, std::uint16_t column, std::uint16_t xf, double value);

} // namespace xls
