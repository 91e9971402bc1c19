// The PX420 table's sort keys of two cells: activities by the values they stand for, start
// times by date and then time in the formats they are written in, nothing decided for other
// columns.

#include "app/data/valuetexts/px420GridCompare.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct compareCase {
    const char* name;
    std::int32_t column;
    dateTimeFormats formats;
    const char16_t* first;
    const char16_t* second;
    std::int32_t res;
};

class Px420GridCompareTest : public ::testing::TestWithParam<compareCase> {};

TEST_P(Px420GridCompareTest, KeysOrderTheCells) {
    const compareCase& c = GetParam();
    const std::uint64_t first = px420GridTextKey(c.column, c.formats, c.first);
    const std::uint64_t second = px420GridTextKey(c.column, c.formats, c.second);
    EXPECT_EQ(first < second ? -1 : (second < first ? 1 : 0), c.res);
}

constexpr dateTimeFormats dayFirst{dateDayMonthYear, time24Hour};
constexpr dateTimeFormats monthFirst{dateMonthDayYear, time24Hour};
constexpr dateTimeFormats yearFirst{dateYearMonthDay, time24Hour};
constexpr dateTimeFormats dayFirst12{dateDayMonthYear, time12Hour};
constexpr dateTimeFormats yearFirst12{dateYearMonthDay, time12Hour};

const compareCase compareCases[] = {
    {"ActivityBelowLimitFirst", 3, dayFirst, u"< 30", u"30", -1},
    {"ActivityNumbers", 3, dayFirst, u"120", u"30", 1},
    {"ActivityAboveLimitAfterTheLimit", 3, dayFirst, u"> 9999", u"9999", 1},
    {"ActivityAboveLimitInPicocuries", 3, dayFirst, u"270", u"> 270", -1},
    {"ActivitiesReadingZeroAreEqual", 3, dayFirst, u"< 30", u"< 0.8", 0},
    {"ActivityInvalidReadsZero", 3, dayFirst, u"-", u"0.00", 0},
    {"DayFirstYearBeforeTextOrder", 1, dayFirst, u"31.12.2016 23:00", u"01.01.2017 00:30", -1},
    {"MonthFirstYearBeforeTextOrder", 1, monthFirst, u"12.31.2016 23:00", u"01.01.2017 00:30", -1},
    {"MonthFirstMonthBeforeDay", 1, monthFirst, u"02.01.2017 00:00", u"01.31.2017 00:00", 1},
    {"YearFirst", 1, yearFirst, u"2017.01.02 00:00", u"2016.12.31 23:59", 1},
    {"SameDayByTime", 1, dayFirst, u"01.01.2017 10:00", u"01.01.2017 09:59", 1},
    {"SameInstantEqual", 1, dayFirst, u"05.06.2026 14:05", u"05.06.2026 14:05", 0},
    {"TwelveHourMidnightHourFirst", 1, dayFirst12, u"01.01.2017 12:30 a.m.", u"01.01.2017 1:00 a.m.", -1},
    {"TwelveHourNoonAfterMorning", 1, dayFirst12, u"01.01.2017 12:30 p.m.", u"01.01.2017 11:59 a.m.", 1},
    {"TwelveHourAfternoon", 1, yearFirst12, u"2017.01.01 1:05 p.m.", u"2017.01.01 12:59 p.m.", 1},
    {"EmptyIsEarliest", 1, dayFirst, u"", u"01.01.2000 00:00", -1},
    {"TooShortIsEarliest", 1, dayFirst, u"1.1.17 0:00", u"01.01.2000 00:00", -1},
    {"OtherColumnsUndecided", 2, dayFirst, u"1:00", u"2:00", 0},
    {"NumberColumnUndecided", 0, dayFirst, u"1", u"2", 0},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420GridCompareTest, ::testing::ValuesIn(compareCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
