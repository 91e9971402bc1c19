#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

OvBinBuffer bytes(std::initializer_list<ovU8> list) {
    return OvBinBuffer(list.begin(), static_cast<std::uint32_t>(list.size()));
}

TEST(OvStringHex, BytesAsUpperCaseDigits) {
    EXPECT_EQ(OvString::fromBinBuffer(OvBinBuffer()), u"");
    EXPECT_EQ(OvString::fromBinBuffer(bytes({0x0A, 0xFF})), u"0AFF");
    EXPECT_EQ(OvString::fromBinBuffer(bytes({0x00, 0x12, 0xab})), u"0012AB");
}

TEST(OvStringHex, EveryByteValueRoundTrips) {
    OvBinBuffer all(256);
    for (std::uint32_t i = 0; i < 256; ++i) {
        all[i] = static_cast<ovU8>(i);
    }
    const OvString text = OvString::fromBinBuffer(all);
    EXPECT_EQ(text.length(), 512u);
    EXPECT_TRUE(OvString::toBinBuffer(text) == all);
}

TEST(OvStringHex, DigitsOfEitherCaseToBytes) {
    EXPECT_TRUE(OvString::toBinBuffer(OvString()) == OvBinBuffer());
    EXPECT_TRUE(OvString::toBinBuffer(OvString(u"0aFf")) == bytes({0x0A, 0xFF}));
    EXPECT_TRUE(OvString::toBinBuffer(OvString(u"09afAF")) == bytes({0x09, 0xAF, 0xAF}));
}

TEST(OvStringHex, RefusesOddLengthsAndNonHexDigits) {
    const struct {
        const char16_t* text;
        const char16_t* message;
    } cases[] = {
        {u"A", u"Could not convert string 'A' to binary buffer: odd number of hexadecimal digits"},
        {u"ABC",
         u"Could not convert string 'ABC' to binary buffer: odd number of hexadecimal digits"},
        {u"12zz56", u"Could not convert string '12zz56' to binary buffer: 'z' at position 2 is not "
                    u"a hexadecimal digit"},
        {u"1-", u"Could not convert string '1-' to binary buffer: '-' at position 1 is not a "
                u"hexadecimal digit"},
        {u" 1", u"Could not convert string ' 1' to binary buffer: ' ' at position 0 is not a "
                u"hexadecimal digit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ovTestText(c.text));
        EXPECT_EQ(ovThrownMessage([&] { OvString::toBinBuffer(OvString(c.text)); }), c.message);
    }
}

} // namespace
