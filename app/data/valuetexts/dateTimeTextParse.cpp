#include "app/data/valuetexts/dateTimeTextParse.h"

#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/core/OvLocale.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

namespace {

constexpr std::uint32_t dateTextLength = 10;
constexpr std::uint32_t shortestTimeText = 5;
constexpr std::uint32_t timeWithSecondsLength = 8;
constexpr std::uint32_t hoursPerHalfDay = 12;

// Where a field stands in a text: first unit and unit count.
struct window {
    std::uint32_t start;
    std::uint32_t length;
};

// Day, month and year windows of a date format.
struct dateWindows {
    window day;
    window month;
    window year;
};

// The three numbers of a date or a time, most significant first.
using fieldValues = std::array<std::uint32_t, 3>;

// Plain digits up to this many are read here; anything else as the framework reads numbers.
constexpr std::size_t plainDigitsMax = 9;

bool isPlainDigits(std::u16string_view units) {
    return !units.empty() && units.size() <= plainDigitsMax &&
           std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
}

std::uint32_t windowValue(std::u16string_view text, window field) {
    if (field.start > text.size()) {
        throw std::out_of_range("invalid string position");
    }
    const std::u16string_view units = text.substr(field.start, field.length);
    if (isPlainDigits(units)) {
        std::uint32_t value = 0;
        for (const char16_t unit : units) {
            value = value * 10 + static_cast<std::uint32_t>(unit - u'0');
        }
        return value;
    }
    return OvString::toULong(OvString::fromUnits(units), 10, OvLocale::defaultGet());
}

const dateWindows* dateWindowsOf(std::int32_t dateFormat) {
    static constexpr dateWindows dayFirst{{0, 2}, {3, 2}, {6, 4}};
    static constexpr dateWindows monthFirst{{3, 2}, {0, 2}, {6, 4}};
    static constexpr dateWindows yearFirst{{8, 2}, {5, 2}, {0, 4}};
    switch (dateFormat) {
    case dateDayMonthYear:
        return &dayFirst;
    case dateMonthDayYear:
        return &monthFirst;
    case dateYearMonthDay:
        return &yearFirst;
    default:
        return nullptr;
    }
}

fieldValues time24HourRead(std::u16string_view text) {
    const std::uint32_t second =
        text.size() >= timeWithSecondsLength ? windowValue(text, {6, 2}) : 0;
    return {windowValue(text, {0, 2}), windowValue(text, {3, 2}), second};
}

std::int64_t positionOf(std::u16string_view text, std::u16string_view searched) {
    const std::size_t at = text.find(searched);
    return at == std::u16string_view::npos ? -1 : static_cast<std::int64_t>(at);
}

fieldValues time12HourRead(std::u16string_view text) {
    const std::int64_t morning = positionOf(text, u"a.m.");
    const std::int64_t afternoon = positionOf(text, u"p.m.");
    const std::int64_t suffix = std::max(morning, afternoon);
    const std::size_t found = text.find(u':');
    if (suffix <= 0 || found == std::u16string_view::npos || found == 0) {
        return {0, 0, 0};
    }
    const auto colon = static_cast<std::uint32_t>(found);
    std::uint32_t hour = windowValue(text, {0, colon});
    const std::uint32_t minute = windowValue(text, {colon + 1, 2});
    const std::uint32_t second = suffix >= colon + 7 ? windowValue(text, {colon + 4, 2}) : 0;
    if (afternoon > morning) {
        hour += hour < hoursPerHalfDay ? hoursPerHalfDay : 0;
    } else if (hour == hoursPerHalfDay) {
        hour = 0;
    }
    return {hour, minute, second};
}

fieldValues dateRead(std::u16string_view text, std::int32_t dateFormat) {
    const dateWindows* windows = dateWindowsOf(dateFormat);
    if (text.size() < dateTextLength || windows == nullptr) {
        return {0, 0, 0};
    }
    return {windowValue(text, windows->year), windowValue(text, windows->month),
            windowValue(text, windows->day)};
}

fieldValues timeRead(std::u16string_view text, std::int32_t timeFormat) {
    if (text.size() < shortestTimeText) {
        return {0, 0, 0};
    }
    switch (timeFormat) {
    case time24Hour:
        return time24HourRead(text);
    case time12Hour:
        return time12HourRead(text);
    default:
        return {0, 0, 0};
    }
}

// The second and third fields come from windows of two digits, below 2^7.
constexpr unsigned lowFieldBits = 7;
constexpr std::uint64_t lowFieldMax = (1u << lowFieldBits) - 1;

// The fields as one number, in their order; a field that is not a number makes all zeros, as
// a text too short to hold them.
template <class Read>
std::uint64_t fieldsKey(Read read) {
    fieldValues fields{};
    try {
        fields = read();
    } catch (...) {
        return 0;
    }
    return static_cast<std::uint64_t>(fields[0]) << (2 * lowFieldBits) |
           std::min<std::uint64_t>(fields[1], lowFieldMax) << lowFieldBits | std::min<std::uint64_t>(fields[2], lowFieldMax);
}

std::int32_t fieldsCompare(const fieldValues& first, const fieldValues& second) {
    if (first == second) {
        return 0;
    }
    return first > second ? 1 : -1;
}

} // namespace

void dateTextParse(const OvString& text, std::int32_t dateFormat, std::uint32_t& year,
                   std::uint32_t& month, std::uint32_t& day) {
    std::tie(year, month, day) = std::tuple_cat(dateRead(text.view(), dateFormat));
}

void timeTextParse(const OvString& text, std::int32_t timeFormat, std::uint32_t& hour,
                   std::uint32_t& minute, std::uint32_t& second) {
    std::tie(hour, minute, second) = std::tuple_cat(timeRead(text.view(), timeFormat));
}

std::int32_t dateTextsCompare(const OvString& first, const OvString& second,
                              std::int32_t dateFormat) {
    return fieldsCompare(dateRead(first.view(), dateFormat), dateRead(second.view(), dateFormat));
}

std::int32_t timeTextsCompare(const OvString& first, const OvString& second,
                              std::int32_t timeFormat) {
    return fieldsCompare(timeRead(first.view(), timeFormat), timeRead(second.view(), timeFormat));
}

std::uint64_t dateTextKey(std::u16string_view text, std::int32_t dateFormat) {
    return fieldsKey([&] { return dateRead(text, dateFormat); });
}

std::uint64_t timeTextKey(std::u16string_view text, std::int32_t timeFormat) {
    return fieldsKey([&] { return timeRead(text, timeFormat); });
}
