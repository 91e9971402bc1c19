#include "platform/xls/ShownNumber.h"

#include <charconv>

namespace xls {

namespace {

constexpr std::size_t kMaxDigits = 15;

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// The length of the run of digits at the start.
std::size_t digitsAt(std::u16string_view text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    return count;
}

} // namespace

std::optional<ShownNumber> shownNumber(std::u16string_view text) {
    const bool negative = text.starts_with(u'-');
    std::u16string_view rest = text.substr(negative ? 1 : 0);
    const std::size_t whole = digitsAt(rest);
    if (whole == 0 || (whole > 1 && rest[0] == u'0'))
        return std::nullopt;
    std::size_t decimals = 0;
    if (whole < rest.size()) {
        if (rest[whole] != u'.')
            return std::nullopt;
        decimals = digitsAt(rest.substr(whole + 1));
        if (decimals == 0 || whole + 1 + decimals != rest.size())
            return std::nullopt;
    }
    if (whole + decimals > kMaxDigits)
        return std::nullopt;
    char ascii[kMaxDigits + 3];
    for (std::size_t index = 0; index < text.size(); ++index)
        ascii[index] = static_cast<char>(text[index]);
    double value = 0.0;
    std::from_chars(ascii, ascii + text.size(), value);
    if (value == 0.0 && negative)
        return std::nullopt;
    return ShownNumber{value, static_cast<std::uint16_t>(decimals)};
}

} // namespace xls
