#include "app/data/valuetexts/numberTexts.h"

#include "framework/core/OvLocale.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<double, 9> powersOfTen = {1.0,       10.0,       100.0,
                                               1000.0,    10000.0,    100000.0,
                                               1000000.0, 10000000.0, 100000000.0};

OvString decimalText(std::uint32_t value) {
    return OvString::fromULong(value, 10, OvLocale::defaultGet());
}

} // namespace

OvString numberPad(std::uint32_t value, std::uint32_t width) {
    const OvString digits = decimalText(value);
    if (digits.length() >= width) {
        return digits;
    }
    return OvString(std::u16string(width - digits.length(), u'0')) + digits;
}

OvString realTextFormat(double value, std::uint32_t decimals) {
    // The sign goes in front of the rounded magnitude, so halves round away from zero.
    OvString text = value < 0.0 ? u"-" : u"";
    const double magnitude = value < 0.0 ? -value : value;
    const double scale = powersOfTen[std::min<std::size_t>(decimals, powersOfTen.size() - 1)];
    const double rounded = magnitude + 0.5 / scale;
    const auto integerPart = static_cast<std::uint32_t>(rounded);
    text += decimalText(integerPart);
    if (decimals == 0) {
        return text;
    }
    const auto fraction = static_cast<std::uint32_t>((rounded - integerPart) * scale);
    return text + u"." + numberPad(fraction, decimals);
}
