#include "app/data/valuetexts/activityNumberText.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct activityCase {
    double value;
    const char16_t* becquerel;
    const char16_t* curie;
};

class ActivityNumberFormatTest : public ::testing::TestWithParam<activityCase> {};

TEST_P(ActivityNumberFormatTest, ShowsFourDigitsAndOneMoreInTheCurieUnit) {
    activityValue bq;
    bq.set(GetParam().value, false, activityValue::airSample);
    EXPECT_EQ(activityNumberFormat(bq), GetParam().becquerel);
    activityValue curie;
    curie.set(GetParam().value, true, activityValue::airSample);
    EXPECT_EQ(activityNumberFormat(curie), GetParam().curie);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ActivityNumberFormatTest,
    ::testing::Values(activityCase{0.005, u"0.00", u"0.00"}, activityCase{0.01, u"0.01", u"0.01"},
                      activityCase{0.015, u"0.015", u"0.015"}, activityCase{0.5, u"0.50", u"0.50"},
                      activityCase{5, u"5.00", u"5.00"}, activityCase{5.0004, u"5.00", u"5.00"},
                      activityCase{9.9996, u"10.0", u"10.0"},
                      activityCase{12.34, u"12.34", u"12.34"},
                      activityCase{45.678, u"45.68", u"45.678"},
                      activityCase{123.44, u"123.4", u"123.44"},
                      activityCase{199.96, u"200", u"200"}, activityCase{1000, u"1000", u"1000"},
                      activityCase{1234.5, u"1235", u"1235"},
                      activityCase{10000, u"10000", u"10000"}, activityCase{-5, u"0.00", u"0.00"}),
    [](const auto& info) { return "Value" + ovTestNumberName(info.param.value); });

TEST(ActivityNumberFormatTest, ValuesWithoutANumberTextAreNotValid) {
    for (const double value : {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 4294967295.0, 1e300}) {
        for (const bool curie : {false, true}) {
            activityValue activity;
            activity.set(value, curie, activityValue::airSample);
            EXPECT_EQ(activityNumberFormat(activity), OvString(activityNotValidText)) << value;
        }
    }
    activityValue largest;
    largest.set(4294967294.0, false, activityValue::airSample);
    EXPECT_EQ(activityNumberFormat(largest), OvString(u"4294967294"));
}

TEST(ValueTextParseTest, ReadsNumbersAndBoundsAndTakesTheRestAsZero) {
    EXPECT_DOUBLE_EQ(valueTextParse(u"12.5"), 12.5);
    EXPECT_DOUBLE_EQ(valueTextParse(u"> 9999"), 10000.0);
    EXPECT_DOUBLE_EQ(valueTextParse(u"< 30"), 0.0);
    EXPECT_DOUBLE_EQ(valueTextParse(u""), 0.0);
    EXPECT_DOUBLE_EQ(valueTextParse(u"-"), 0.0);
    EXPECT_DOUBLE_EQ(valueTextParse(u"1.2.3"), 0.0);
    EXPECT_DOUBLE_EQ(valueTextParse(u"."), 0.0);
    EXPECT_DOUBLE_EQ(valueTextParse(u"> x"), 0.0);

    EXPECT_EQ(valueTextsCompare(u"12.5", u"12.50"), 0);
    EXPECT_EQ(valueTextsCompare(u"> 9999", u"9999"), 1);
    EXPECT_EQ(valueTextsCompare(u"-", u"< 30"), 0);
    EXPECT_EQ(valueTextsCompare(u"30", u"31"), -1);
}

} // namespace
