#include "app/data/valuetexts/activityValue.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr ovU32 air = activityValue::airSample;
constexpr ovU32 water = activityValue::waterSample;

struct activityTextCase {
    double bq;
    ovU32 medium;
    bool curie;
    const char16_t* text;
};

class ActivityTextTest : public ::testing::TestWithParam<activityTextCase> {};

TEST_P(ActivityTextTest, ShowsTheNumberOrTheRangeLimit) {
    const activityTextCase& c = GetParam();
    activityValue value(c.bq, c.medium);
    value.curie = c.curie;
    EXPECT_EQ(value.text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, ActivityTextTest,
    ::testing::Values(
        // Becquerels: whole numbers inside 30..9999, the bounds themselves inside.
        activityTextCase{200.4, air, false, u"200"}, activityTextCase{30.0, air, false, u"30"},
        activityTextCase{9999.0, air, false, u"9999"}, activityTextCase{29.99, air, false, u"< 30"},
        activityTextCase{9999.5, air, false, u"> 9999"},
        activityTextCase{-5.0, air, false, u"< 30"}, activityTextCase{200.0, water, false, u"200"},
        // pCi/L: one decimal below 100, none above.
        activityTextCase{200.0, air, true, u"5.4"}, activityTextCase{5000.0, air, true, u"135"},
        activityTextCase{29.0, air, true, u"< 0.8"}, activityTextCase{10000.0, air, true, u"> 270"},
        // pCi/kg: the per-litre factor does not apply.
        activityTextCase{200.0, water, true, u"5405"},
        activityTextCase{29.0, water, true, u"< 810"},
        activityTextCase{10000.0, water, true, u"> 270270"}),
    [](const auto& info) {
        const activityTextCase& c = info.param;
        return (c.medium == air ? "Air" : "Water") + ovTestNumberName(c.bq) +
               (c.curie ? "InCurie" : "InBecquerel");
    });

TEST(ActivityValueTest, ConvertsBetweenTheUnitsOfEachMedium) {
    const activityValue airValue(370.0, air);
    EXPECT_FALSE(airValue.curie);
    EXPECT_DOUBLE_EQ(airValue.value(), 370.0);
    EXPECT_DOUBLE_EQ(airValue.valueIn(true), 10.0);

    const activityValue waterValue(370.0, water);
    EXPECT_DOUBLE_EQ(waterValue.valueIn(true), 10000.0);
}

TEST(ActivityValueTest, SetTakesTheValueInTheGivenUnitAndShowsIt) {
    activityValue value;
    value.set(1.0, true, air);
    EXPECT_TRUE(value.curie);
    EXPECT_EQ(value.medium, air);
    EXPECT_DOUBLE_EQ(value.value(), 1.0);
    EXPECT_DOUBLE_EQ(value.valueIn(false), 37.0);

    value.set(37.0, true, water);
    EXPECT_EQ(value.medium, water);
    EXPECT_DOUBLE_EQ(value.valueIn(false), 37.0 * 0.037);

    value.set(74.0, false, air);
    EXPECT_FALSE(value.curie);
    EXPECT_DOUBLE_EQ(value.valueIn(true), 2.0);
}

TEST(ActivityValueTest, NotANumberIsPassedToTheText) {
    const activityValue value(std::nan(""), air);
    EXPECT_FALSE(value.text().empty());
}

TEST(ActivityUnitTextTest, NamesTheUnitOfEachMediumAndChoice) {
    EXPECT_EQ(activityUnitText(false, air), u"Bq/m\u00B3");
    EXPECT_EQ(activityUnitText(false, water), u"Bq/kg");
    EXPECT_EQ(activityUnitText(true, air), u"pCi/L");
    EXPECT_EQ(activityUnitText(true, water), u"pCi/kg");
}

} // namespace
