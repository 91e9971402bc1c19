// The ovDT calendar: the known dates, what composition refuses, the weekday rule, the ends of
// the 64-bit range, and a randomized cross-check against an independent civil-date algorithm.

#include "framework/datetime/OvCalendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace {

struct Components {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    std::int32_t hours;
    std::int32_t minutes;
    std::int32_t seconds;
    std::int32_t milliseconds;

    bool operator==(const Components&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Components& c) {
    return os << c.year << '-' << c.month << '-' << c.day << ' ' << c.hours << ':' << c.minutes
              << ':' << c.seconds << '.' << c.milliseconds;
}

bool compose(ovDT& value, const Components& c) {
    return ovDTCompose(value, c.year, c.month, c.day, c.hours, c.minutes, c.seconds,
                       c.milliseconds);
}

Components decompose(ovDT value, std::int32_t* dayOfYear = nullptr) {
    Components c{};
    ovDTDecompose(value, &c.year, dayOfYear, &c.month, &c.day, &c.hours, &c.minutes, &c.seconds,
                  &c.milliseconds);
    return c;
}

// Days from 1970-01-01 to a civil date, and back (H. Hinnant's March-based eras): a different
// road from the library's January-based 400-year cycles counted from 2000.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, std::int64_t& m, std::int64_t& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

constexpr std::int64_t msPerDay = 86400000;
constexpr std::int64_t days1970To2000 = 10957;

TEST(OvCalendar, KnownDates) {
    struct Case {
        Components components;
        ovDT value;
        std::int32_t dayOfYear;
    } cases[] = {
        {{2000, 1, 1, 0, 0, 0, 0}, 0, 0},
        {{1999, 12, 31, 23, 59, 59, 999}, -1, 364},
        {{1999, 12, 31, 0, 0, 0, 0}, -86400000, 364},
        {{1999, 12, 30, 23, 59, 59, 999}, -86400001, 363},
        {{2000, 2, 29, 0, 0, 0, 0}, 5097600000, 59},
        {{2000, 3, 1, 0, 0, 0, 0}, 5184000000, 60},
        {{2000, 12, 31, 23, 59, 59, 999}, 31622399999, 365},
        {{2001, 1, 1, 0, 0, 0, 0}, 31622400000, 0},
        {{1999, 1, 1, 0, 0, 0, 0}, -31536000000, 0},
        {{1998, 12, 31, 23, 59, 59, 999}, -31536000001, 364},
        {{1970, 1, 1, 0, 0, 0, 0}, -946684800000, 0},
        {{2100, 2, 28, 0, 0, 0, 0}, 3160771200000, 58},
        {{2100, 3, 1, 0, 0, 0, 0}, 3160857600000, 59},
        {{2400, 2, 29, 0, 0, 0, 0}, 12627878400000, 59},
        {{0, 1, 1, 0, 0, 0, 0}, -63113904000000, 0},
        {{0, 2, 29, 0, 0, 0, 0}, -63108806400000, 59},
        {{-1, 12, 31, 23, 59, 59, 999}, -63113904000001, 364},
        {{1582, 10, 10, 0, 0, 0, 0}, -13166409600000, 282},
        {{2039, 2, 13, 23, 31, 30, 123}, 1234567890123, 43},
        {{-5877610, 1, 1, 0, 0, 0, 0}, -185542570512000000, 0},
        {{5881609, 12, 31, 23, 59, 59, 999}, 185542570598399999, 364},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ovDT value = 42;
        ASSERT_TRUE(compose(value, c.components));
        EXPECT_EQ(value, c.value);
        std::int32_t dayOfYear = -1;
        EXPECT_EQ(decompose(c.value, &dayOfYear), c.components);
        EXPECT_EQ(dayOfYear, c.dayOfYear);
    }
}

TEST(OvCalendar, ComposeRefusesInvalidComponentsAndKeepsTheOutput) {
    const Components refused[] = {
        {2000, 0, 1, 0, 0, 0, 0},
        {2000, 13, 1, 0, 0, 0, 0},
        {2000, 1, 0, 0, 0, 0, 0},
        {2000, 1, 32, 0, 0, 0, 0},
        {2000, 4, 31, 0, 0, 0, 0},
        {1900, 2, 29, 0, 0, 0, 0},
        {2100, 2, 29, 0, 0, 0, 0},
        {2001, 2, 29, 0, 0, 0, 0},
        {-100, 2, 29, 0, 0, 0, 0},
        {2000, 1, 1, 24, 0, 0, 0},
        {2000, 1, 1, -1, 0, 0, 0},
        {2000, 1, 1, 0, 60, 0, 0},
        {2000, 1, 1, 0, -1, 0, 0},
        {2000, 1, 1, 0, 0, 60, 0},
        {2000, 1, 1, 0, 0, -1, 0},
        {2000, 1, 1, 0, 0, 0, 1000},
        {2000, 1, 1, 0, 0, 0, -1},
        {2000, -1, 1, 0, 0, 0, 0},
        // Years whose instant lies beyond the 64-bit range of milliseconds.
        {292279025, 1, 1, 0, 0, 0, 0},
        {-292275026, 12, 31, 0, 0, 0, 0},
        {std::numeric_limits<std::int32_t>::max(), 12, 31, 23, 59, 59, 999},
        {std::numeric_limits<std::int32_t>::min(), 1, 1, 0, 0, 0, 0},
    };
    for (const Components& c : refused) {
        SCOPED_TRACE(testing::PrintToString(c));
        ovDT value = 1234;
        EXPECT_FALSE(compose(value, c));
        EXPECT_EQ(value, 1234);
    }
}

TEST(OvCalendar, WholeValueRangeDecomposesAndComposesBack) {
    constexpr ovDT lowest = std::numeric_limits<ovDT>::min();
    constexpr ovDT highest = std::numeric_limits<ovDT>::max();
    struct Case {
        ovDT value;
        Components components;
    } cases[] = {
        {lowest, {-292275025, 5, 16, 16, 47, 4, 192}},
        {highest, {292279024, 8, 17, 7, 12, 55, 807}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(decompose(c.value), c.components);
        ovDT value = 0;
        ASSERT_TRUE(compose(value, c.components));
        EXPECT_EQ(value, c.value);
    }
    // One step past either end leaves the range.
    ovDT value = 7;
    EXPECT_FALSE(ovDTCompose(value, -292275025, 5, 16, 16, 47, 4, 191));
    EXPECT_FALSE(ovDTCompose(value, 292279024, 8, 17, 7, 12, 55, 808));
    EXPECT_EQ(value, 7);
}

TEST(OvCalendar, DecomposeWritesOnlyTheGivenOutputs) {
    std::int32_t year = 0, month = 0, day = 0, hours = 0, minutes = 0;
    ovDTDecompose(1234567890123, &year, nullptr, &month, &day, &hours, &minutes, nullptr, nullptr);
    EXPECT_EQ((Components{year, month, day, hours, minutes, 0, 0}),
              (Components{2039, 2, 13, 23, 31, 0, 0}));
}

TEST(OvCalendar, DayOfWeek) {
    struct Case {
        std::int32_t year;
        std::int32_t month;
        std::int32_t day;
        std::int32_t weekday;
    } cases[] = {
        {2000, 1, 1, 6}, {2000, 1, 2, 7},  {2000, 1, 3, 1},   {1999, 12, 31, 5}, {2000, 2, 29, 2},
        {1900, 1, 1, 1}, {2024, 2, 29, 4}, {2024, 1, 1, 1},   {2023, 12, 31, 7}, {1970, 1, 1, 4},
        {0, 1, 1, 6},    {-1, 12, 31, 5},  {1582, 10, 10, 7}, {2001, 2, 29, 0},  {2000, 13, 1, 0},
        {2000, 1, 0, 0}, {2000, 0, 1, 0},  {2000, 4, 31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(Components{c.year, c.month, c.day, 0, 0, 0, 0}));
        EXPECT_EQ(ovDayOfWeekGet(c.year, c.month, c.day), c.weekday);
    }
}

TEST(OvCalendar, LeapYearsAndMonthLengths) {
    for (std::int32_t year : {2000, 2024, 2400, 0, -4, -400}) {
        EXPECT_TRUE(ovIsLeapYear(year)) << year;
        EXPECT_EQ(ovDaysInMonthGet(year, 2), 29) << year;
    }
    for (std::int32_t year : {1900, 2001, 2100, -1, -100, 2023}) {
        EXPECT_FALSE(ovIsLeapYear(year)) << year;
        EXPECT_EQ(ovDaysInMonthGet(year, 2), 28) << year;
    }
    const std::int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (std::uint32_t month = 1; month <= 12; ++month) {
        EXPECT_EQ(ovDaysInMonthGet(2023, month), lengths[month - 1]) << month;
    }
    EXPECT_EQ(ovDaysInMonthGet(2023, 0), 0);
    EXPECT_EQ(ovDaysInMonthGet(2023, 13), 0);
    EXPECT_EQ(ovDaysInMonthGet(2023, 0xFFFFFFFFu), 0);
}

TEST(OvCalendar, RandomDatesAgreeWithAnIndependentCivilAlgorithm) {
    constexpr std::int64_t span = 10000LL * 366 * msPerDay;
    std::mt19937_64 random(20240229);
    std::uniform_int_distribution<std::int64_t> values(-span, span);
    for (int i = 0; i < 200000; ++i) {
        const ovDT value = values(random);
        SCOPED_TRACE(value);
        const std::int64_t dayNumber = (value >= 0 ? value : value - (msPerDay - 1)) / msPerDay;
        const std::int64_t timeOfDay = value - dayNumber * msPerDay;
        std::int64_t y = 0, m = 0, d = 0;
        civilFromDays(dayNumber + days1970To2000, y, m, d);
        const Components expected{static_cast<std::int32_t>(y),
                                  static_cast<std::int32_t>(m),
                                  static_cast<std::int32_t>(d),
                                  static_cast<std::int32_t>(timeOfDay / 3600000),
                                  static_cast<std::int32_t>(timeOfDay / 60000 % 60),
                                  static_cast<std::int32_t>(timeOfDay / 1000 % 60),
                                  static_cast<std::int32_t>(timeOfDay % 1000)};

        std::int32_t dayOfYear = -1;
        const Components found = decompose(value, &dayOfYear);
        ASSERT_EQ(found, expected);
        ASSERT_EQ(dayOfYear, dayNumber + days1970To2000 - daysFromCivil(y, 1, 1));
        ASSERT_EQ(ovDayOfWeekGet(found.year, found.month, found.day),
                  static_cast<std::int32_t>(((dayNumber + 5) % 7 + 7) % 7) + 1);
        ovDT composed = 0;
        ASSERT_TRUE(compose(composed, expected));
        ASSERT_EQ(composed, value);
    }
}

} // namespace
