#include "framework/datetime/OvTimeDigits.h"

#include "framework/core/OvNumberText.h"

#include <string>
#include <string_view>

void ovTimeDigitsAppend(OvString& out, std::int64_t value, std::uint32_t width) {
    const auto bits = static_cast<std::uint64_t>(value);
    std::u16string digits;
    OvNumberText::digitsAppend(digits, value < 0 ? 0 - bits : bits, 10, false);
    std::uint32_t length = static_cast<std::uint32_t>(digits.size());
    if (value < 0) {
        out += u'-';
        ++length;
    }
    for (; length < width; ++length) {
        out += u'0';
    }
    out.append(std::u16string_view(digits));
}
