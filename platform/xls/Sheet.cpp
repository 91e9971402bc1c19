#include "platform/xls/Sheet.h"

#include <algorithm>

namespace xls {

void Sheet::cellSet(std::size_t row, std::size_t column, std::u16string text) {
    if (rows.size() <= row)
        rows.resize(row + 1);
    auto& cells = rows[row];
    if (cells.size() <= column)
        cells.resize(column + 1);
    cells[column] = std::move(text);
}

std::size_t Sheet::columnCount() const {
    std::size_t count = columnWidthsPx.size();
    for (const auto& cells : rows)
        count = std::max(count, cells.size());
    return count;
}

} // namespace xls
