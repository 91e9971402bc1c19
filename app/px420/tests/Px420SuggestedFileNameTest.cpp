// The name the save dialog offers: "PX420-", the date and the time in the user's formats, with
// nothing in it that a file name should not hold.

#include "app/px420/px420SessionFiles.h"
#include "framework/datetime/OvCalendar.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    std::int32_t dateFormat;
    std::int32_t timeFormat;
    std::int32_t hours;
    std::int32_t minutes;
    const char16_t* expected;
};

class Px420SuggestedFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(Px420SuggestedFileNameTest, IsTheDateAndTimeInTheUsersFormats) {
    const NameCase& c = GetParam();
    ovDT value = 0;
    ASSERT_TRUE(ovDTCompose(value, 2026, 12, 15, c.hours, c.minutes, 42, 0));
    EXPECT_EQ(px420SuggestedFileNameGet(OvDateTime(value), c.dateFormat, c.timeFormat), OvString(c.expected));
}

const NameCase nameCases[] = {
    {"DayFirst24Hour", dateDayMonthYear, time24Hour, 14, 5, u"PX420-15.12.2026-14.05"},
    {"MorningKeepsItsLeadingZero", dateDayMonthYear, time24Hour, 9, 7, u"PX420-15.12.2026-09.07"},
    {"Afternoon12Hour", dateDayMonthYear, time12Hour, 14, 5, u"PX420-15.12.2026-2.05pm"},
    {"Evening12HourMonthFirst", dateMonthDayYear, time12Hour, 21, 30, u"PX420-12.15.2026-9.30pm"},
    {"MidnightIsTwelveAm", dateYearMonthDay, time12Hour, 0, 15, u"PX420-2026.12.15-12.15am"},
    {"NoonIsTwelvePm", dateYearMonthDay, time12Hour, 12, 0, u"PX420-2026.12.15-12.00pm"},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420SuggestedFileNameTest, ::testing::ValuesIn(nameCases),
                         uitest::caseName<NameCase>);

} // namespace
