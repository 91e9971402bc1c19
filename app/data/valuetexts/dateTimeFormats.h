#pragma once
// Date and time texts in the user's formats. The codes are the user's choice, passed in at
// each call; a code outside the list writes like code 0.

#include "framework/core/OvString.h"
#include "framework/datetime/OvDateTime.h"

#include <cstdint>

// Date format codes: the order of the fields, joined by '.'.
inline constexpr std::int32_t dateDayMonthYear = 0;
inline constexpr std::int32_t dateMonthDayYear = 1;
inline constexpr std::int32_t dateYearMonthDay = 2;
// Time format codes: 24-hour "09:05", 12-hour "9:05 a.m.".
inline constexpr std::int32_t time24Hour = 0;
inline constexpr std::int32_t time12Hour = 1;

// The date and time codes in force for a text.
struct dateTimeFormats {
    std::int32_t date = dateDayMonthYear;
    std::int32_t time = time24Hour;
};

// Two-digit day and month, four-digit year (never cut), in the order of the code.
OvString dateTextFormat(const OvDateTime& value, std::int32_t dateFormat);
// Hour, ':', two-digit minutes and, with seconds, ':' and two-digit seconds; the 12-hour form
// has an unpadded hour 1..12 and ends in " a.m." or " p.m.". Milliseconds are dropped.
OvString timeTextFormat(const OvDateTime& value, std::int32_t timeFormat, bool withSeconds);
// The parts as they stand, joined by '.' in the order of the code.
OvString datePartsJoin(const OvString& day, const OvString& month, const OvString& year,
                       std::int32_t dateFormat);
