#include "app/data/valuetexts/dateTimeFormatNames.h"
#include "app/data/valuetexts/dateTimeTextParse.h"
#include "app/data/valuetexts/dateTimeTexts.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using fields = std::array<std::uint32_t, 3>;

struct parseCase {
    const char* name;
    const char16_t* text;
    std::int32_t code;
    fields expected;
};

fields dateFieldsOf(const OvString& text, std::int32_t code) {
    fields read{9, 9, 9};
    dateTextParse(text, code, read[0], read[1], read[2]);
    return read;
}

fields timeFieldsOf(const OvString& text, std::int32_t code) {
    fields read{9, 9, 9};
    timeTextParse(text, code, read[0], read[1], read[2]);
    return read;
}

class DateTextParseTest : public ::testing::TestWithParam<parseCase> {};

TEST_P(DateTextParseTest, ReadsYearMonthDayFromFixedWindows) {
    EXPECT_EQ(dateFieldsOf(GetParam().text, GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateTextParseTest,
    ::testing::Values(parseCase{"DayFirst", u"17.05.2024", 0, {2024, 5, 17}},
                      parseCase{"MonthFirst", u"17.05.2024", 1, {2024, 17, 5}},
                      parseCase{"YearFirst", u"2024.05.17", 2, {2024, 5, 17}},
                      parseCase{"OtherSeparators", u"17/05/2024", 0, {2024, 5, 17}},
                      parseCase{"TrailingTime", u"17.05.2024 10:30", 0, {2024, 5, 17}},
                      parseCase{"ShortYearDayFirst", u"17.05.24", 0, {0, 0, 0}},
                      parseCase{"ShortYearMonthFirst", u"17.05.24", 1, {0, 0, 0}},
                      parseCase{"ShortYearYearFirst", u"17.05.24", 2, {0, 0, 0}},
                      parseCase{"UnknownCode", u"17.05.2024", 5, {0, 0, 0}}),
    ovCaseName<parseCase>);

class TimeTextParseTest : public ::testing::TestWithParam<parseCase> {};

TEST_P(TimeTextParseTest, ReadsTheHourOnTheTwentyFourHourScale) {
    EXPECT_EQ(timeFieldsOf(GetParam().text, GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeTextParseTest,
    ::testing::Values(parseCase{"WithSeconds24", u"09:05:07", 0, {9, 5, 7}},
                      parseCase{"WithoutSeconds24", u"09:05", 0, {9, 5, 0}},
                      parseCase{"ShortSeconds24", u"09:05:7", 0, {9, 5, 0}},
                      parseCase{"WithSeconds12", u"9:05:07 p.m.", 1, {21, 5, 7}},
                      parseCase{"MidnightHour12", u"12:05 a.m.", 1, {0, 5, 0}},
                      parseCase{"NoonHour12", u"12:05 p.m.", 1, {12, 5, 0}},
                      parseCase{"WithoutSeconds12", u"9:05 p.m.", 1, {21, 5, 0}},
                      parseCase{"NoSuffix12", u"09:05:07", 1, {0, 0, 0}},
                      parseCase{"ShortHour24", u"9:05", 0, {0, 0, 0}},
                      parseCase{"UnknownCode", u"09:05", 2, {0, 0, 0}}),
    ovCaseName<parseCase>);

TEST(DateTimeTextParseTest, AWindowThatIsNoNumberThrows) {
    EXPECT_THROW(dateFieldsOf(u"2024.05.17", 0), OvException);
    EXPECT_THROW(timeFieldsOf(u"9:05 a.m.", 0), OvException);
    EXPECT_THROW(dateTextsCompare(u"2024.05.17", u"17.05.2024", 0), OvException);
}

TEST(DateTimeTextsCompareTest, ComparesFromTheLargestFieldDown) {
    EXPECT_EQ(dateTextsCompare(u"17.05.2024", u"16.06.2024", 0), -1);
    EXPECT_EQ(dateTextsCompare(u"16.06.2024", u"17.05.2024", 0), 1);
    EXPECT_EQ(dateTextsCompare(u"17.05.2024", u"17.05.2024", 0), 0);
    EXPECT_EQ(dateTextsCompare(u"short", u"texts", 0), 0);
    EXPECT_EQ(dateTextsCompare(u"short", u"01.01.0001", 0), -1);
    EXPECT_EQ(dateTextsCompare(u"01.01.1999", u"31.12.1998", 0), 1);

    EXPECT_EQ(timeTextsCompare(u"12:30 a.m.", u"1:00 a.m.", 1), -1);
    EXPECT_EQ(timeTextsCompare(u"12:30 p.m.", u"1:00 p.m.", 1), -1);
    EXPECT_EQ(timeTextsCompare(u"1:00 p.m.", u"11:00 a.m.", 1), 1);

    const dateTimeFormats formats{0, 0};
    EXPECT_EQ(dateTimeTextsCompare(u"17.05.2024 10:00", u"17.05.2024 09:59", formats), 1);
    EXPECT_EQ(dateTimeTextsCompare(u"16.05.2024 10:00", u"17.05.2024 09:59", formats), -1);
    EXPECT_EQ(dateTimeTextsCompare(u"17.05.2024 10:00", u"17.05.2024 10:00", formats), 0);
}

TEST(DateTimeFormatNamesTest, EnglishNamesWithoutACatalogue) {
    EXPECT_EQ(dateFormatName(0), u"dd.mm.yyyy");
    EXPECT_EQ(dateFormatName(1), u"mm.dd.yyyy");
    EXPECT_EQ(dateFormatName(2), u"yyyy.mm.dd");
    EXPECT_TRUE(dateFormatName(3).empty());
    EXPECT_EQ(timeFormatName(0), u"24-hour");
    EXPECT_EQ(timeFormatName(1), u"12-hour");
}

OvString russianNames(const OvString& source) {
    return source == u"24-hour" ? u"24-\u0447\u0430\u0441\u043E\u0432\u043E\u0439" : source;
}

TEST(DateTimeFormatNamesTest, NamesComeFromTheCatalogueAtEachCall) {
    OvCoreHooks::translatorSet(&russianNames);
    const OvString translated = timeFormatName(0);
    const OvString untranslated = timeFormatName(1);
    OvCoreHooks::translatorSet(nullptr);
    EXPECT_EQ(translated, u"24-\u0447\u0430\u0441\u043E\u0432\u043E\u0439");
    EXPECT_EQ(untranslated, u"12-hour");
    EXPECT_EQ(timeFormatName(0), u"24-hour");
}

} // namespace
