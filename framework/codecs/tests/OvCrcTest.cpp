// The three CRC classes natively: their tables, the catalogue check values, chaining and
// empty input, and CRC-32 against zlib's.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvCRC16_CCIITT.h"
#include "framework/codecs/OvCRC32_IEEE802_3.h"
#include "framework/codecs/OvCRC8.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

namespace {

using codecstest::bytesOf;

// The value of an object of class C built in place over the data from the initial value.
template <class C> std::uint32_t crcOf(std::uint32_t initial, std::string_view data) {
    const OvBinBuffer bytes = bytesOf(data);
    const C crc(bytes, static_cast<decltype(C::defaultInitial)>(initial));
    return crc.valueGet();
}

// The same fed in two pieces split at the position, the second piece into a new object
// that starts from the first object's value.
template <class C>
std::uint32_t crcChained(std::uint32_t initial, std::string_view data, std::size_t split) {
    using Word = decltype(C::defaultInitial);
    C first(static_cast<Word>(initial));
    first.update(bytesOf(data.substr(0, split)));
    C second(first.valueGet());
    second.update(bytesOf(data.substr(split)));
    return second.valueGet();
}

struct CrcClass {
    const char* name;
    std::uint32_t (*compute)(std::uint32_t, std::string_view);
    std::uint32_t (*chained)(std::uint32_t, std::string_view, std::size_t);
    std::uint32_t defaultInitial;
};

const CrcClass crc8Class{"OvCRC8", &crcOf<OvCRC8>, &crcChained<OvCRC8>, 0xFF};
const CrcClass crc16Class{"OvCRC16_CCIITT", &crcOf<OvCRC16_CCIITT>, &crcChained<OvCRC16_CCIITT>,
                          0xFFFF};
const CrcClass crc32Class{"OvCRC32_IEEE802_3", &crcOf<OvCRC32_IEEE802_3>,
                          &crcChained<OvCRC32_IEEE802_3>, 0xFFFFFFFF};

using namespace std::string_view_literals;

TEST(OvCrc, TablesFollowTheirPolynomials) {
    struct Entry {
        std::uint32_t index;
        std::uint32_t crc8;
        std::uint32_t crc16;
        std::uint32_t crc32;
    } entries[] = {
        {0, 0x00, 0x0000, 0x00000000},   {1, 0x31, 0x1021, 0x77073096},
        {2, 0x62, 0x2042, 0xEE0E612C},   {3, 0x53, 0x3063, 0x990951BA},
        {7, 0x97, 0x70E7, 0x9E6495A3},   {0x80, 0x7A, 0x9188, 0xEDB88320},
        {255, 0xAC, 0x1EF0, 0x2D02EF8D},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(OvCRC8::table[e.index], e.crc8);
        EXPECT_EQ(OvCRC16_CCIITT::table[e.index], e.crc16);
        EXPECT_EQ(OvCRC32_IEEE802_3::table[e.index], e.crc32);
    }
    EXPECT_EQ(OvCRC8::table[4], 0xC4);
    EXPECT_EQ(OvCRC8::table[5], 0xF5);
    EXPECT_EQ(OvCRC8::table[6], 0xA6);
}

TEST(OvCrc, CheckValuesAndVectors) {
    struct Case {
        const CrcClass& crc;
        std::uint32_t initial;
        std::string_view data;
        std::uint32_t expected;
    } cases[] = {
        {crc8Class, 0xFF, "123456789", 0xF7}, // CRC-8/NRSC-5
        {crc8Class, 0x00, "123456789", 0xA2},
        {crc8Class, 0xFF, "\x00"sv, 0xAC},
        {crc8Class, 0xFF, "\xFF", 0x00},
        {crc8Class, 0x00, "\x01", 0x31},
        {crc8Class, 0xFF, "123456789\xF7", 0x00},          // data followed by its CRC
        {crc16Class, 0xFFFF, "123456789", 0x29B1},         // CRC-16/IBM-3740
        {crc16Class, 0x0000, "123456789", 0x31C3},         // CRC-16/XMODEM
        {crc32Class, 0xFFFFFFFF, "123456789", 0x340BC6D9}, // CRC-32/JAMCRC
        {crc32Class, 0x00000000, "123456789", 0x2DFD2D88},
        {crc32Class, 0xFFFFFFFF, "1234", 0x641C1F5C},
        {crc32Class, 0xFFFFFFFF, "\x00"sv, 0x2DFD1072},
        {crc32Class, 0xFFFFFFFF, "a\0b\0c\0"sv, 0x526A854F}, // the string cipher's bytes of "abc"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.crc.name << " " << c.data);
        EXPECT_EQ(c.crc.compute(c.initial, c.data), c.expected);
    }
}

TEST(OvCrc, PiecesGiveTheValueOfTheWhole) {
    constexpr std::string_view digits = "123456789";
    for (const CrcClass* crc : {&crc8Class, &crc16Class, &crc32Class}) {
        const std::uint32_t whole = crc->compute(crc->defaultInitial, digits);
        for (std::size_t split = 0; split <= digits.size(); ++split) {
            SCOPED_TRACE(::testing::Message() << crc->name << " split " << split);
            EXPECT_EQ(crc->chained(crc->defaultInitial, digits, split), whole);
        }
    }
}

TEST(OvCrc, EmptyInputLeavesTheRegister) {
    for (const CrcClass* crc : {&crc8Class, &crc16Class, &crc32Class}) {
        SCOPED_TRACE(crc->name);
        EXPECT_EQ(crc->compute(crc->defaultInitial, ""), crc->defaultInitial);
        EXPECT_EQ(crc->compute(0x5A, ""), 0x5Au);
    }
    OvCRC32_IEEE802_3 crc(nullptr, 7, 0x12345678);
    crc.update(nullptr, 9);
    crc.update(reinterpret_cast<const ovU8*>("x"), 0);
    crc.update(OvBinBuffer());
    EXPECT_EQ(crc.valueGet(), 0x12345678u);
}

TEST(OvCrc, DefaultConstructionStartsFromTheDefault) {
    EXPECT_EQ(OvCRC8().valueGet(), 0xFF);
    EXPECT_EQ(OvCRC16_CCIITT().valueGet(), 0xFFFF);
    EXPECT_EQ(OvCRC32_IEEE802_3().valueGet(), 0xFFFFFFFFu);
}

TEST(OvCrc, Crc32IsTheComplementOfZlibs) {
    std::mt19937 random(20240611);
    for (const std::uint32_t length : {1u, 7u, 64u, 1000u, 65537u}) {
        SCOPED_TRACE(length);
        std::string data(length, '\0');
        for (char& c : data) {
            c = static_cast<char>(random());
        }
        const OvBinBuffer bytes = bytesOf(data);
        const OvCRC32_IEEE802_3 block(bytes.data(), bytes.length(), 0xFFFFFFFF);
        const auto published = static_cast<std::uint32_t>(crc32(0, bytes.data(), bytes.length()));
        EXPECT_EQ(block.valueGet(), ~published);

        OvCRC32_IEEE802_3 fed;
        fed.update(bytes);
        EXPECT_EQ(fed.valueGet(), block.valueGet());
    }
}

} // namespace
