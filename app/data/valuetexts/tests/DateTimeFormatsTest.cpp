#include "app/data/valuetexts/dateTimeFormats.h"
#include "app/data/valuetexts/deviceTimeTexts.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/datetime/OvCalendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

namespace {

OvDateTime dateTimeOf(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
                      std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds = 0) {
    ovDT value = 0;
    EXPECT_TRUE(ovDTCompose(value, year, month, day, hours, minutes, seconds, milliseconds));
    return OvDateTime(value);
}

struct dateCase {
    std::int32_t code;
    const char16_t* text;
};

struct timeCase {
    std::int32_t hours;
    std::int32_t minutes;
    std::int32_t seconds;
    std::int32_t code;
    const char16_t* withoutSeconds;
    const char16_t* withSeconds;
};

// 7 March 2024 in every date code, codes outside the list writing like code 0.
const dateCase dateCases[] = {{0, u"07.03.2024"}, {1, u"03.07.2024"}, {2, u"2024.03.07"},
                              {3, u"07.03.2024"}, {-1, u"07.03.2024"}};

const timeCase timeCases[] = {
    {9, 5, 3, 0, u"09:05", u"09:05:03"},        {21, 5, 3, 0, u"21:05", u"21:05:03"},
    {0, 30, 0, 0, u"00:30", u"00:30:00"},       {7, 3, 9, 0, u"07:03", u"07:03:09"},
    {9, 5, 3, 1, u"9:05 a.m.", u"9:05:03 a.m."}, {21, 5, 3, 1, u"9:05 p.m.", u"9:05:03 p.m."},
    {0, 0, 0, 1, u"12:00 a.m.", u"12:00:00 a.m."}, {11, 59, 0, 1, u"11:59 a.m.", u"11:59:00 a.m."},
    {12, 0, 0, 1, u"12:00 p.m.", u"12:00:00 p.m."}, {12, 59, 0, 1, u"12:59 p.m.", u"12:59:00 p.m."},
    {13, 0, 0, 1, u"1:00 p.m.", u"1:00:00 p.m."},  {23, 59, 59, 1, u"11:59 p.m.", u"11:59:59 p.m."},
    {13, 5, 0, 2, u"13:05", u"13:05:00"},       {13, 5, 0, 7, u"13:05", u"13:05:00"},
    {0, 30, 0, -1, u"00:30", u"00:30:00"}};

class DateTimeFormatPairTest : public ::testing::TestWithParam<std::tuple<dateCase, timeCase>> {};

TEST_P(DateTimeFormatPairTest, WritesTheDateAndTheTimeOfEachCode) {
    const auto& [date, time] = GetParam();
    const OvDateTime value = dateTimeOf(2024, 3, 7, time.hours, time.minutes, time.seconds);
    EXPECT_EQ(dateTextFormat(value, date.code), date.text);
    EXPECT_EQ(timeTextFormat(value, time.code, false), time.withoutSeconds);
    EXPECT_EQ(timeTextFormat(value, time.code, true), time.withSeconds);
    EXPECT_EQ(deviceTimestampFormat(value.valueGet(), {date.code, time.code}),
              OvString(date.text) + u" " + time.withoutSeconds);
}

std::string pairName(const ::testing::TestParamInfo<std::tuple<dateCase, timeCase>>& info) {
    const auto& [date, time] = info.param;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d%02d%02d", time.hours, time.minutes, time.seconds);
    return "DateCode" + ovTestNumberName(date.code) + "_TimeCode" + ovTestNumberName(time.code) +
           "_At" + clock;
}

INSTANTIATE_TEST_SUITE_P(EveryPair, DateTimeFormatPairTest,
                         ::testing::Combine(::testing::ValuesIn(dateCases),
                                            ::testing::ValuesIn(timeCases)),
                         pairName);

TEST(DateTextFormatTest, PadsButNeverCutsTheFields) {
    EXPECT_EQ(dateTextFormat(dateTimeOf(999, 1, 5, 0, 0, 0), 0), u"05.01.0999");
    EXPECT_EQ(dateTextFormat(dateTimeOf(12345, 1, 5, 0, 0, 0), 2), u"12345.01.05");
}

TEST(TimeTextFormatTest, DropsMillisecondsWithoutRounding) {
    const OvDateTime value = dateTimeOf(2024, 3, 7, 9, 5, 3, 999);
    EXPECT_EQ(timeTextFormat(value, 0, true), u"09:05:03");
    EXPECT_EQ(timeTextFormat(value, 0, false), u"09:05");
}

TEST(DatePartsJoinTest, JoinsThePartsAsTheyStand) {
    EXPECT_EQ(datePartsJoin(u"1", u"2", u"2024", 0), u"1.2.2024");
    EXPECT_EQ(datePartsJoin(u"1", u"2", u"2024", 1), u"2.1.2024");
    EXPECT_EQ(datePartsJoin(u"1", u"2", u"2024", 2), u"2024.2.1");
    EXPECT_EQ(datePartsJoin(u"1", u"2", u"2024", 9), u"1.2.2024");
    EXPECT_EQ(datePartsJoin(u"", u"", u"", 0), u"..");
}

} // namespace
