#include "app/data/valuetexts/activityNumberText.h"

#include "app/data/valuetexts/numberTexts.h"
#include "app/data/valuetexts/textUtilities.h"
#include "framework/core/OvLocale.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr double smallestShown = 0.01;
// Whole numbers of up to this many digits are read here, exactly; others by valueTextParse.
constexpr std::size_t plainDigitsMax = 15;
constexpr std::uint64_t signBit = std::uint64_t{1} << 63;

// The bits of a number that is not NaN, ordered as the numbers: negative ones reversed below
// the positive ones; -0 as 0.
std::uint64_t orderedBits(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value == 0.0 ? 0.0 : value);
    return (bits & signBit) != 0 ? ~bits : bits | signBit;
}

double valueOf(std::u16string_view text) {
    if (!text.empty() && text.size() <= plainDigitsMax &&
        std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit >= u'0' && unit <= u'9'; })) {
        double value = 0.0;
        for (const char16_t unit : text) {
            value = value * 10.0 + (unit - u'0');
        }
        return value;
    }
    try {
        return valueTextParse(OvString::fromUnits(text));
    } catch (...) {
        return 0.0;
    }
}
constexpr double wholeNumbersFrom = 1000.0;
// The number texts stop at 32-bit whole numbers; the half is for the rounding.
constexpr double largestShown = 4294967295.0 - 0.5;
// Texts with the point at index 1 or 2 keep at least this many units.
constexpr std::uint32_t shortestTrimmed = 4;

// The decimals that bring the value to four integer digits, at least one.
std::uint32_t decimalsForFourDigits(double value) {
    std::uint32_t decimals = 1;
    for (double scaled = value * 10.0; scaled < wholeNumbersFrom; scaled *= 10.0) {
        ++decimals;
    }
    return decimals;
}

// A value closer to a whole number than the last shown decimal's unit becomes that number.
double nearWholeSnapped(double value, std::uint32_t decimals) {
    float unit = 1.0f;
    for (std::uint32_t step = 0; step < decimals; ++step) {
        unit *= 0.1f;
    }
    const double whole = std::round(value);
    return std::fabs(value - whole) < unit ? whole : value;
}

// Drops trailing zeros and a bare point, never a digit before the point.
OvString trailingZerosTrim(const OvString& text) {
    const std::uint32_t point = text.find(u'.');
    if (point == ovNpos) {
        return text;
    }
    const std::uint32_t bound = point >= 3 ? point - 1 : shortestTrimmed - 1;
    std::uint32_t length = text.length();
    while (length - 1 > bound && (text[length - 1] == u'0' || text[length - 1] == u'.')) {
        --length;
    }
    return text.substr(0, length);
}

} // namespace

OvString activityNumberFormat(const activityValue& activity) {
    double value = activity.value();
    if (std::isnan(value) || value >= largestShown) {
        return activityNotValidText;
    }
    if (value < smallestShown) {
        return u"0.00";
    }
    std::uint32_t decimals = 0;
    if (value < wholeNumbersFrom) {
        decimals = decimalsForFourDigits(value);
        value = nearWholeSnapped(value, decimals);
        decimals += activity.curie ? 1 : 0;
    }
    return trailingZerosTrim(realTextFormat(value, decimals));
}

double valueTextParse(const OvString& text) {
    if (isNumberText(text)) {
        return text == u"." ? 0.0 : OvString::toDouble(text, OvLocale::defaultGet());
    }
    if (text.empty() || text[0] != u'>') {
        return 0.0;
    }
    const std::uint32_t firstDigit = text.findFirstOf(u"0123456789");
    if (firstDigit == ovNpos) {
        return 0.0;
    }
    const OvString bound = text.substr(firstDigit);
    return isNumberText(bound) ? OvString::toDouble(bound, OvLocale::defaultGet()) + 1.0 : 0.0;
}

std::int32_t valueTextsCompare(const OvString& first, const OvString& second) {
    const double firstValue = valueTextParse(first);
    const double secondValue = valueTextParse(second);
    if (secondValue > firstValue) {
        return -1;
    }
    return firstValue > secondValue ? 1 : 0;
}

std::uint64_t valueTextKey(std::u16string_view text) {
    return orderedBits(valueOf(text));
}
