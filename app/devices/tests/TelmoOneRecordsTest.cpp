#include "app/devices/telmoOneDeviceSettings.h"
#include "app/devices/telmoOneLiveData.h"
#include "app/devices/tests/RecordTestSupport.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct settingsCase {
    ovU8 byte0;
    ovU8 byte1;
    bool sound;
    bool vibration;
    ovU8 packedByte0;
};

class TelmoOneSettingsTest : public ::testing::TestWithParam<settingsCase> {};

TEST_P(TelmoOneSettingsTest, MapsTheAlarmBitsAndTheThreshold) {
    const settingsCase& c = GetParam();
    telmoOneDeviceSettings settings;
    ASSERT_TRUE(settings.unpack(bytesOf({c.byte0, c.byte1})));
    EXPECT_EQ(settings.sound, c.sound);
    EXPECT_EQ(settings.vibration, c.vibration);
    EXPECT_EQ(settings.threshold, c.byte1);
    EXPECT_EQ(settings.pack(), bytesOf({c.packedByte0, c.byte1}));
}

INSTANTIATE_TEST_SUITE_P(Words, TelmoOneSettingsTest,
                         ::testing::Values(settingsCase{0x03, 0x0A, true, true, 0x03},
                                           settingsCase{0x02, 0x00, true, false, 0x02},
                                           settingsCase{0x01, 0xFF, false, true, 0x01},
                                           // Bits 2-7 are not read and go back as 0.
                                           settingsCase{0xFC, 0x05, false, false, 0x00},
                                           settingsCase{0xFF, 0x05, true, true, 0x03}),
                         [](const auto& info) {
                             return "Bytes" + ovTestHexName(info.param.byte0) +
                                    ovTestHexName(info.param.byte1);
                         });

TEST(TelmoOneSettingsTest, OnlyTheThresholdsLowEightBitsReachTheWire) {
    telmoOneDeviceSettings settings;
    settings.threshold = 300;
    EXPECT_EQ(settings.pack(), bytesOf({0x00, 0x2C}));
}

TEST(TelmoOneSettingsTest, WordsOfAnotherLengthLeaveTheRecordAsItWas) {
    telmoOneDeviceSettings settings;
    ASSERT_TRUE(settings.unpack(bytesOf({0x03, 0x0A})));
    for (const OvBinBuffer& word : {bytesOf({}), bytesOf({0x00}), bytesOf({0x00, 0x00, 0x00})}) {
        EXPECT_FALSE(telmoOneDeviceSettings::isWordValid(word));
        EXPECT_FALSE(settings.unpack(word));
        EXPECT_EQ(settings.pack(), bytesOf({0x03, 0x0A}));
    }
}

OvBinBuffer liveRecord(ovU32 rate, ovU32 dose, ovU32 cpm) {
    OvBinBuffer record(telmoOneLiveData::packedSize);
    leFieldPut(record, 0, rate);
    leFieldPut(record, 4, dose);
    leFieldPut(record, 8, cpm);
    return record;
}

TEST(TelmoOneLiveDataTest, DecodesHundredthsAndCounts) {
    telmoOneLiveData live;
    ASSERT_TRUE(live.unpack(liveRecord(150, 12345, 18)));
    EXPECT_DOUBLE_EQ(live.doseRate, 1.5);
    EXPECT_DOUBLE_EQ(live.dose, 123.45);
    EXPECT_EQ(live.cpm, 18u);
    EXPECT_EQ(live.doseRateNumberText(), u"1.50");
    EXPECT_EQ(live.doseRateText(), u"1.50 uSv/h");
    EXPECT_EQ(live.doseNumberText(), u"123");
    EXPECT_EQ(live.doseText(), u"123 uSv");
    EXPECT_EQ(live.cpmText(), u"18");
    EXPECT_EQ(live.cpmTextWithUnit(), u"18 " + telmoOneLiveData::cpmUnitText());
    EXPECT_EQ(telmoOneLiveData::doseRateUnitText(), u"uSv/h");
    EXPECT_EQ(telmoOneLiveData::doseUnitText(), u"uSv");
}

TEST(TelmoOneLiveDataTest, TheLargestWordsAreUnsigned) {
    telmoOneLiveData live;
    ASSERT_TRUE(live.unpack(liveRecord(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF)));
    EXPECT_DOUBLE_EQ(live.doseRate, 42949672.95);
    EXPECT_DOUBLE_EQ(live.dose, 42949672.95);
    EXPECT_EQ(live.cpm, 4294967295u);
    EXPECT_EQ(live.doseText(), u"42.9 Sv");
}

TEST(TelmoOneLiveDataTest, RecordsOfAnotherLengthLeaveTheReadingAsItWas) {
    telmoOneLiveData live;
    ASSERT_TRUE(live.unpack(liveRecord(150, 12345, 18)));
    for (std::uint32_t length : {0u, 11u, 13u}) {
        OvBinBuffer record = liveRecord(1, 2, 3);
        record.resize(length);
        EXPECT_FALSE(telmoOneLiveData::isRecordValid(record));
        EXPECT_FALSE(live.unpack(record)) << length;
        EXPECT_DOUBLE_EQ(live.doseRate, 1.5);
        EXPECT_DOUBLE_EQ(live.dose, 123.45);
        EXPECT_EQ(live.cpm, 18u);
    }
}

} // namespace
