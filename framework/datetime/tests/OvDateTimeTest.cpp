// OvDateTime's value and components: construction, whole-date checks of the setters, the
// derived getters, comparison, the converters of reflected calls and copies.

#include "DateTimeTestSupport.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace {

struct Parts {
    std::int32_t year = 0;
    std::uint32_t month = 0, day = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0,
                  dayOfYear = 0;
    bool operator==(const Parts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Parts& p) {
    return os << p.year << '-' << p.month << '-' << p.day << ' ' << p.hours << ':' << p.minutes
              << ':' << p.seconds << '.' << p.milliseconds << " day " << p.dayOfYear;
}

Parts partsOf(const OvDateTime& t) {
    return {t.yearGet(),    t.monthGet(),   t.dayOfMonthGet(),   t.hoursGet(),
            t.minutesGet(), t.secondsGet(), t.millisecondsGet(), t.dayOfYearGet()};
}

OvDateTime dateAt(std::int32_t year, std::uint32_t month, std::uint32_t day) {
    OvDateTime t(1);
    t.millisecondsSet(0);
    t.yearSet(year);
    t.monthSet(1);
    t.dayOfMonthSet(day);
    t.monthSet(month);
    return t;
}

TEST(OvDateTime, ConstructionFromAValue) {
    struct Case {
        ovDT value;
        Parts parts;
        std::uint32_t dayOfWeek;
    } cases[] = {
        {0, {2000, 1, 1, 0, 0, 0, 0, 0}, 6},
        {-86400001, {1999, 12, 30, 23, 59, 59, 999, 363}, 4},
        {86400000, {2000, 1, 2, 0, 0, 0, 0, 1}, 7},
        {1234567890123, {2039, 2, 13, 23, 31, 30, 123, 43}, 7},
        {std::numeric_limits<ovDT>::max(), {292279024, 8, 17, 7, 12, 55, 807, 229}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const OvDateTime t(c.value);
        EXPECT_EQ(partsOf(t), c.parts);
        EXPECT_EQ(t.valueGet(), c.value);
        EXPECT_EQ(t.dayOfWeekGet(), c.dayOfWeek);
        EXPECT_EQ(t.refCountGet(), 1);
    }
}

TEST(OvDateTime, SettersCheckTheWholeDate) {
    struct Case {
        const char* name;
        Parts start;
        std::function<void(OvDateTime&)> change;
        const char16_t* refusal; // null: accepted
        Parts after;
    } cases[] = {
        {"31 April",
         {2024, 4, 30},
         [](OvDateTime& t) { t.dayOfMonthSet(31); },
         u"Setting day of month to 31 would result in invalid date time object",
         {2024, 4, 30}},
        {"May, then 31",
         {2024, 4, 30},
         [](OvDateTime& t) {
             t.monthSet(5);
             t.dayOfMonthSet(31);
         },
         nullptr,
         {2024, 5, 31}},
        {"February on the 30th",
         {2024, 1, 30},
         [](OvDateTime& t) { t.monthSet(2); },
         u"Setting month to 2 would result in invalid date time object",
         {2024, 1, 30}},
        {"29 February into a common year",
         {2024, 2, 29},
         [](OvDateTime& t) { t.yearSet(2023); },
         u"Setting year to 2023 would result in invalid date time object",
         {2024, 2, 29}},
        {"29 February into a leap year",
         {2024, 2, 29},
         [](OvDateTime& t) { t.yearSet(2028); },
         nullptr,
         {2028, 2, 29}},
        {"hour 24",
         {2024, 1, 1},
         [](OvDateTime& t) { t.hoursSet(24); },
         u"Setting hour to 24 would result in invalid date time object",
         {2024, 1, 1}},
        {"minute 60",
         {2024, 1, 1},
         [](OvDateTime& t) { t.minutesSet(60); },
         u"Setting minutes to 60 would result in invalid date time object",
         {2024, 1, 1}},
        {"second 60",
         {2024, 1, 1},
         [](OvDateTime& t) { t.secondsSet(60); },
         u"Setting seconds to 60 would result in invalid date time object",
         {2024, 1, 1}},
        {"millisecond 1000",
         {2024, 1, 1},
         [](OvDateTime& t) { t.millisecondsSet(1000); },
         u"Setting milliseconds to 1000 would result in invalid date time object",
         {2024, 1, 1}},
        {"month 0",
         {2024, 1, 1},
         [](OvDateTime& t) { t.monthSet(0); },
         u"Setting month to 0 would result in invalid date time object",
         {2024, 1, 1}},
        {"month above the signed range",
         {2024, 1, 1},
         [](OvDateTime& t) { t.monthSet(0x80000001u); },
         u"Setting month to -2147483647 would result in invalid date time object",
         {2024, 1, 1}},
        {"a year beyond the ovDT range",
         {2024, 1, 1},
         [](OvDateTime& t) { t.yearSet(300000000); },
         u"Setting year to 300000000 would result in invalid date time object",
         {2024, 1, 1}},
        {"the last moment of a day",
         {2024, 12, 31},
         [](OvDateTime& t) {
             t.hoursSet(23);
             t.minutesSet(59);
             t.secondsSet(59);
             t.millisecondsSet(999);
         },
         nullptr,
         {2024, 12, 31, 23, 59, 59, 999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OvDateTime t = dateAt(c.start.year, c.start.month, c.start.day);
        const ovDT before = t.valueGet();
        if (c.refusal == nullptr) {
            c.change(t);
        } else {
            EXPECT_EQ(ovThrownMessage([&] { c.change(t); }), c.refusal);
            EXPECT_EQ(t.valueGet(), before);
        }
        Parts expected = c.after;
        expected.dayOfYear = static_cast<std::uint32_t>(
            (dateAt(c.after.year, c.after.month, c.after.day)).dayOfYearGet());
        EXPECT_EQ(partsOf(t), expected);
        EXPECT_EQ(OvDateTime(t.valueGet()).asString(u"%Y-%m-%d %H:%M:%S.%l"),
                  t.asString(u"%Y-%m-%d %H:%M:%S.%l"));
    }
}

TEST(OvDateTime, DerivedGetters) {
    struct Case {
        std::int32_t year;
        std::uint32_t month, day;
        bool leap;
        std::uint32_t daysInMonth, daysInYear, dayOfWeek, dayOfYear;
    } cases[] = {
        {1900, 2, 1, false, 28, 365, 4, 31},   {2100, 2, 1, false, 28, 365, 1, 31},
        {2000, 2, 1, true, 29, 366, 2, 31},    {2024, 2, 29, true, 29, 366, 4, 59},
        {2024, 1, 1, true, 31, 366, 1, 0},     {2023, 12, 31, false, 31, 365, 7, 364},
        {2024, 12, 31, true, 31, 366, 2, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        const OvDateTime t = dateAt(c.year, c.month, c.day);
        EXPECT_EQ(t.leapYearGet(), c.leap);
        EXPECT_EQ(t.daysInMonthGet(), c.daysInMonth);
        EXPECT_EQ(t.daysInYearGet(), c.daysInYear);
        EXPECT_EQ(t.dayOfWeekGet(), c.dayOfWeek);
        EXPECT_EQ(t.dayOfYearGet(), c.dayOfYear);
    }
}

TEST(OvDateTime, CompareAndEarlierCopies) {
    EXPECT_EQ(OvDateTime(5).compare(OvDateTime(5)), 0);
    EXPECT_EQ(OvDateTime(0).compare(OvDateTime(1)), -1);
    EXPECT_EQ(OvDateTime(1).compare(OvDateTime(0)), 1);

    EXPECT_EQ((OvDateTime(86400000) - 3600000).asString(), u"2000-01-01 23:00:00");
    EXPECT_EQ((OvDateTime(5) - 5).asString(u"%F %l"), u"2000-01-01 000");
    const ovDT lowest = std::numeric_limits<ovDT>::min();
    EXPECT_EQ(ovThrownMessage([&] { OvDateTime(lowest) - 1; }),
              u"Date time arithmetic result is out of the ovDT range");
}

TEST(OvDateTime, ValueFromVariant) {
    struct Case {
        const char* name;
        OvVariant value;
        ovDT result;
        const char16_t* refusal;
    } cases[] = {
        {"int64", OvVariant(std::int64_t{86400000}), 86400000, nullptr},
        {"double", OvVariant(2.5), 3, nullptr},
        {"text", OvVariant(u"-17"), -17, nullptr},
        {"date-time", OvDateTime::variantFromValue(-123456789), -123456789, nullptr},
        {"span", OvTimeSpan::variantFromValue(5), 0, u"Could not convert variant to ovDT value"},
        {"not reflected", OvVariant(ovCreate<OvBaseIntf, PlainObject>(u"OvDateTime")), 0,
         u"Could not convert variant to ovDT value"},
        {"null object", OvVariant::nullObjectGet(), 0, u"No value exists"},
        {"empty", OvVariant(), 0, u"No value exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refusal == nullptr) {
            EXPECT_EQ(OvDateTime::valueFromVariant(c.value), c.result);
        } else {
            EXPECT_EQ(ovThrownMessage([&] { OvDateTime::valueFromVariant(c.value); }), c.refusal);
        }
    }
    for (ovDT value : {ovDT{0}, ovDT{-1}, std::numeric_limits<ovDT>::min()}) {
        const OvVariant held = OvDateTime::variantFromValue(value);
        EXPECT_EQ(heldAs<OvDateTime>(held)->refCountGet(), 1);
        EXPECT_EQ(OvDateTime::valueFromVariant(held), value);
    }
}

TEST(OvDateTime, CopiesAreIndependentValuesWithTheirOwnHeader) {
    const OvBaseIntfPtr source = OvDateTime::create(1234567890123);
    const OvBaseIntfPtr second = source;
    const OvDateTime& original = *dynamic_cast<OvDateTime*>(source.get());
    OvDateTime copy(original);
    EXPECT_EQ(copy.refCountGet(), 1);
    EXPECT_EQ(copy.valueGet(), original.valueGet());
    EXPECT_EQ(partsOf(copy), partsOf(original));

    copy.hoursSet(1);
    EXPECT_EQ(original.hoursGet(), 23u);
    // Released to zero, a copy on the stack is not freed: it ends with its scope.
    copy.decRef();
    EXPECT_TRUE(copy.destroyingGet());
    EXPECT_EQ(copy.hoursGet(), 1u);

    OvDateTime assigned(7);
    assigned = original;
    EXPECT_EQ(assigned.valueGet(), original.valueGet());
    EXPECT_EQ(assigned.refCountGet(), 1);
}

} // namespace
