#include "framework/datetime/OvCalendar.h"

#include "framework/datetime/OvTimeUnits.h"

namespace {

using OvTimeUnits::msPerDay;
using OvTimeUnits::msPerHour;
using OvTimeUnits::msPerMinute;
using OvTimeUnits::msPerSecond;

// 2000 opens a 400-year cycle: its first century starts with a leap year, the other three
// with a common one; every four-year block starts with a leap year except a century's first.
constexpr std::int64_t daysPerCycle = 146097;
constexpr std::int64_t daysPerLeapCentury = 36525;
constexpr std::int64_t daysPerCentury = 36524;
constexpr std::int64_t daysPerLeapBlock = 1461;
constexpr std::int64_t daysPerCommonBlock = 1460;
constexpr std::int64_t daysPerLeapYear = 366;
constexpr std::int64_t daysPerYear = 365;

// Days from 1 January of year 0 to 1 January of 2000.
constexpr std::int64_t daysYear0To2000 = 730485;

// Days before each month in a common year.
constexpr std::int32_t daysBeforeMonth[12] = {0,   31,  59,  90,  120, 151,
                                              181, 212, 243, 273, 304, 334};

// The month-key pairs (common year, leap year) of the weekday rule.
constexpr std::int32_t monthKeys[12][2] = {{0, 6}, {3, 2}, {3, 3}, {6, 6}, {1, 1}, {4, 4},
                                           {6, 6}, {2, 2}, {5, 5}, {0, 0}, {3, 3}, {5, 5}};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    return a - floorDiv(a, b) * b;
}

bool isDateValid(std::int32_t year, std::int32_t month, std::int32_t day) {
    return month >= 1 && month <= 12 && day >= 1 &&
           day <= ovDaysInMonthGet(year, static_cast<std::uint32_t>(month));
}

bool isTimeValid(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                 std::int32_t milliseconds) {
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 && seconds >= 0 &&
           seconds <= 59 && milliseconds >= 0 && milliseconds <= 999;
}

// Day number of 1 January of the year, counted from 1 January 2000.
std::int64_t yearStartGet(std::int64_t year) {
    const std::int64_t fromYear0 = daysPerYear * year + floorDiv(year + 3, 4) -
                                   floorDiv(year + 99, 100) + floorDiv(year + 399, 400);
    return fromYear0 - daysYear0To2000;
}

// Milliseconds of the day number plus the time of day, or false when beyond 64 bits. A
// negative day is taken one day later with the time of day less one day, so values near the
// lower end, whose day starts before it, still compose.
bool valueBuild(std::int64_t dayNumber, std::int64_t timeOfDay, ovDT& value) {
    if (dayNumber < 0) {
        ++dayNumber;
        timeOfDay -= msPerDay;
    }
    std::int64_t dayStart = 0;
    return !__builtin_mul_overflow(dayNumber, msPerDay, &dayStart) &&
           !__builtin_add_overflow(dayStart, timeOfDay, &value);
}

struct YearAndDay {
    std::int64_t year;
    std::int32_t dayOfYear;
};

// Splits the days of a four-year block that starts with a leap year.
YearAndDay leapBlockSplit(std::int64_t firstYear, std::int64_t day) {
    if (day < daysPerLeapYear) {
        return {firstYear, static_cast<std::int32_t>(day)};
    }
    day -= daysPerLeapYear;
    return {firstYear + 1 + day / daysPerYear, static_cast<std::int32_t>(day % daysPerYear)};
}

// Splits day 0..146096 of the 400-year cycle that starts on 1 January of cycleYear.
YearAndDay cycleSplit(std::int64_t cycleYear, std::int64_t day) {
    if (day < daysPerLeapCentury) {
        return leapBlockSplit(cycleYear + 4 * (day / daysPerLeapBlock), day % daysPerLeapBlock);
    }
    day -= daysPerLeapCentury;
    const std::int64_t centuryYear = cycleYear + 100 * (1 + day / daysPerCentury);
    day %= daysPerCentury;
    if (day < daysPerCommonBlock) {
        return {centuryYear + day / daysPerYear, static_cast<std::int32_t>(day % daysPerYear)};
    }
    day -= daysPerCommonBlock;
    return leapBlockSplit(centuryYear + 4 * (1 + day / daysPerLeapBlock), day % daysPerLeapBlock);
}

void monthSplit(std::int32_t year, std::int32_t dayOfYear, std::int32_t* month, std::int32_t* day) {
    const std::int32_t leapDay = ovIsLeapYear(year) ? 1 : 0;
    std::int32_t m = 12;
    while (m > 1 && dayOfYear < daysBeforeMonth[m - 1] + (m > 2 ? leapDay : 0)) {
        --m;
    }
    *month = m;
    *day = dayOfYear - daysBeforeMonth[m - 1] - (m > 2 ? leapDay : 0) + 1;
}

} // namespace

bool ovIsLeapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t ovDaysInMonthGet(std::int32_t year, std::uint32_t month) {
    static constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month - 1 > 11) {
        return 0;
    }
    return lengths[month - 1] + (month == 2 && ovIsLeapYear(year) ? 1 : 0);
}

std::int32_t ovDayOfYearGet(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::int32_t leapDay = month > 2 && ovIsLeapYear(year) ? 1 : 0;
    return daysBeforeMonth[month - 1] + leapDay + day - 1;
}

bool ovDTCompose(ovDT& value, std::int32_t year, std::int32_t month, std::int32_t day,
                 std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                 std::int32_t milliseconds) {
    if (!isDateValid(year, month, day) || !isTimeValid(hours, minutes, seconds, milliseconds)) {
        return false;
    }
    const std::int64_t dayNumber = yearStartGet(year) + ovDayOfYearGet(year, month, day);
    const std::int64_t timeOfDay =
        hours * msPerHour + minutes * msPerMinute + seconds * msPerSecond + milliseconds;
    ovDT composed = 0;
    if (!valueBuild(dayNumber, timeOfDay, composed)) {
        return false;
    }
    value = composed;
    return true;
}

void ovDTDecompose(const ovDT& value, std::int32_t* year, std::int32_t* dayOfYear,
                   std::int32_t* month, std::int32_t* day, std::int32_t* hours,
                   std::int32_t* minutes, std::int32_t* seconds, std::int32_t* milliseconds) {
    // Truncating division first: flooring at once could leave the 64-bit range.
    std::int64_t dayNumber = value / msPerDay;
    std::int64_t timeOfDay = value % msPerDay;
    if (timeOfDay < 0) {
        --dayNumber;
        timeOfDay += msPerDay;
    }
    const std::int64_t cycle = floorDiv(dayNumber, daysPerCycle);
    const YearAndDay split = cycleSplit(2000 + 400 * cycle, floorMod(dayNumber, daysPerCycle));
    const auto splitYear = static_cast<std::int32_t>(split.year);

    *year = splitYear;
    monthSplit(splitYear, split.dayOfYear, month, day);
    *hours = static_cast<std::int32_t>(timeOfDay / msPerHour);
    *minutes = static_cast<std::int32_t>(timeOfDay / msPerMinute % 60);
    if (dayOfYear != nullptr) {
        *dayOfYear = split.dayOfYear;
    }
    if (seconds != nullptr) {
        *seconds = static_cast<std::int32_t>(timeOfDay / msPerSecond % 60);
    }
    if (milliseconds != nullptr) {
        *milliseconds = static_cast<std::int32_t>(timeOfDay % msPerSecond);
    }
}

std::int32_t ovDayOfWeekGet(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (!isDateValid(year, month, day)) {
        return 0;
    }
    const std::int64_t century = floorDiv(year, 100);
    const std::int64_t yearInCentury = year - 100 * century;
    const std::int64_t key = monthKeys[month - 1][ovIsLeapYear(year) ? 1 : 0];
    const std::int64_t sum =
        day + key + yearInCentury + yearInCentury / 4 + 2 * (3 - floorMod(century, 4));
    const auto weekday = static_cast<std::int32_t>(sum % 7);
    return weekday == 0 ? 7 : weekday;
}
