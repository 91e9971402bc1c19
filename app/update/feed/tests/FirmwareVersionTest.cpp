// The order of version texts: numbers part by part, text where a part is not a number.

#include "app/update/feed/firmwareVersion.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct VersionOrderCase {
    const char16_t* lower;
    const char16_t* higher;
};

class FirmwareVersionOrder : public ::testing::TestWithParam<VersionOrderCase> {};

TEST_P(FirmwareVersionOrder, LowerIsBelowHigherBothWays) {
    const OvString lower(GetParam().lower);
    const OvString higher(GetParam().higher);
    EXPECT_EQ(firmwareVersionCompare(lower, higher), -1);
    EXPECT_EQ(firmwareVersionCompare(higher, lower), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, FirmwareVersionOrder,
    ::testing::Values(VersionOrderCase{u"1.9", u"1.10"}, VersionOrderCase{u"1.10", u"2.0"},
                      VersionOrderCase{u"0.0", u"0.1"}, VersionOrderCase{u"1.2", u"1.2.1"},
                      VersionOrderCase{u"", u"0"}, VersionOrderCase{u" ", u"0.1"},
                      VersionOrderCase{u"1.2a", u"1.2b"}, VersionOrderCase{u"1.9", u"1.a"},
                      VersionOrderCase{u"99999999999999999998", u"99999999999999999999"},
                      VersionOrderCase{u"9", u"10000000000000000000000"}),
    [](const auto& info) {
        return ovTestName(OvString(info.param.lower)) + "_Below_" +
               ovTestName(OvString(info.param.higher));
    });

TEST(FirmwareVersionEqual, SameValueIsEqual) {
    EXPECT_EQ(firmwareVersionCompare(u"1.10", u"1.10"), 0);
    EXPECT_EQ(firmwareVersionCompare(u"1.010", u"1.10"), 0);
    EXPECT_EQ(firmwareVersionCompare(u"", u""), 0);
    EXPECT_EQ(firmwareVersionCompare(u"1.x", u"1.x"), 0);
}

} // namespace
