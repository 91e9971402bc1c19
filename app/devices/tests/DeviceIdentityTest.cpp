#include "app/devices/deviceIdentity.h"
#include "app/devices/deviceIdentityTexts.h"
#include "app/devices/tests/RecordTestSupport.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Type 42003, order 1234, group 3 = 3, group 2 = 2, group 1 = 1, firmware 1.7, region 643,
// and four reserved bytes.
const OvBinBuffer px420Answer =
    bytesOf({0x13, 0xA4, 0x00, 0x00, 0xD2, 0x04, 0x00, 0x00, 0x03, 0x00,
             0x02, 0x01, 0x01, 0x07, 0x83, 0x02, 0xAA, 0xBB, 0xCC, 0xDD});

deviceIdentity identityOf(ovU8 group1, ovU8 group2, ovU16 group3, ovU16 region, ovU32 order) {
    deviceIdentity identity;
    identity.serialGroup1 = group1;
    identity.serialGroup2 = group2;
    identity.serialGroup3 = group3;
    identity.regionNumber = region;
    identity.orderNumber = order;
    return identity;
}

TEST(DeviceIdentityTest, UnpacksEveryFieldOfTheAnswer) {
    deviceIdentity identity;
    ASSERT_TRUE(identity.unpack(px420Answer));
    EXPECT_EQ(identity.typeId, 42003u);
    EXPECT_EQ(identity.orderNumber, 1234u);
    EXPECT_EQ(identity.serialGroup3, 3);
    EXPECT_EQ(identity.serialGroup2, 2);
    EXPECT_EQ(identity.serialGroup1, 1);
    EXPECT_EQ(identity.firmwareMajor, 1);
    EXPECT_EQ(identity.firmwareMinor, 7);
    EXPECT_EQ(identity.regionNumber, 643);
    EXPECT_EQ(serialNumberText(identity), u"010203-0643-001234");
    EXPECT_EQ(versionText(identity), u"1.7");
}

TEST(DeviceIdentityTest, AnswersOfAnotherLengthLeaveTheRecordAsItWas) {
    deviceIdentity identity;
    ASSERT_TRUE(identity.unpack(px420Answer));
    const deviceIdentity before = identity;
    for (std::uint32_t length : {0u, 19u, 21u}) {
        OvBinBuffer answer(length);
        EXPECT_FALSE(deviceIdentity::isPackedValid(answer));
        EXPECT_FALSE(identity.unpack(answer)) << length;
        EXPECT_EQ(identity, before) << length;
    }
}

struct familyCase {
    ovU32 typeId;
    bool px420;
    bool telmoOne;
};

class DeviceFamilyTest : public ::testing::TestWithParam<familyCase> {};

TEST_P(DeviceFamilyTest, OnlyTheFamilysOwnTypeIdIsRecognised) {
    deviceIdentity identity;
    identity.typeId = GetParam().typeId;
    EXPECT_EQ(identity.isPx420(), GetParam().px420);
    EXPECT_EQ(identity.isTelmoOne(), GetParam().telmoOne);
}

INSTANTIATE_TEST_SUITE_P(
    TypeIds, DeviceFamilyTest,
    ::testing::Values(familyCase{42003, true, false}, familyCase{42001, false, true},
                      familyCase{0, false, false}, familyCase{42002, false, false}),
    [](const auto& info) { return "TypeId" + std::to_string(info.param.typeId); });

struct serialCase {
    deviceIdentity identity;
    const char16_t* text;
};

class SerialNumberTextTest : public ::testing::TestWithParam<serialCase> {};

TEST_P(SerialNumberTextTest, FillsEachGroupWithLeadingZeros) {
    EXPECT_EQ(serialNumberText(GetParam().identity), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Serials, SerialNumberTextTest,
    ::testing::Values(serialCase{identityOf(1, 2, 3, 643, 1234), u"010203-0643-001234"},
                      serialCase{identityOf(0, 0, 0, 0, 0), u"000000-0000-000000"},
                      serialCase{identityOf(99, 99, 99, 9999, 999999), u"999999-9999-999999"},
                      // Wider values widen the text.
                      serialCase{identityOf(1, 2, 3, 643, 1234567), u"010203-0643-1234567"},
                      serialCase{identityOf(255, 2, 65535, 643, 4294967295u),
                                 u"2550265535-0643-4294967295"}),
    [](const auto& info) { return "Serial" + ovTestName(info.param.text); });

TEST(VersionTextTest, WritesMajorDotMinor) {
    deviceIdentity identity;
    identity.firmwareMajor = 2;
    identity.firmwareMinor = 10;
    EXPECT_EQ(versionText(identity), u"2.10");
}

TEST(SerialTextParseTest, ReadsTheGroupsBackIntoAnOtherwiseZeroRecord) {
    EXPECT_EQ(serialTextParse(u"010203-0643-001234"), identityOf(1, 2, 3, 643, 1234));
    EXPECT_EQ(serialTextParse(u"999999-9999-999999"), identityOf(99, 99, 99, 9999, 999999));
    // The separators are not read.
    EXPECT_EQ(serialTextParse(u"010203x0643y000042"), identityOf(1, 2, 3, 643, 42));
}

struct refusedCase {
    const char* name;
    const char16_t* text;
};

class SerialTextRefusedTest : public ::testing::TestWithParam<refusedCase> {};

TEST_P(SerialTextRefusedTest, GivesAnAllZeroRecord) {
    EXPECT_EQ(serialTextParse(GetParam().text), deviceIdentity{});
}

INSTANTIATE_TEST_SUITE_P(Texts, SerialTextRefusedTest,
                         ::testing::Values(refusedCase{"Empty", u""},
                                           refusedCase{"NumberTooLong", u"010203-0643-1234567"},
                                           refusedCase{"NumberTooShort", u"010203-0643-00123"},
                                           refusedCase{"LetterForDigit", u"0102O3-0643-001234"},
                                           refusedCase{"Sign", u"010203-0643-+01234"},
                                           refusedCase{"Blank", u"010203-0 43-001234"}),
                         ovCaseName<refusedCase>);

struct regionCase {
    const char* name;
    const char16_t* text;
    bool region0643;
};

class Region0643Test : public ::testing::TestWithParam<regionCase> {};

TEST_P(Region0643Test, NeedsTheDashedRegionAfterTheStart) {
    EXPECT_EQ(hasRegion0643(GetParam().text), GetParam().region0643);
}

INSTANTIATE_TEST_SUITE_P(Texts, Region0643Test,
                         ::testing::Values(regionCase{"Dashed", u"010203-0643-000042", true},
                                           regionCase{"OtherRegion", u"010203-0644-000042", false},
                                           regionCase{"RegionAlone", u"0643", false},
                                           regionCase{"DashesWithoutStart", u"-0643-", false},
                                           regionCase{"Empty", u"", false}),
                         ovCaseName<regionCase>);

} // namespace
