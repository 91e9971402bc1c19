#pragma once
// One worksheet of text cells as the table export hands it to the writer.

#include <cstddef>
#include <string>
#include <vector>

namespace xls {

struct Sheet {
    std::u16string name{};                          // the tab's name, at most 31 units
    std::vector<std::vector<std::u16string>> rows{};// rows[row][column]; an empty text is a blank cell
    std::vector<int> columnWidthsPx{};              // widths of columns 0, 1, … in pixels; later columns keep the default
    bool centred = false;                           // all cells and the sized columns centred horizontally
    bool numbers = false;                           // texts that are plain numbers (ShownNumber.h) as numbers, same digits shown

    // Puts text at (row, column), growing the table with blank cells as needed.
    void cellSet(std::size_t row, std::size_t column, std::u16string text);
    // The widest row or the number of sized columns, whichever is larger.
    std::size_t columnCount() const;
};

} // namespace xls
