#pragma once
// The calendar under ovDT: the ISO 8601 leap rule applied to every year in astronomical
// numbering, and the conversions between ovDT and calendar components. Constant-time 64-bit
// integer arithmetic over the whole ovDT range, so a value read from a device or a file can
// neither overflow nor keep a caller busy. No state, no lock, no allocation.

#include "framework/core/OvTypes.h"

#include <cstdint>

// Divisible by 4 and not by 100, or divisible by 400; negative years alike.
bool ovIsLeapYear(std::int32_t year);

// 28 to 31; 0 for a month outside 1..12.
std::int32_t ovDaysInMonthGet(std::int32_t year, std::uint32_t month);

// The day of the year, 0 for 1 January, of a valid date.
std::int32_t ovDayOfYearGet(std::int32_t year, std::int32_t month, std::int32_t day);

// Writes the value of the components and returns true when they name a valid date and time
// whose value fits in 64 bits; otherwise returns false and leaves the output as it was.
bool ovDTCompose(ovDT& value, std::int32_t year, std::int32_t month, std::int32_t day,
                 std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                 std::int32_t milliseconds);

// Splits any value into its date and time of day; every ovDT value has a 32-bit year. The
// day-of-year (0 for 1 January), seconds and milliseconds outputs may be null.
void ovDTDecompose(const ovDT& value, std::int32_t* year, std::int32_t* dayOfYear,
                   std::int32_t* month, std::int32_t* day, std::int32_t* hours,
                   std::int32_t* minutes, std::int32_t* seconds, std::int32_t* milliseconds);

// 1 (Monday) to 7 (Sunday); 0 when the month is outside 1..12 or the day not in the month.
std::int32_t ovDayOfWeekGet(std::int32_t year, std::int32_t month, std::int32_t day);
