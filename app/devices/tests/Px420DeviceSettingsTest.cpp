#include "app/devices/px420DeviceSettings.h"
#include "app/devices/tests/RecordTestSupport.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

const OvBinBuffer defaultBlock = bytesOf({0x07, 0x03, 0xFF, 0x1F, 0x03, 0x3C, 0x00, 0x00, 0x00,
                                          0x00, 0x48, 0x43, 0x00, 0x00, 0x48, 0x43});

px420DeviceSettings defaults() {
    px420DeviceSettings settings;
    settings.defaultsSet();
    return settings;
}

void expectSameSettings(const px420DeviceSettings& a, const px420DeviceSettings& b) {
    EXPECT_EQ(a.pack(), b.pack());
    EXPECT_EQ(a.backlightTimeout, b.backlightTimeout);
    EXPECT_EQ(a.screenTimeout, b.screenTimeout);
    for (std::uint32_t index = 0; index < px420DeviceSettings::screenCount; ++index) {
        EXPECT_EQ(a.screens[index].typeGet(), b.screens[index].typeGet()) << index;
    }
}

TEST(Px420DeviceSettingsTest, ANewRecordHoldsNothing) {
    const px420DeviceSettings settings;
    EXPECT_FALSE(settings.bqUnit);
    EXPECT_FALSE(settings.celsius);
    for (const OvVariant& screen : settings.screens) {
        EXPECT_EQ(screen.typeGet(), OvVariant::VAR_EMPTY);
    }
    EXPECT_EQ(settings.pack(), OvBinBuffer(px420DeviceSettings::packedSize));
}

TEST(Px420DeviceSettingsTest, DefaultsPackToTheFactoryBlock) {
    const px420DeviceSettings settings = defaults();
    EXPECT_EQ(settings.pack(), defaultBlock);
    for (const OvVariant& screen : settings.screens) {
        EXPECT_EQ(screen.typeGet(), OvVariant::VAR_BOOL);
    }
}

TEST(Px420DeviceSettingsTest, UnpackingAndPackingKeepsTheBlock) {
    px420DeviceSettings settings;
    ASSERT_TRUE(settings.unpack(defaultBlock));
    EXPECT_TRUE(settings.bqUnit);
    EXPECT_TRUE(settings.celsius);
    EXPECT_TRUE(settings.soundOn);
    EXPECT_FALSE(settings.backlightAlwaysOn);
    EXPECT_EQ(settings.backlightTimeout, 60u);
    EXPECT_EQ(settings.screenTimeout, 3u);
    EXPECT_FLOAT_EQ(settings.threshold1, 200.0f);
    EXPECT_FLOAT_EQ(settings.threshold2, 200.0f);
    EXPECT_EQ(settings.pack(), defaultBlock);
}

TEST(Px420DeviceSettingsTest, BlocksOfAnotherLengthLeaveEveryFieldAsItWas) {
    px420DeviceSettings settings = defaults();
    for (std::uint32_t length : {0u, 15u, 17u}) {
        OvBinBuffer block(length);
        EXPECT_FALSE(px420DeviceSettings::isPackedValid(block));
        EXPECT_FALSE(settings.unpack(block)) << length;
        expectSameSettings(settings, defaults());
    }
}

TEST(Px420DeviceSettingsTest, AClearFlagsWordSelectsCurieAndFahrenheitWithEverythingOff) {
    px420DeviceSettings settings = defaults();
    OvBinBuffer block = defaultBlock;
    leFieldPut<ovU16>(block, 0, 0x0000);
    ASSERT_TRUE(settings.unpack(block));
    EXPECT_TRUE(settings.isCurieUnit());
    EXPECT_TRUE(settings.isFahrenheit());
    EXPECT_FALSE(settings.soundOn);
    EXPECT_FALSE(settings.threshold1On);
    EXPECT_FALSE(settings.threshold2On);
    EXPECT_FALSE(settings.backlightAlwaysOn);
}

struct flagBitCase {
    const char* name;
    ovU16 word;
    bool px420DeviceSettings::*flag;
};

class Px420SettingsFlagTest : public ::testing::TestWithParam<flagBitCase> {};

TEST_P(Px420SettingsFlagTest, EachFlagHasItsOwnBit) {
    OvBinBuffer block(px420DeviceSettings::packedSize);
    leFieldPut(block, 0, GetParam().word);
    px420DeviceSettings settings;
    ASSERT_TRUE(settings.unpack(block));
    EXPECT_TRUE(settings.*GetParam().flag);
    EXPECT_EQ(settings.pack(), block);
}

INSTANTIATE_TEST_SUITE_P(
    Bits, Px420SettingsFlagTest,
    ::testing::Values(flagBitCase{"Sound", 0x0001, &px420DeviceSettings::soundOn},
                      flagBitCase{"Threshold1", 0x0002, &px420DeviceSettings::threshold1On},
                      flagBitCase{"Threshold2", 0x0004, &px420DeviceSettings::threshold2On},
                      flagBitCase{"Backlight", 0x0008, &px420DeviceSettings::backlightAlwaysOn},
                      flagBitCase{"BqUnit", 0x0100, &px420DeviceSettings::bqUnit},
                      flagBitCase{"Celsius", 0x0200, &px420DeviceSettings::celsius}),
    ovCaseName<flagBitCase>);

TEST(Px420DeviceSettingsTest, ScreenFlagsKeepTheirBitInPlace) {
    OvBinBuffer block(px420DeviceSettings::packedSize);
    leFieldPut<ovU16>(block, 2, 0x0005);
    px420DeviceSettings settings;
    ASSERT_TRUE(settings.unpack(block));
    for (std::uint32_t index = 0; index < px420DeviceSettings::screenCount; ++index) {
        EXPECT_EQ(settings.screens[index].typeGet(), OvVariant::VAR_INT) << index;
        EXPECT_EQ(settings.screens[index].asBool(), index == 0 || index == 2) << index;
    }
    EXPECT_EQ(settings.screens[2].asLong(), 4);
    EXPECT_EQ(settings.pack(), block);
}

TEST(Px420DeviceSettingsTest, BitsWithoutMeaningAreDroppedOnTheWayBack) {
    OvBinBuffer block = defaultBlock;
    leFieldPut<ovU16>(block, 0, 0xFFFF);
    leFieldPut<ovU16>(block, 2, 0xFFFF);
    block[6] = 0xAB;
    block[7] = 0xCD;
    px420DeviceSettings settings;
    ASSERT_TRUE(settings.unpack(block));
    const OvBinBuffer packed = settings.pack();
    EXPECT_EQ(packed[0], 0x0F);
    EXPECT_EQ(packed[1], 0x03);
    EXPECT_EQ(packed[2], 0xFF);
    EXPECT_EQ(packed[3], 0x1F);
    EXPECT_EQ(packed[6], 0x00);
    EXPECT_EQ(packed[7], 0x00);
}

TEST(Px420DeviceSettingsTest, TimeoutsKeepTheirLowEightBitsOnTheWire) {
    px420DeviceSettings settings = defaults();
    settings.screenTimeout = 0x1FE;
    settings.backlightTimeout = 300;
    const OvBinBuffer packed = settings.pack();
    EXPECT_EQ(packed[4], 0xFE);
    EXPECT_EQ(packed[5], 300 & 0xFF);
}

TEST(Px420DeviceSettingsTest, ThresholdsAreStoredInBqAndShownInTheChosenUnit) {
    px420DeviceSettings settings = defaults();
    settings.threshold1Set(200.0f);
    EXPECT_FLOAT_EQ(settings.threshold1, 200.0f);
    EXPECT_FALSE(settings.threshold1Get().curie);
    EXPECT_DOUBLE_EQ(settings.threshold1Get().value(), 200.0);

    settings.bqUnit = false;
    const activityValue shown = settings.threshold1Get();
    EXPECT_TRUE(shown.curie);
    EXPECT_EQ(shown.medium, activityValue::airSample);
    EXPECT_NEAR(shown.value(), 200.0 / 37.0, 1e-5);
    settings.threshold1Set(static_cast<float>(shown.value()));
    EXPECT_NEAR(settings.threshold1, 200.0f, 1e-3);

    // The water threshold has no per-litre factor.
    settings.threshold2Set(10.0f);
    EXPECT_NEAR(settings.threshold2, 0.37f, 1e-6);
    EXPECT_EQ(settings.threshold2Get().medium, activityValue::waterSample);
    EXPECT_NEAR(settings.threshold2Get().value(), 10.0, 1e-5);
}

TEST(Px420DeviceSettingsTest, CopiesAreIndependent) {
    px420DeviceSettings original = defaults();
    px420DeviceSettings copy = original;
    copy.screens[4] = OvVariant(false);
    copy.threshold1 = 1.0f;
    EXPECT_TRUE(original.screens[4].asBool());
    EXPECT_FLOAT_EQ(original.threshold1, 200.0f);
}

} // namespace
