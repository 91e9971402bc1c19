// The order of version texts: numbers part by part, text where a part is not a number.

#include "app/update/feed/firmwareVersion.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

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

// The key stands in for the order's equality when many versions are compared at once: every
// pair of these has the same key exactly when it compares equal.
TEST(FirmwareVersionKey, SameKeyExactlyWhenEqual) {
    const std::vector<OvString> versions{u"",     u"0",      u"00",    u"0.0",   u"1",
                                         u"01",   u"1.10",   u"1.010", u"1.1",   u"1.1.0",
                                         u"1..2", u"1.0.2",  u"1.00.2", u"1.x",  u"1.0x",
                                         u"x",    u"1.2a",   u"12",    u"1.2",   u"10.0",
                                         u"1.0",  u" ",      u"1. 10", u"007.3", u"7.03"};
    for (const OvString& a : versions) {
        for (const OvString& b : versions) {
            EXPECT_EQ(firmwareVersionKey(a) == firmwareVersionKey(b), firmwareVersionCompare(a, b) == 0)
                << OvString::toUtf8(a) << " and " << OvString::toUtf8(b);
        }
    }
}

} // namespace
