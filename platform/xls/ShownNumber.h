#pragma once
// A cell text that a sheet can hold as a number and show with the same digits: an optional
// '-', a whole part without leading zeros ("0" alone aside), optionally '.' and decimals, at
// most 15 digits in all (what a double keeps and a spreadsheet shows), never minus zero. Dates,
// times and anything else stay texts.

#include <cstdint>
#include <optional>
#include <string_view>

namespace xls {

struct ShownNumber {
    double value;
    // Digits after the point, shown as written (trailing zeros included).
    std::uint16_t decimals;
};

std::optional<ShownNumber> shownNumber(std::u16string_view text);

} // namespace xls
