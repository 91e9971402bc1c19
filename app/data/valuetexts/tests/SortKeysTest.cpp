// The sort keys against the comparisons the tables sorted by before them: for every pair of
// texts of a case the keys order them as the comparison does, equal exactly when it answers 0,
// so a stable sort by keys leaves every row where a sort by the comparison did. A field the
// comparison cannot read (it throws, and so compared "equal" to anything) keys as zeros.

#include "app/data/valuetexts/activityNumberText.h"
#include "app/data/valuetexts/dateTimeTextParse.h"
#include "app/data/valuetexts/dateTimeTexts.h"
#include "framework/core/OvString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class keyKind { date, time, dateTime, value };

struct sortKeyCase {
    const char* name;
    keyKind kind;
    dateTimeFormats formats;
    std::vector<std::u16string> texts;
};

std::uint64_t keyOf(const sortKeyCase& c, const std::u16string& text) {
    switch (c.kind) {
    case keyKind::date:
        return dateTextKey(text, c.formats.date);
    case keyKind::time:
        return timeTextKey(text, c.formats.time);
    case keyKind::dateTime:
        return dateTimeTextKey(text, c.formats);
    case keyKind::value:
        return valueTextKey(text);
    }
    return 0;
}

// The comparison as the tables used it; nothing when it throws.
std::optional<std::int32_t> compared(const sortKeyCase& c, const std::u16string& first, const std::u16string& second) {
    try {
        switch (c.kind) {
        case keyKind::date:
            return dateTextsCompare(OvString(first), OvString(second), c.formats.date);
        case keyKind::time:
            return timeTextsCompare(OvString(first), OvString(second), c.formats.time);
        case keyKind::dateTime:
            return dateTimeTextsCompare(OvString(first), OvString(second), c.formats);
        case keyKind::value:
            return valueTextsCompare(OvString(first), OvString(second));
        }
    } catch (...) {
    }
    return std::nullopt;
}

std::int32_t keysCompared(std::uint64_t first, std::uint64_t second) {
    return first < second ? -1 : (second < first ? 1 : 0);
}

class SortKeysTest : public ::testing::TestWithParam<sortKeyCase> {};

TEST_P(SortKeysTest, KeysOrderAndTieAsTheComparison) {
    const sortKeyCase& c = GetParam();
    for (const std::u16string& first : c.texts) {
        for (const std::u16string& second : c.texts) {
            const std::optional<std::int32_t> expected = compared(c, first, second);
            if (expected) {
                EXPECT_EQ(keysCompared(keyOf(c, first), keyOf(c, second)), *expected)
                    << OvString::toUtf8(OvString(first)) << " / " << OvString::toUtf8(OvString(second));
            }
        }
    }
}

TEST_P(SortKeysTest, AStableSortByKeysKeepsTheComparisonsOrder) {
    const sortKeyCase& c = GetParam();
    std::vector<std::u16string> readable;
    std::copy_if(c.texts.begin(), c.texts.end(), std::back_inserter(readable),
                 [&](const std::u16string& text) { return compared(c, text, text).has_value(); });
    std::vector<std::u16string> byComparison = readable;
    std::stable_sort(byComparison.begin(), byComparison.end(),
                     [&](const auto& first, const auto& second) { return *compared(c, first, second) < 0; });
    std::vector<std::u16string> byKeys = readable;
    std::stable_sort(byKeys.begin(), byKeys.end(),
                     [&](const auto& first, const auto& second) { return keyOf(c, first) < keyOf(c, second); });
    EXPECT_EQ(byKeys, byComparison);
}

constexpr dateTimeFormats formatsDayFirst{dateDayMonthYear, time24Hour};
constexpr dateTimeFormats formatsMonthFirst{dateMonthDayYear, time24Hour};
constexpr dateTimeFormats formatsYearFirst{dateYearMonthDay, time24Hour};
constexpr dateTimeFormats formatsDayFirst12{dateDayMonthYear, time12Hour};
constexpr dateTimeFormats formatsMonthFirst12{dateMonthDayYear, time12Hour};
constexpr dateTimeFormats formatsYearFirst12{dateYearMonthDay, time12Hour};
constexpr dateTimeFormats formatsUnknownCodes{7, 5};

const std::vector<std::u16string> dayFirstDates{
    u"31.12.2016", u"01.01.2017", u"17.05.2024", u"16.06.2024", u"17.05.2024", u"17/05/2024", u" 1.01.2017",
    u"17.05.2024 10:30", u"17.05.24", u"", u"ab.cd.efgh", u"2024.05.17", u"00.00.0000", u"99.99.9999"};
const std::vector<std::u16string> monthFirstDates{u"12.31.2016", u"01.01.2017", u"02.01.2017", u"01.31.2017",
                                                  u"01.31.2017", u"1x.01.2017", u"short"};
const std::vector<std::u16string> yearFirstDates{u"2017.01.02", u"2016.12.31", u"2024.05.17", u"2024.05.17",
                                                 u"17.05.2024", u"  17.05.17", u"2024.5.17x"};
const std::vector<std::u16string> times24{u"09:05:07", u"09:05",    u"09:05:7",  u"23:59:59", u"00:00:00", u"12:00",
                                          u" 9:05",    u"9:05 a.m.", u"09:05:07", u"",        u"9:5",      u"xx:yy"};
const std::vector<std::u16string> times12{u"9:05:07 p.m.", u"12:05 a.m.", u"12:05 p.m.", u"09:05:07",  u"1:00 p.m.",
                                          u"11:00 a.m.",   u"12:30 a.m.", u"1:00 a.m.",  u"12:30 p.m.", u"123:00 p.m.",
                                          u"x:00 p.m.",    u"a.m. 1:00",  u"1:00 p.m.",  u"11:59:59 p.m.",
                                          u"0:00 a.m.",    u":00 p.m.",   u"1:0 p.m.",   u"4294967295:00 a.m."};

std::vector<std::u16string> joined(const std::vector<std::u16string>& dates, const std::vector<std::u16string>& times) {
    std::vector<std::u16string> texts{u"", u"nodate", u" 01.01.2017 00:00"};
    for (const auto& date : dates) {
        for (const auto& time : times) {
            texts.push_back(date + u" " + time);
        }
    }
    return texts;
}

const std::vector<std::u16string> someDayFirstDates{u"31.12.2016", u"01.01.2017", u"ab.cd.efgh", u"17.05.24"};
const std::vector<std::u16string> someMonthFirstDates{u"12.31.2016", u"01.01.2017", u"02.01.2017", u"1x.01.2017"};
const std::vector<std::u16string> someYearFirstDates{u"2016.12.31", u"2017.01.01", u"2017.01.02", u"17.05.2024"};
const std::vector<std::u16string> someTimes24{u"00:30", u"23:00", u"09:05:07", u"9:05 a.m.", u"00:30"};
const std::vector<std::u16string> someTimes12{u"12:30 a.m.", u"1:00 a.m.", u"11:59 a.m.", u"12:30 p.m.",
                                              u"1:05:09 p.m.", u"x:00 p.m.", u"12:30 a.m."};

const sortKeyCase sortKeyCases[] = {
    {"DateDayFirst", keyKind::date, formatsDayFirst, dayFirstDates},
    {"DateMonthFirst", keyKind::date, formatsMonthFirst, monthFirstDates},
    {"DateYearFirst", keyKind::date, formatsYearFirst, yearFirstDates},
    {"DateUnknownCode", keyKind::date, formatsUnknownCodes, dayFirstDates},
    {"Time24Hour", keyKind::time, formatsDayFirst, times24},
    {"Time12Hour", keyKind::time, formatsDayFirst12, times12},
    {"TimeUnknownCode", keyKind::time, formatsUnknownCodes, times12},
    {"DateTimeDayFirst24", keyKind::dateTime, formatsDayFirst, joined(someDayFirstDates, someTimes24)},
    {"DateTimeMonthFirst24", keyKind::dateTime, formatsMonthFirst, joined(someMonthFirstDates, someTimes24)},
    {"DateTimeYearFirst24", keyKind::dateTime, formatsYearFirst, joined(someYearFirstDates, someTimes24)},
    {"DateTimeDayFirst12", keyKind::dateTime, formatsDayFirst12, joined(someDayFirstDates, someTimes12)},
    {"DateTimeMonthFirst12", keyKind::dateTime, formatsMonthFirst12, joined(someMonthFirstDates, someTimes12)},
    {"DateTimeYearFirst12", keyKind::dateTime, formatsYearFirst12, joined(someYearFirstDates, someTimes12)},
    {"Values", keyKind::value, formatsDayFirst,
     {u"< 30", u"30", u"120", u"9999", u"> 9999", u"> 270", u"270", u"-", u"0.00", u"2.7", u"007", u"1e5", u".",
      u"", u"< 0.8", u"12345678901234567", u"123456789012345", u"270.0", u"> 269", u"0.1", u"> .", u">5"}},
};

INSTANTIATE_TEST_SUITE_P(Table, SortKeysTest, ::testing::ValuesIn(sortKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct unreadableCase {
    const char* name;
    keyKind kind;
    dateTimeFormats formats;
    std::u16string unreadable;
    // A readable text of the same key: the unreadable fields as zeros.
    std::u16string sameAs;
};

class UnreadableFieldsTest : public ::testing::TestWithParam<unreadableCase> {};

TEST_P(UnreadableFieldsTest, KeyAsZeros) {
    const unreadableCase& u = GetParam();
    const sortKeyCase c{u.name, u.kind, u.formats, {}};
    ASSERT_FALSE(compared(c, u.unreadable, u.unreadable));
    ASSERT_TRUE(compared(c, u.sameAs, u.sameAs));
    EXPECT_EQ(keyOf(c, u.unreadable), keyOf(c, u.sameAs));
}

const unreadableCase unreadableCases[] = {
    {"Date", keyKind::date, formatsDayFirst, u"ab.cd.efgh", u"00.00.0000"},
    {"DateOfAnotherFormat", keyKind::date, formatsDayFirst, u"2024.05.17", u"short"},
    {"Time24", keyKind::time, formatsDayFirst, u"9:05 a.m.", u"00:00"},
    {"Time12", keyKind::time, formatsDayFirst12, u"x:00 p.m.", u""},
    {"TimeOfADateTime", keyKind::dateTime, formatsDayFirst, u"17.05.2024 xx:yy", u"17.05.2024 00:00"},
    {"DateOfADateTime", keyKind::dateTime, formatsDayFirst, u"ab.cd.efgh 10:30", u"00.00.0000 10:30"},
    {"BothOfADateTime", keyKind::dateTime, formatsDayFirst12, u"1x.01.2017 x:00 p.m.", u""},
};

INSTANTIATE_TEST_SUITE_P(Table, UnreadableFieldsTest, ::testing::ValuesIn(unreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
