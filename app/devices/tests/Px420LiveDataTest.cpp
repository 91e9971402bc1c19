#include "app/devices/px420LiveData.h"
#include "app/devices/tests/RecordTestSupport.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/datetime/OvCalendar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr ovU8 airBit = 0x02;
constexpr ovU8 activityBit = 0x04;
constexpr ovU8 climateBit = 0x08;

struct liveFields {
    ovU8 flags = airBit | activityBit | climateBit;
    ovU16 resultNumber = 12;
    float current = 250.0f;
    float temperature = 21.5f;
    float humidity = 45.4f;
    ovDT since = 0;
    float average = 150.0f;
    float maximum = 300.0f;
    float minimum = 100.0f;
    ovU32 elapsed = 0;

    OvBinBuffer block() const {
        OvBinBuffer bytes(px420LiveData::packedSize);
        leFieldPut<ovU16>(bytes, 0, 0xBEEF);
        leFieldPut(bytes, 2, resultNumber);
        bytes[6] = flags;
        bytes[7] = 0x5A;
        leFloatPut(bytes, 8, current);
        leFloatPut(bytes, 12, temperature);
        leFloatPut(bytes, 16, humidity);
        leFieldPut(bytes, 20, since);
        leFloatPut(bytes, 32, average);
        leFloatPut(bytes, 36, maximum);
        leFloatPut(bytes, 40, minimum);
        leFieldPut(bytes, 44, elapsed);
        return bytes;
    }
};

px420DeviceSettings settingsWith(bool bq, bool celsius) {
    px420DeviceSettings settings;
    settings.defaultsSet();
    settings.bqUnit = bq;
    settings.celsius = celsius;
    return settings;
}

px420LiveData decoded(const liveFields& fields,
                      const px420DeviceSettings& settings = settingsWith(true, true)) {
    px420LiveData live;
    live.settingsSet(settings);
    EXPECT_TRUE(live.unpack(fields.block()));
    return live;
}

TEST(Px420LiveDataTest, DecodesEveryFieldOfTheBlock) {
    liveFields fields;
    ASSERT_TRUE(ovDTCompose(fields.since, 2016, 12, 20, 12, 34, 0, 0));
    fields.elapsed = 61;
    const px420LiveData live = decoded(fields);
    EXPECT_TRUE(live.activityValid);
    EXPECT_TRUE(live.climateValid);
    EXPECT_EQ(live.mediumGet(), 0);
    EXPECT_EQ(live.activityUnitGet(), 0);
    EXPECT_DOUBLE_EQ(live.current.bqValue, 250.0);
    EXPECT_DOUBLE_EQ(live.average.bqValue, 150.0);
    EXPECT_DOUBLE_EQ(live.maximum.bqValue, 300.0);
    EXPECT_DOUBLE_EQ(live.minimum.bqValue, 100.0);
    EXPECT_DOUBLE_EQ(live.temperature.celsius, 21.5);
    EXPECT_DOUBLE_EQ(live.humidity, static_cast<double>(45.4f));
    EXPECT_EQ(live.byte7, 0x5Au);
    EXPECT_EQ(live.resultNumber, 12u);
    EXPECT_EQ(live.since, fields.since);
    EXPECT_EQ(live.elapsedSeconds, 61u);
    EXPECT_EQ(live.currentText(), u"250");
    EXPECT_EQ(live.averageText(), u"150");
    EXPECT_EQ(live.maximumText(), u"300");
    EXPECT_EQ(live.minimumText(), u"100");
    EXPECT_EQ(live.temperatureText(), u"21.5 \u00B0C");
    EXPECT_EQ(live.humidityText(), u"45 %");
    EXPECT_EQ(live.resultNumberText(), u"12");
    EXPECT_EQ(live.sinceText(), u"20.12.2016 12:34");
    EXPECT_EQ(live.elapsedText(), u"0:02");
    EXPECT_EQ(live.textColor(), px420LiveData::black);
}

TEST(Px420LiveDataTest, ABlockOfAnotherLengthClearsOnlyTheValidFlags) {
    const px420LiveData good = decoded(liveFields{});
    for (std::uint32_t length : {0u, 47u, 49u}) {
        px420LiveData live = good;
        OvBinBuffer block = liveFields{}.block();
        block.resize(length);
        EXPECT_FALSE(px420LiveData::isPackedValid(block));
        EXPECT_FALSE(live.unpack(block)) << length;
        EXPECT_FALSE(live.activityValid);
        EXPECT_FALSE(live.climateValid);
        EXPECT_DOUBLE_EQ(live.current.bqValue, 250.0);
        EXPECT_EQ(live.resultNumber, 12u);
    }
}

struct flagsCase {
    ovU8 flags;
    bool activityValid;
    bool climateValid;
    std::int32_t medium;
};

class Px420LiveFlagsTest : public ::testing::TestWithParam<flagsCase> {};

TEST_P(Px420LiveFlagsTest, ValuesFlaggedNotValidShowADash) {
    const flagsCase& c = GetParam();
    liveFields fields;
    fields.flags = c.flags;
    const px420LiveData live = decoded(fields);
    EXPECT_EQ(live.activityValid, c.activityValid);
    EXPECT_EQ(live.climateValid, c.climateValid);
    EXPECT_EQ(live.mediumGet(), c.medium);
    for (const OvString& text :
         {live.currentText(), live.averageText(), live.maximumText(), live.minimumText()}) {
        EXPECT_EQ(text == u"-", !c.activityValid);
    }
    EXPECT_EQ(live.temperatureText() == u"-", !c.climateValid);
    EXPECT_EQ(live.humidityText() == u"-", !c.climateValid);
    if (!c.activityValid) {
        for (ovU32 color :
             {live.currentColor(), live.averageColor(), live.maximumColor(), live.minimumColor()}) {
            EXPECT_EQ(color, px420LiveData::black);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FlagBytes, Px420LiveFlagsTest,
    ::testing::Values(flagsCase{0x00, false, false, 1}, flagsCase{0xF3, false, false, 0},
                      flagsCase{0x06, true, false, 0}, flagsCase{0x04, true, false, 1},
                      flagsCase{0x0A, false, true, 0}, flagsCase{0x0E, true, true, 0}),
    [](const auto& info) { return "Flags" + ovTestHexName(info.param.flags); });

TEST(Px420LiveDataTest, EmptyUntilTheSeriesHasAResult) {
    liveFields fields;
    fields.resultNumber = 0;
    fields.flags = airBit;
    EXPECT_TRUE(decoded(fields).isEmpty());
    fields.flags = airBit | activityBit;
    EXPECT_FALSE(decoded(fields).isEmpty());
    fields.resultNumber = 1;
    fields.flags = airBit;
    EXPECT_FALSE(decoded(fields).isEmpty());
}

struct elapsedCase {
    ovU32 seconds;
    const char16_t* text;
};

class Px420ElapsedTextTest : public ::testing::TestWithParam<elapsedCase> {};

TEST_P(Px420ElapsedTextTest, CountsAnyStartedMinuteWhole) {
    liveFields fields;
    fields.elapsed = GetParam().seconds;
    EXPECT_EQ(decoded(fields).elapsedText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Counters, Px420ElapsedTextTest,
                         ::testing::Values(elapsedCase{0, u"0:00"}, elapsedCase{1, u"0:01"},
                                           elapsedCase{60, u"0:01"}, elapsedCase{61, u"0:02"},
                                           elapsedCase{3599, u"1:00"}, elapsedCase{3600, u"1:00"},
                                           elapsedCase{3601, u"1:01"},
                                           // No wrap at the top of the counter.
                                           elapsedCase{4294967295u, u"1193046:29"}),
                         [](const auto& info) {
                             return "Seconds" + std::to_string(info.param.seconds);
                         });

struct colorCase {
    const char* name;
    ovU8 flags;
    float activity;
    bool threshold1On;
    bool threshold2On;
    ovU32 color;
};

class Px420LiveColorTest : public ::testing::TestWithParam<colorCase> {};

// Thresholds of 200 Bq: threshold 1 for air samples, threshold 2 for water samples.
TEST_P(Px420LiveColorTest, RedOnlyAboveTheEnabledThresholdOfTheMedium) {
    const colorCase& c = GetParam();
    px420DeviceSettings settings = settingsWith(true, true);
    settings.threshold1On = c.threshold1On;
    settings.threshold2On = c.threshold2On;
    liveFields fields;
    fields.flags = c.flags;
    fields.current = fields.average = fields.maximum = fields.minimum = c.activity;
    const px420LiveData live = decoded(fields, settings);
    EXPECT_EQ(live.currentColor(), c.color);
    EXPECT_EQ(live.averageColor(), c.color);
    EXPECT_EQ(live.maximumColor(), c.color);
    EXPECT_EQ(live.minimumColor(), c.color);
}

constexpr ovU8 validAir = airBit | activityBit;
constexpr ovU8 validWater = activityBit;
constexpr ovU32 red = px420LiveData::red;
constexpr ovU32 black = px420LiveData::black;

INSTANTIATE_TEST_SUITE_P(
    Thresholds, Px420LiveColorTest,
    ::testing::Values(colorCase{"AirAtThreshold", validAir, 200.0f, true, true, black},
                      colorCase{"AirAbove", validAir, 200.5f, true, true, red},
                      colorCase{"AirAboveItsThresholdOff", validAir, 200.5f, false, true, black},
                      colorCase{"AirAboveWaterThresholdOff", validAir, 200.5f, true, false, red},
                      colorCase{"WaterAboveItsThresholdOff", validWater, 200.5f, true, false,
                                black},
                      colorCase{"WaterAboveAirThresholdOff", validWater, 200.5f, false, true, red},
                      colorCase{"AirNotValid", airBit, 5000.0f, true, true, black},
                      colorCase{"AirNotANumber", validAir, NAN, true, true, black}),
    ovCaseName<colorCase>);

TEST(Px420LiveDataTest, ColoursCompareInTheChosenUnit) {
    px420DeviceSettings settings = settingsWith(false, true);
    settings.threshold1 = 200.0f;
    liveFields fields;
    fields.flags = validAir;
    fields.current = 200.0f;
    fields.maximum = 201.0f;
    const px420LiveData live = decoded(fields, settings);
    EXPECT_EQ(live.currentColor(), black);
    EXPECT_EQ(live.maximumColor(), red);
}

TEST(Px420LiveDataTest, NewSettingsChangeTheUnitsOfADecodedRecord) {
    px420LiveData live = decoded(liveFields{});
    live.settingsSet(settingsWith(false, false));
    EXPECT_EQ(live.activityUnitGet(), 1);
    EXPECT_EQ(live.currentText(), u"6.8");
    EXPECT_EQ(live.temperatureText(), u"70.7 \u00B0F");

    live.settingsSet(settingsWith(true, true));
    EXPECT_EQ(live.activityUnitGet(), 0);
    EXPECT_EQ(live.currentText(), u"250");
    EXPECT_EQ(live.temperatureText(), u"21.5 \u00B0C");
}

TEST(Px420LiveDataTest, UnpackAppliesTheSettingsItHolds) {
    const px420LiveData live = decoded(liveFields{}, settingsWith(false, false));
    EXPECT_EQ(live.activityUnitGet(), 1);
    EXPECT_TRUE(live.maximum.curie);
    EXPECT_TRUE(live.temperature.fahrenheitShown);
}

TEST(Px420LiveDataTest, ANewRecordHoldsZeroAndShowsCelsius) {
    const px420LiveData live;
    EXPECT_FALSE(live.activityValid);
    EXPECT_EQ(live.resultNumber, 0u);
    EXPECT_FALSE(live.temperature.fahrenheitShown);
    EXPECT_TRUE(live.isEmpty());
    EXPECT_EQ(live.settings.pack(), px420DeviceSettings().pack());
}

} // namespace
