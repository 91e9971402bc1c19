#include "app/data/valuetexts/dateTimeFormats.h"
#include "app/data/valuetexts/dateTimeTextConvert.h"
#include "app/data/valuetexts/dateTimeTexts.h"
#include "framework/core/OvException.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/datetime/OvCalendar.h"

#include <gtest/gtest.h>

namespace {

struct convertCase {
    const char* name;
    const char16_t* given;
    std::int32_t from;
    std::int32_t to;
    const char16_t* expected;
};

class TimeTextConvertTest : public ::testing::TestWithParam<convertCase> {};

TEST_P(TimeTextConvertTest, MovesTheHourAndKeepsTheRest) {
    EXPECT_EQ(timeTextConvert(GetParam().given, GetParam().from, GetParam().to),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeTextConvertTest,
    ::testing::Values(convertCase{"AfternoonTo24", u"9:05 p.m.", 1, 0, u"21:05"},
                      convertCase{"MidnightHourTo24", u"12:05:07 a.m.", 1, 0, u"00:05:07"},
                      convertCase{"NoonHourTo24", u"12:30 p.m.", 1, 0, u"12:30"},
                      convertCase{"LastSecondTo24", u"11:59:59 p.m.", 1, 0, u"23:59:59"},
                      convertCase{"MorningTo24", u"1:00 a.m.", 1, 0, u"01:00"},
                      convertCase{"LeadingBlankTo24", u" 9:05 p.m.", 1, 0, u"21:05"},
                      convertCase{"NoSuffixTo24", u"13:05:20", 1, 0, u"13:"},
                      convertCase{"ShortHourTo24", u"7:05", 1, 0, u"07:05"},
                      convertCase{"MidnightHourTo12", u"00:30", 0, 1, u"12:30 a.m."},
                      convertCase{"MorningTo12", u"07:05:09", 0, 1, u"7:05:09 a.m."},
                      convertCase{"NoonTo12", u"12:00", 0, 1, u"12:00 p.m."},
                      convertCase{"AfternoonTo12", u"13:05", 0, 1, u"1:05 p.m."},
                      convertCase{"LastSecondTo12", u"23:59:59", 0, 1, u"11:59:59 p.m."},
                      convertCase{"Hour24To12", u"24:00", 0, 1, u"12:00 p.m."},
                      convertCase{"Same12", u"13:05", 1, 1, u"13:05"},
                      convertCase{"Same24", u"13:05", 0, 0, u"13:05"},
                      convertCase{"ToUnknownCode", u"13:05", 0, 2, u"13:05"},
                      convertCase{"FromUnknownCode", u"13:05", 2, 1, u"13:05"}),
    ovCaseName<convertCase>);

TEST(TimeTextConvertTest, AnEmptyTextStaysEmptyUnderEveryPair) {
    for (const std::int32_t from : {0, 1, 2}) {
        for (const std::int32_t to : {0, 1, 2}) {
            EXPECT_TRUE(timeTextConvert(u"", from, to).empty()) << from << " to " << to;
        }
    }
}

TEST(TimeTextConvertTest, AnHourThatIsNoNumberThrowsEvenUnderEqualCodes) {
    EXPECT_THROW(timeTextConvert(u"ab:cd", 0, 0), OvException);
    EXPECT_THROW(timeTextConvert(u"ab:cd", 1, 0), OvException);
    EXPECT_THROW(timeTextConvert(u"null", 0, 1), OvException);
}

TEST(TimeTextConvertTest, EveryWrittenTimeComesBackFromTheOtherCode) {
    for (std::int32_t hours = 0; hours < 24; ++hours) {
        ovDT value = 0;
        ASSERT_TRUE(ovDTCompose(value, 2024, 5, 17, hours, 7, 9, 0));
        for (const bool seconds : {false, true}) {
            const OvString h24 = timeTextFormat(OvDateTime(value), time24Hour, seconds);
            const OvString h12 = timeTextFormat(OvDateTime(value), time12Hour, seconds);
            EXPECT_EQ(timeTextConvert(h24, 0, 1), h12);
            EXPECT_EQ(timeTextConvert(h12, 1, 0), h24);
        }
    }
}

class DateTextConvertTest : public ::testing::TestWithParam<convertCase> {};

TEST_P(DateTextConvertTest, MovesTheFieldsAsTheyStand) {
    EXPECT_EQ(dateTextConvert(GetParam().given, GetParam().from, GetParam().to),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateTextConvertTest,
    ::testing::Values(convertCase{"DayFirstToMonthFirst", u"17.05.2024", 0, 1, u"05.17.2024"},
                      convertCase{"DayFirstToYearFirst", u"17.05.2024", 0, 2, u"2024.05.17"},
                      convertCase{"YearFirstToDayFirst", u"2024.05.17", 2, 0, u"17.05.2024"},
                      convertCase{"MonthFirstToYearFirst", u"05.17.2024", 1, 2, u"2024.05.17"},
                      convertCase{"ShortFields", u"1.2.2024", 0, 2, u"2024.2.1"},
                      convertCase{"TrailingTime", u"17.05.2024 10:30", 0, 2, u"2024 10:30.05.17"},
                      convertCase{"EmptyField", u"17..2024", 0, 2, u"2024..17"},
                      convertCase{"FromUnknownCode", u"2024.05.17", 3, 0, u"17.05.2024"},
                      convertCase{"ToUnknownCode", u"2024.05.17", 2, 3, u"17.05.2024"},
                      convertCase{"SameCode", u"17.05.2024", 0, 0, u"17.05.2024"}),
    ovCaseName<convertCase>);

TEST(DateTextConvertTest, TextsWithoutTwoPointsComeBackUnderEveryPair) {
    for (const char16_t* text : {u"17/05/2024", u"2024-05-17", u".05.2024", u"17.05", u""}) {
        for (const std::int32_t from : {0, 1, 2}) {
            for (const std::int32_t to : {0, 1, 2}) {
                EXPECT_EQ(dateTextConvert(text, from, to), text) << from << " to " << to;
            }
        }
    }
}

TEST(DateTimeTextsTest, SplitCutsAtTheFirstBlankOnly) {
    OvString date = u"kept";
    OvString time = u"kept";
    EXPECT_FALSE(dateTimeTextSplit(u" 17.05.2024", date, time));
    EXPECT_FALSE(dateTimeTextSplit(u"17.05.2024", date, time));
    EXPECT_EQ(date, u"kept");
    EXPECT_TRUE(dateTimeTextSplit(u"05.17.2024 9:05 p.m.", date, time));
    EXPECT_EQ(date, u"05.17.2024");
    EXPECT_EQ(time, u"9:05 p.m.");
    EXPECT_EQ(dateTimeTextJoin(date, time), u"05.17.2024 9:05 p.m.");
}

TEST(DateTimeTextsTest, ConvertTurnsEachHalfByItself) {
    EXPECT_EQ(dateTimeTextConvert(u"17.05.2024 21:05", 0, 2, 0, 1), u"2024.05.17 9:05 p.m.");
    EXPECT_EQ(dateTimeTextConvert(u"17.05.2024 21:05", 0, 1, 0, 0), u"05.17.2024 21:05");
    EXPECT_EQ(dateTimeTextConvert(u"no:date", 0, 0, 0, 0), u"no:date");
    EXPECT_EQ(dateTimeTextConvert(u"17.05.2024", 0, 2, 0, 1), u"17.05.2024");
}

} // namespace
