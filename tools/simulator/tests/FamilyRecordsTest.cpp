// The records of both families, encoded field by field, against bytes written out by hand.

#include "tools/simulator/families/DeviceIdentity.h"
#include "tools/simulator/families/Px420Bootloader.h"
#include "tools/simulator/families/Px420Records.h"
#include "tools/simulator/families/TelmoOneRecords.h"

#include "FamilyRecordBytes.h"
#include "TestFrames.h"

#include <gtest/gtest.h>

namespace {

using namespace simulator;
using test::Bytes;

TEST(FamilyRecordsTest, EncodedFieldByField) {
    struct Case {
        const char* name;
        Bytes encoded;
        Bytes expected;
    } cases[] = {
        {"default PX420 identity: 010203-0643-001234, firmware 1.7",
         identityEncode(identityOf(px420TypeId)), test::px420IdentityBytes},
        {"identity with every field wide",
         identityEncode({.typeId = telmoOneTypeId,
                         .orderNumber = 999999,
                         .serialGroup3 = 99,
                         .serialGroup2 = 98,
                         .serialGroup1 = 97,
                         .firmwareMajor = 2,
                         .firmwareMinor = 10,
                         .regionNumber = 9999,
                         .reserved = 0x04030201}),
         {0x11, 0xA4, 0,    0,    0x3F, 0x42, 0x0F, 0,    0x63, 0,
          0x62, 0x61, 0x02, 0x0A, 0x0F, 0x27, 0x01, 0x02, 0x03, 0x04}},
        {"PX420 live block",
         px420LiveBlockEncode({.latest = {.seriesId = 0x0102,
                                          .pointIndex = 7,
                                          .exposition = 3600,
                                          .flags = 0x0E,
                                          .byte7 = 0xAB,
                                          .activity = 350.0f,
                                          .temperature = 21.5f,
                                          .humidity = 45.0f,
                                          .timestamp = 0x0102030405060708},
                               .reserved = 0xDEADBEEF,
                               .average = 200.0f,
                               .maximum = 350.0f,
                               .minimum = 1.5f,
                               .elapsedSeconds = 3601}),
         {0x02, 0x01, 0x07, 0x00, 0x10, 0x0E, 0x0E, 0xAB, 0x00, 0x00, 0xAF, 0x43,
          0x00, 0x00, 0xAC, 0x41, 0x00, 0x00, 0x34, 0x42, 0x08, 0x07, 0x06, 0x05,
          0x04, 0x03, 0x02, 0x01, 0xEF, 0xBE, 0xAD, 0xDE, 0x00, 0x00, 0x48, 0x43,
          0x00, 0x00, 0xAF, 0x43, 0x00, 0x00, 0xC0, 0x3F, 0x11, 0x0E, 0x00, 0x00}},
        {"PX420 stored record with a negative timestamp",
         px420StoredRecordEncode(
             {.reading = {.seriesId = 2,
                          .pointIndex = 1,
                          .exposition = 60,
                          .flags = px420ReadingFlag::airSample | px420ReadingFlag::activityValid,
                          .activity = 1.5f,
                          .temperature = 21.5f,
                          .humidity = 45.0f,
                          .timestamp = -1},
              .tail = 0x11223344}),
         {0x02, 0x00, 0x01, 0x00, 0x3C, 0x00, 0x06, 0x00, 0x00, 0x00, 0xC0,
          0x3F, 0x00, 0x00, 0xAC, 0x41, 0x00, 0x00, 0x34, 0x42, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x44, 0x33, 0x22, 0x11}},
        {"PX420 status",
         px420StatusEncode({.doubleWord = 0x01020304, .word = 0x0506, .powerFlags = 0x0C}),
         {0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x0C}},
        {"PX420 default settings", px420SettingsEncode({}), test::px420DefaultSettingsBytes},
        {"PX420 settings with bits the program drops",
         px420SettingsEncode({.flags = 0xFFFF,
                              .screens = 0xE005,
                              .screenTimeout = 255,
                              .backlightTimeout = 0,
                              .reserved = 0xBEEF,
                              .threshold1 = 1.5f,
                              .threshold2 = -0.0f}),
         {0xFF, 0xFF, 0x05, 0xE0, 0xFF, 0x00, 0xEF, 0xBE, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00,
          0x80}},
        {"PX420 bootloader information block", px420InformationEncode({}),
         test::px420InformationBytes},
        {"TelmoOne settings: both alarms, 0.10 uSv/h",
         telmoOneSettingsEncode(
             {.alarms = telmoOneAlarm::sound | telmoOneAlarm::vibration, .threshold = 10}),
         {0x03, 0x0A}},
        {"TelmoOne settings with noise bits",
         telmoOneSettingsEncode({.alarms = 0xFC}),
         {0xFC, 0x00}},
        {"TelmoOne live record: 1.5 uSv/h, 123.45 uSv, 18 cpm",
         telmoOneLiveRecordEncode({.doseRate = 150, .dose = 12345, .countsPerMinute = 18}),
         {0x96, 0, 0, 0, 0x39, 0x30, 0, 0, 0x12, 0, 0, 0}},
        {"TelmoOne live record with the largest dose",
         telmoOneLiveRecordEncode({.dose = 4294967295u}),
         {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.encoded, c.expected);
    }
}

} // namespace
