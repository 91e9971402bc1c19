#include "platform/xls/WorkbookStream.h"

#include "platform/xls/BiffRecords.h"
#include "platform/xls/ByteBuffer.h"
#include "platform/xls/CellFormats.h"
#include "platform/xls/ColumnWidth.h"
#include "platform/xls/SharedStrings.h"
#include "platform/xls/ShownNumber.h"

#include <optional>

namespace xls {

namespace {

// A non-empty cell as it goes into the sheet: its place, its format and its shared string or
// its number.
struct SheetCell {
    std::uint16_t row;
    std::uint16_t column;
    std::uint16_t xf;
    bool number;
    std::uint32_t stringIndex;
    double value;
};

// The texts of the sheet, blank ones included: what bounds its cells.
std::size_t textCount(const Sheet& sheet) {
    std::size_t count = 0;
    for (const auto& texts : sheet.rows)
        count += texts.size();
    return count;
}

std::vector<SheetCell> sheetCells(const Sheet& sheet, SharedStrings& strings, CellFormats& formats) {
    const std::uint16_t textXf = sheet.centred ? kXfCentred : kXfDefault;
    std::vector<SheetCell> cells;
    cells.reserve(textCount(sheet));
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        const auto& texts = sheet.rows[row];
        for (std::size_t column = 0; column < texts.size(); ++column) {
            const std::u16string& text = texts[column];
            if (text.empty())
                continue;
            SheetCell cell{static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(column), textXf, false, 0, 0.0};
            if (const std::optional<ShownNumber> number = sheet.numbers ? shownNumber(text) : std::nullopt) {
                cell.xf = formats.numberXf(number->decimals, sheet.centred);
                cell.number = true;
                cell.value = number->value;
            } else {
                cell.stringIndex = strings.indexOf(text);
            }
            cells.push_back(cell);
        }
    }
    return cells;
}

void sheetAppend(ByteBuffer& out, const Sheet& sheet, const std::vector<SheetCell>& cells) {
    const std::uint16_t xf = sheet.centred ? kXfCentred : kXfDefault;
    bofAppend(out, Substream::Worksheet);
    dimensionsAppend(out, static_cast<std::uint32_t>(sheet.rows.size()),
                     static_cast<std::uint16_t>(sheet.columnCount()));
    for (std::size_t column = 0; column < sheet.columnWidthsPx.size(); ++column)
        colInfoAppend(out, static_cast<std::uint16_t>(column), columnWidthUnits(sheet.columnWidthsPx[column]), xf);
    window2Append(out);
    for (const auto& cell : cells) {
        if (cell.number)
            numberAppend(out, cell.row, cell.column, cell.xf, cell.value);
        else
            labelSstAppend(out, cell.row, cell.column, cell.xf, cell.stringIndex);
    }
    eofAppend(out);
}

// At least the bytes of the stream: the shared strings, a record per cell, and the fixed
// records of the globals and of each sheet with room to spare.
std::size_t streamSizeBound(const std::vector<Sheet>& sheets,
                            const std::vector<std::vector<SheetCell>>& cellsOfSheets,
                            const SharedStrings& strings) {
    constexpr std::size_t kCellRecordMax = 18;     // NUMBER: header, place, format, value
    constexpr std::size_t kSheetRecordsRoom = 512; // BOF, DIMENSIONS, WINDOW2, EOF, BOUNDSHEET
    constexpr std::size_t kColInfoSize = 16;
    constexpr std::size_t kGlobalsRoom = 8192; // fonts, formats, styles, cell formats
    std::size_t bound = kGlobalsRoom + strings.sizeBound();
    for (std::size_t index = 0; index < sheets.size(); ++index)
        bound += kSheetRecordsRoom + kColInfoSize * sheets[index].columnWidthsPx.size() +
                 kCellRecordMax * cellsOfSheets[index].size();
    return bound;
}

} // namespace

std::vector<std::uint8_t> workbookStream(const std::vector<Sheet>& sheets) {
    SharedStrings strings;
    CellFormats formats;
    std::vector<std::vector<SheetCell>> cellsOfSheets;
    cellsOfSheets.reserve(sheets.size());
    for (const auto& sheet : sheets)
        cellsOfSheets.push_back(sheetCells(sheet, strings, formats));

    ByteBuffer out;
    out.reserve(streamSizeBound(sheets, cellsOfSheets, strings));
    bofAppend(out, Substream::Globals);
    globalsHeaderAppend(out, formats);
    std::vector<std::size_t> sheetOffsetPositions;
    for (const auto& sheet : sheets)
        sheetOffsetPositions.push_back(boundSheetAppend(out, sheet.name));
    strings.append(out);
    eofAppend(out);

    for (std::size_t index = 0; index < sheets.size(); ++index) {
        out.u32At(sheetOffsetPositions[index], static_cast<std::uint32_t>(out.size()));
        sheetAppend(out, sheets[index], cellsOfSheets[index]);
    }
    return std::move(out.bytes());
}

} // namespace xls
