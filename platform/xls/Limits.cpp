#include "platform/xls/Limits.h"

#include "platform/xls/XlsError.h"

#include <string>

namespace xls {

namespace {

void cellsCheck(const Sheet& sheet) {
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        const auto& cells = sheet.rows[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (cells[column].size() > kMaxCellUnits)
                throw Error("The cell in row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                            " holds " + std::to_string(cells[column].size()) +
                            " characters; an XLS cell holds at most " + std::to_string(kMaxCellUnits));
        }
    }
}

void sheetCheck(const Sheet& sheet) {
    if (sheet.name.empty() || sheet.name.size() > kMaxSheetNameUnits)
        throw Error("The sheet name has " + std::to_string(sheet.name.size()) +
                    " characters; an XLS sheet name holds 1 to " + std::to_string(kMaxSheetNameUnits));
    if (sheet.rows.size() > kMaxRows)
        throw Error("The table has " + std::to_string(sheet.rows.size()) + " rows; an XLS sheet holds at most " +
                    std::to_string(kMaxRows));
    const std::size_t columns = sheet.columnCount();
    if (columns > kMaxColumns)
        throw Error("The table has " + std::to_string(columns) + " columns; an XLS sheet holds at most " +
                    std::to_string(kMaxColumns));
    cellsCheck(sheet);
}

} // namespace

void limitsCheck(const std::vector<Sheet>& sheets) {
    if (sheets.empty())
        throw Error("An XLS workbook needs at least one sheet");
    for (const auto& sheet : sheets)
        sheetCheck(sheet);
}

} // namespace xls
