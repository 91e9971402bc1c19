#include "app/update/feed/firmwareVersion.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

std::int32_t signOf(int difference) {
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

bool isNumber(std::u16string_view part) {
    if (part.empty()) {
        return false;
    }
    for (const char16_t unit : part) {
        if (unit < u'0' || unit > u'9') {
            return false;
        }
    }
    return true;
}

// The digits without their leading zeros; empty for zero.
std::u16string_view numberDigits(std::u16string_view number) {
    number.remove_prefix(std::min(number.find_first_not_of(u'0'), number.size()));
    return number;
}

// By value, whatever the length: leading zeros go, then the longer number is the greater.
std::int32_t numbersCompare(std::u16string_view a, std::u16string_view b) {
    a = numberDigits(a);
    b = numberDigits(b);
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return signOf(a.compare(b));
}

std::int32_t partsCompare(std::u16string_view a, std::u16string_view b) {
    if (isNumber(a) && isNumber(b)) {
        return numbersCompare(a, b);
    }
    return signOf(a.compare(b));
}

// The parts between the points; the empty text has none.
std::vector<std::u16string_view> partsOf(std::u16string_view text) {
    std::vector<std::u16string_view> parts;
    if (text.empty()) {
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t point = text.find(u'.'); point != std::u16string_view::npos; point = text.find(u'.', start)) {
        parts.push_back(text.substr(start, point - start));
        start = point + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::int32_t firmwareVersionCompare(const OvString& a, const OvString& b) {
    const std::vector<std::u16string_view> partsA = partsOf(a.view());
    const std::vector<std::u16string_view> partsB = partsOf(b.view());
    const std::size_t common = std::min(partsA.size(), partsB.size());
    for (std::size_t index = 0; index < common; ++index) {
        const std::int32_t order = partsCompare(partsA[index], partsB[index]);
        if (order != 0) {
            return order;
        }
    }
    return signOf(static_cast<int>(partsA.size()) - static_cast<int>(partsB.size()));
}

OvString firmwareVersionKey(const OvString& version) {
    std::u16string key;
    bool first = true;
    for (const std::u16string_view part : partsOf(version.view())) {
        if (!first) {
            key += u'.';
        }
        first = false;
        // Zero keeps one digit: an empty part is text, not a number.
        key += isNumber(part) ? (numberDigits(part).empty() ? std::u16string_view(u"0") : numberDigits(part)) : part;
    }
    return OvString(key);
}
