#include "app/data/valuetexts/dateTimeTextParse.h"

#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/core/OvLocale.h"

#include <algorithm>
#include <array>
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

std::uint32_t windowValue(const OvString& text, window field) {
    return OvString::toULong(text.substr(field.start, field.length), 10, OvLocale::defaultGet());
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

fieldValues time24HourRead(const OvString& text) {
    const std::uint32_t second =
        text.length() >= timeWithSecondsLength ? windowValue(text, {6, 2}) : 0;
    return {windowValue(text, {0, 2}), windowValue(text, {3, 2}), second};
}

std::int64_t positionOf(const OvString& text, const char16_t* searched) {
    const std::uint32_t at = text.find(searched);
    return at == ovNpos ? -1 : static_cast<std::int64_t>(at);
}

fieldValues time12HourRead(const OvString& text) {
    const std::int64_t morning = positionOf(text, u"a.m.");
    const std::int64_t afternoon = positionOf(text, u"p.m.");
    const std::int64_t suffix = std::max(morning, afternoon);
    const std::uint32_t colon = text.find(u':');
    if (suffix <= 0 || colon == ovNpos || colon == 0) {
        return {0, 0, 0};
    }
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

fieldValues dateRead(const OvString& text, std::int32_t dateFormat) {
    const dateWindows* windows = dateWindowsOf(dateFormat);
    if (text.length() < dateTextLength || windows == nullptr) {
        return {0, 0, 0};
    }
    return {windowValue(text, windows->year), windowValue(text, windows->month),
            windowValue(text, windows->day)};
}

fieldValues timeRead(const OvString& text, std::int32_t timeFormat) {
    if (text.length() < shortestTimeText) {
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

std::int32_t fieldsCompare(const fieldValues& first, const fieldValues& second) {
    if (first == second) {
        return 0;
    }
    return first > second ? 1 : -1;
}

} // namespace

void dateTextParse(const OvString& text, std::int32_t dateFormat, std::uint32_t& year,
                   std::uint32_t& month, std::uint32_t& day) {
    std::tie(year, month, day) = std::tuple_cat(dateRead(text, dateFormat));
}

void timeTextParse(const OvString& text, std::int32_t timeFormat, std::uint32_t& hour,
                   std::uint32_t& minute, std::uint32_t& second) {
    std::tie(hour, minute, second) = std::tuple_cat(timeRead(text, timeFormat));
}

std::int32_t dateTextsCompare(const OvString& first, const OvString& second,
                              std::int32_t dateFormat) {
    return fieldsCompare(dateRead(first, dateFormat), dateRead(second, dateFormat));
}

std::int32_t timeTextsCompare(const OvString& first, const OvString& second,
                              std::int32_t timeFormat) {
    return fieldsCompare(timeRead(first, timeFormat), timeRead(second, timeFormat));
}
