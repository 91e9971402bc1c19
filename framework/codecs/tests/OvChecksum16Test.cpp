// The ones'-complement checksum: RFC 1071 values, pieces, clearing, byte ranges and their
// errors, and sums too long for a 32-bit accumulator.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvChecksum16.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using codecstest::hexBytes;

ovU16 checksumOf(const OvBinBuffer& bytes) {
    return OvChecksum16(bytes.data(), bytes.length()).valueGet();
}

// RFC 1071 with the carry folded back at every word: the reference for long inputs.
ovU16 referenceChecksum(const std::vector<ovU8>& bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const std::uint32_t high = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        sum += bytes[i] | high << 8;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<ovU16>(~sum);
}

TEST(OvChecksum16, Vectors) {
    struct Case {
        const char16_t* hex;
        ovU16 expected;
    } cases[] = {
        {u"A7010000007F", 0x7F58}, // a bootloader command packet's six bytes
        {u"000000000000", 0xFFFF},
        {u"FFFF0100", 0xFFFE}, // the carry out of the low 16 bits comes back in
        {u"01", 0xFFFE},
        {u"010203", 0xFDFB},
        {u"0203", 0xFCFD},
        {u"", 0x0000}, // nothing summed since it was built
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.hex));
        EXPECT_EQ(checksumOf(hexBytes(c.hex)), c.expected);
    }
    EXPECT_EQ(OvChecksum16(nullptr, 5).valueGet(), 0);
}

TEST(OvChecksum16, PiecesGiveTheSumOfTheWhole) {
    const OvBinBuffer bytes = hexBytes(u"A7010000007F3C91");
    const ovU16 whole = checksumOf(bytes);
    for (std::uint32_t first = 0; first <= bytes.length(); ++first) {
        for (std::uint32_t second = first; second <= bytes.length(); ++second) {
            SCOPED_TRACE(::testing::Message() << first << " " << second);
            OvChecksum16 sum;
            sum.update(OvBinBuffer(bytes.data(), first));
            sum.valueGet();
            sum.update(OvBinBuffer(bytes.data() + first, second - first));
            sum.update(OvBinBuffer(bytes.data() + second, bytes.length() - second));
            EXPECT_EQ(sum.valueGet(), whole);
        }
    }
}

// Clearing after an odd number of bytes starts a new sum: the next byte is a low byte again.
TEST(OvChecksum16, ClearingForgetsAHalfCompletedWord) {
    OvChecksum16 reset(hexBytes(u"01").data(), 1);
    reset.reset();
    EXPECT_EQ(reset.valueGet(), 0xFFFF);
    reset.update(hexBytes(u"0203"));
    EXPECT_EQ(reset.valueGet(), 0xFCFD);

    OvChecksum16 replaced(hexBytes(u"01").data(), 1);
    replaced.bufferSet(hexBytes(u"0203"));
    EXPECT_EQ(replaced.valueGet(), 0xFCFD);
}

TEST(OvChecksum16, EmptyBufferIsRefusedAndChangesNothing) {
    OvChecksum16 fresh;
    EXPECT_EQ(ovThrownMessage([&] { fresh.bufferSet(OvBinBuffer()); }),
              OvString(u"Vector position is out of bounds"));
    EXPECT_EQ(fresh.valueGet(), 0);

    OvChecksum16 odd(hexBytes(u"01").data(), 1);
    EXPECT_THROW(odd.bufferSet(OvBinBuffer()), OvException);
    odd.update(hexBytes(u"02"));
    EXPECT_EQ(odd.valueGet(), checksumOf(hexBytes(u"0102")));
}

TEST(OvChecksum16, Ranges) {
    const OvBinBuffer bytes = hexBytes(u"A7010000007F");
    const std::uint32_t n = bytes.length();
    struct Case {
        std::uint32_t from;
        std::uint32_t to;
        const char16_t* sameAs;
    } cases[] = {
        {0, n, u"A7010000007F"},
        {n - 1, n, u"7F"},
        {1, 3, u"0100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " " << c.to);
        OvChecksum16 sum;
        sum.update(bytes, c.from, c.to);
        EXPECT_EQ(sum.valueGet(), checksumOf(hexBytes(c.sameAs)));
    }

    OvChecksum16 empty;
    empty.update(OvBinBuffer(), 7, 3);
    EXPECT_EQ(empty.valueGet(), 0);
}

TEST(OvChecksum16, RangeErrorsLeaveTheSum) {
    const OvBinBuffer bytes = hexBytes(u"A7010000007F");
    const std::uint32_t n = bytes.length();
    struct Case {
        std::uint32_t from;
        std::uint32_t to;
        const char16_t* message;
        std::uint32_t facility;
    } cases[] = {
        {2, 2, u"OvChecksum16 update range is invalid", OvException::facilityGeneric},
        {5, 1, u"OvChecksum16 update range is invalid", OvException::facilityGeneric},
        {n, n + 1, u"Value 'from'=6 is out of [0, 5] range", OvException::facilityNumeric},
        {0, n + 1, u"Value 'to'=7 is out of [0, 6] range", OvException::facilityNumeric},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " " << c.to);
        OvChecksum16 sum(hexBytes(u"01").data(), 1);
        const OvException failure = ovThrownBy([&] { sum.update(bytes, c.from, c.to); });
        EXPECT_EQ(failure.messageGet(), OvString(c.message));
        EXPECT_EQ(failure.facilityGet(), c.facility);
        EXPECT_EQ(sum.valueGet(), 0xFFFE);
    }
}

// Past 131,074 bytes a 32-bit accumulator would lose carries.
TEST(OvChecksum16, LongInputsKeepEveryCarry) {
    for (const std::uint32_t length : {131074u, 131076u, 300001u, 1u << 20}) {
        SCOPED_TRACE(length);
        std::vector<ovU8> bytes(length, 0xFF);
        bytes.back() = 0x12;
        EXPECT_EQ(OvChecksum16(bytes.data(), length).valueGet(), referenceChecksum(bytes));
    }
}

TEST(OvChecksum16, ByName) {
    const OvReflectedClassIntfPtr object =
        OvChecksum16::classInfoGetStatic().classCall(u"new").asObject();
    object->propertySet(u"buffer", OvVariant(hexBytes(u"FFFF")));
    EXPECT_EQ(object->propertyGet(u"value").asULong(), 0x0000u);
    object->call(u"update", OvVariant(hexBytes(u"A7010000007F")), OvVariant(5u), OvVariant(6u));
    EXPECT_EQ(object->propertyGet(u"value").asULong(), checksumOf(hexBytes(u"FFFF7F")));
    object->call(u"reset");
    EXPECT_EQ(object->propertyGet(u"value").asULong(), 0xFFFFu);
    EXPECT_FALSE(object->propertyCanRead(u"buffer"));
    EXPECT_TRUE(object->propertyCanWrite(u"buffer"));
    EXPECT_THROW(object->propertySet(u"buffer", OvVariant(OvBinBuffer())), OvException);
    EXPECT_EQ(object->propertyGet(u"value").asULong(), 0xFFFFu);
}

} // namespace
