#include "platform/xls/WorkbookStream.h"

#include "platform/xls/BiffRecords.h"
#include "platform/xls/ByteBuffer.h"
#include "platform/xls/ColumnWidth.h"
#include "platform/xls/SharedStrings.h"

namespace xls {

namespace {

// A non-empty cell as it goes into the sheet: its place and its shared string.
struct TextCell {
    std::uint16_t row;
    std::uint16_t column;
    std::uint32_t stringIndex;
};

std::vector<TextCell> textCells(const Sheet& sheet, SharedStrings& strings) {
    std::vector<TextCell> cells;
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        const auto& texts = sheet.rows[row];
        for (std::size_t column = 0; column < texts.size(); ++column) {
            if (!texts[column].empty())
                cells.push_back({static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(column),
                                 strings.indexOf(texts[column])});
        }
    }
    return cells;
}

void sheetAppend(ByteBuffer& out, const Sheet& sheet, const std::vector<TextCell>& cells) {
    const std::uint16_t xf = sheet.centred ? kXfCentred : kXfDefault;
    bofAppend(out, Substream::Worksheet);
    dimensionsAppend(out, static_cast<std::uint32_t>(sheet.rows.size()),
                     static_cast<std::uint16_t>(sheet.columnCount()));
    for (std::size_t column = 0; column < sheet.columnWidthsPx.size(); ++column)
        colInfoAppend(out, static_cast<std::uint16_t>(column), columnWidthUnits(sheet.columnWidthsPx[column]), xf);
    window2Append(out);
    for (const auto& cell : cells)
        labelSstAppend(out, cell.row, cell.column, xf, cell.stringIndex);
    eofAppend(out);
}

} // namespace

std::vector<std::uint8_t> workbookStream(const std::vector<Sheet>& sheets) {
    SharedStrings strings;
    std::vector<std::vector<TextCell>> cellsOfSheets;
    cellsOfSheets.reserve(sheets.size());
    for (const auto& sheet : sheets)
        cellsOfSheets.push_back(textCells(sheet, strings));

    ByteBuffer out;
    bofAppend(out, Substream::Globals);
    globalsHeaderAppend(out);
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
