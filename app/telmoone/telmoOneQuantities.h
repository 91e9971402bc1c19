#pragma once
// The TelmoOne screen's three quantities and its table's columns. A quantity has one index
// throughout: its chart series (each on the value axis of the same index), its table column
// (3 + index) and its preference keys.

#include <array>

inline constexpr int telmoOneDoseRate = 0;
inline constexpr int telmoOneDose = 1;
inline constexpr int telmoOneCpm = 2;
inline constexpr int telmoOneQuantityCount = 3;

// Whether each quantity is shown, by index.
using telmoOneShownQuantities = std::array<bool, telmoOneQuantityCount>;

// The table: row 0 is the header row; one reading a row below it.
inline constexpr int telmoOneNumberColumn = 0;
inline constexpr int telmoOneDateColumn = 1;
inline constexpr int telmoOneTimeColumn = 2;
inline constexpr int telmoOneColumnCount = 6;

constexpr int telmoOneValueColumn(int quantity) {
    return 3 + quantity;
}
