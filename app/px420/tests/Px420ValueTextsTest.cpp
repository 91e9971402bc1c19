// The threshold text in either unit and the unit pictures of the live activities.

#include "app/px420/px420ValueTexts.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ThresholdCase {
    const char* name;
    bool bqUnit;
    float thresholdBq;
    const char16_t* expected;
};

class Px420ThresholdTextTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(Px420ThresholdTextTest, NumberBlankUnit) {
    const ThresholdCase& c = GetParam();
    px420DeviceSettings settings;
    settings.defaultsSet();
    settings.bqUnit = c.bqUnit;
    settings.threshold1 = c.thresholdBq;
    settings.threshold2 = 9000;
    EXPECT_EQ(OvString::toUtf8(px420ThresholdText(settings)), OvString::toUtf8(c.expected));
}

const ThresholdCase thresholdCases[] = {
    {"BecquerelFactoryThreshold", true, 200, u"200 Bq/m\u00B3"},
    {"CurieConvertedFromBecquerel", false, 200, u"5.4054 pCi/L"},
    // Below the measuring range a threshold still shows its number.
    {"BelowTheMeasuringRangeIsANumber", true, 20, u"20.0 Bq/m\u00B3"},
    {"AboveTheMeasuringRangeIsANumber", true, 12000, u"12000 Bq/m\u00B3"},
    {"CurieBelowTheSmallestShown", false, 0.0001f, u"0.00 pCi/L"},
    // What a damaged settings block or file may hold shows as not valid.
    {"NotANumberIsNotValid", true, std::numeric_limits<float>::quiet_NaN(), u"-"},
    {"InfinityIsNotValid", true, std::numeric_limits<float>::infinity(), u"-"},
    {"BeyondWholeNumbersIsNotValid", true, 1e10f, u"-"},
    {"NegativeInfinityIsBelowTheSmallestShown", true, -std::numeric_limits<float>::infinity(),
     u"0.00 Bq/m\u00B3"},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420ThresholdTextTest, ::testing::ValuesIn(thresholdCases),
                         uitest::caseName<ThresholdCase>);

struct PictureCase {
    const char* name;
    std::int32_t unit;
    std::int32_t medium;
    const char16_t* expected;
};

class Px420UnitsPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Px420UnitsPictureTest, OnlyAirSamplesInAKnownUnitHaveAPicture) {
    const PictureCase& c = GetParam();
    EXPECT_EQ(OvString::toUtf8(px420UnitsPictureGet(c.unit, c.medium)),
              OvString::toUtf8(c.expected));
}

const PictureCase pictureCases[] = {
    {"BecquerelAir", 0, 0, u"bqAir"},  {"CurieAir", 1, 0, u"ciAir"},
    {"BecquerelWater", 0, 1, u""},     {"CurieWater", 1, 1, u""},
    {"AnyOtherMedium", 0, 7, u""},     {"UnknownUnitInAir", 2, 0, u""},
    {"NegativeUnitInAir", -1, 0, u""},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420UnitsPictureTest, ::testing::ValuesIn(pictureCases),
                         uitest::caseName<PictureCase>);

TEST(Px420LiveUnitsPictureTest, FollowsTheLiveUnitWhileTheActivityIsValid) {
    px420LiveData live;
    live.current = activityValue(500, activityValue::airSample);
    live.current.curie = true;
    live.activityValid = true;
    EXPECT_EQ(px420LiveUnitsPictureGet(live), OvString(u"ciAir"));
    live.activityValid = false;
    EXPECT_EQ(px420LiveUnitsPictureGet(live), OvString())
        << "no picture beside a value that is not valid";
}

} // namespace
