// The compress-and-encipher helpers: round trips of texts and buffers, the hexadecimal text
// form, and the errors of short keys, wrong keys and damaged texts.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvCompressEncrypt.h"
#include "framework/codecs/OvDesCodec.h"
#include "framework/codecs/OvZipCompressor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using codecstest::bytesOf;

const OvString key(u"A key text of thirty-two bytes!!");
const OvString otherKey(u"Another key text, also 32 bytes.");

OvString lowerCased(const OvString& text) {
    OvString lower = text;
    for (std::uint32_t i = 0; i < lower.length(); ++i) {
        if (lower[i] >= u'A' && lower[i] <= u'F') {
            lower.unitSet(i, static_cast<char16_t>(lower[i] - u'A' + u'a'));
        }
    }
    return lower;
}

TEST(OvCompressEncrypt, TextsRoundTrip) {
    const OvString texts[] = {
        OvString(u"x"),
        OvString(u"Radon 222: 148 Bq/m\u00B3, \u0420\u0430\u0434\u043E\u043D"),
        OvString::fromUnits(u"\U0001F600 outside the plane, and a zero unit: \0 done"),
        OvString::fromUnits(std::u16string(40000, u'7')),
        OvString::fromUnits(u"\xD800 a lone surrogate"),
    };
    for (const OvString& text : texts) {
        SCOPED_TRACE(ovTestText(text.substr(0, 40)));
        const OvString hex = stringCompressEncrypt(text, key);
        EXPECT_EQ(hex.length() % 16, 0u);
        for (const char16_t unit : hex.view()) {
            ASSERT_TRUE((unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F'));
        }
        EXPECT_EQ(stringCompressEncrypt(text, key), hex);
        EXPECT_EQ(stringDecryptDecompress(hex, key), text);
        EXPECT_EQ(stringDecryptDecompress(lowerCased(hex), key), text);
    }
}

TEST(OvCompressEncrypt, EmptyTextNeedsNoKey) {
    EXPECT_TRUE(stringCompressEncrypt(OvString(), OvString(u"short")).empty());
    EXPECT_TRUE(stringDecryptDecompress(OvString(), OvString(u"short")).empty());
    EXPECT_EQ(ovThrownMessage([] { stringCompressEncrypt(u"text", u"short"); }),
              OvString(u"Codec key is too short"));
    EXPECT_EQ(ovThrownMessage([] { stringDecryptDecompress(u"00", u"short"); }),
              OvString(u"Codec key is too short"));
}

TEST(OvCompressEncrypt, LayoutHoldsAZlibStreamOfTheUtf16Bytes) {
    const OvBinBuffer enciphered =
        OvString::toBinBuffer(stringCompressEncrypt(OvString(u"abc"), key));
    OvBinBuffer layout;
    OvDesCodec(key).process(enciphered, layout, false);
    ASSERT_GE(layout.length(), 2u);
    EXPECT_EQ(layout[0], 0x78);
    EXPECT_EQ(layout[1], 0xDA);
    EXPECT_EQ(binBufferDecryptDecompress(enciphered, key), bytesOf(std::string("a\0b\0c\0", 6)));
}

// Texts enciphered before the search was bounded (zlib's own level 9) read as they did.
TEST(OvCompressEncrypt, TextsOfTheFullLevel9SearchStillDecipher) {
    std::u16string units;
    for (std::uint32_t i = 0; i < 40000; ++i) {
        units += u"0123456789ABCDEF"[(i * i / 7 + i / 3) % 16];
    }
    const OvString text(units);
    OvBinBuffer plainBytes(static_cast<std::uint32_t>(units.size() * 2));
    for (std::size_t i = 0; i < units.size(); ++i) {
        plainBytes[static_cast<std::uint32_t>(2 * i)] = static_cast<ovU8>(units[i]);
        plainBytes[static_cast<std::uint32_t>(2 * i + 1)] = 0;
    }
    OvBinBuffer layout;
    OvDesCodec(key).process(OvZipCompressor(9, 8, 0).compress(plainBytes), layout, true);
    const OvString earlier = OvString::fromBinBuffer(layout);
    EXPECT_EQ(stringDecryptDecompress(earlier, key), text);
    EXPECT_EQ(stringDecryptDecompress(stringCompressEncrypt(text, key), key), text);
}

TEST(OvCompressEncrypt, BuffersRoundTripAndEmptyIsOneBlock) {
    const OvBinBuffer data = bytesOf("binary \x01\x02\x03 data");
    EXPECT_EQ(binBufferDecryptDecompress(binBufferCompressEncrypt(data, key), key), data);

    const OvBinBuffer empty = binBufferCompressEncrypt(OvBinBuffer(), key);
    EXPECT_EQ(empty.length(), 8u);
    EXPECT_EQ(binBufferDecryptDecompress(empty, key).length(), 0u);
    EXPECT_EQ(
        ovThrownMessage([&] { stringDecryptDecompress(OvString::fromBinBuffer(empty), key); }),
        OvString(u"Vector position is out of bounds"));
}

TEST(OvCompressEncrypt, AnOddByteOfTextIsDropped) {
    const OvBinBuffer threeBytes = binBufferCompressEncrypt(bytesOf(std::string("a\0b", 3)), key);
    EXPECT_EQ(stringDecryptDecompress(OvString::fromBinBuffer(threeBytes), key), OvString(u"a"));
    const OvBinBuffer oneByte = binBufferCompressEncrypt(bytesOf("a"), key);
    EXPECT_TRUE(stringDecryptDecompress(OvString::fromBinBuffer(oneByte), key).empty());
}

// Texts far longer than one inflate step come whole: every unit's two bytes in order, wherever
// the steps part them, and an odd last byte dropped; from the digits or from their bytes alike.
TEST(OvCompressEncrypt, LongTextsComeWholeFromEveryInflateStep) {
    std::string bytes;
    for (std::uint32_t i = 0; i < 300001; ++i) {
        bytes += static_cast<char>((i * 7 + i / 1000) % 251);
    }
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<ovU8>(bytes[i]);
        const auto high = static_cast<ovU8>(bytes[i + 1]);
        units += static_cast<char16_t>(low | high << 8);
    }
    const OvBinBuffer enciphered = binBufferCompressEncrypt(bytesOf(bytes), key);
    const OvString text = OvString::fromUnits(units);
    EXPECT_EQ(textDecryptDecompress(enciphered, key), text);
    EXPECT_EQ(stringDecryptDecompress(OvString::fromBinBuffer(enciphered), key), text);
}

TEST(OvCompressEncrypt, DamagedOrForeignTextsAreRefused) {
    const OvString hex = stringCompressEncrypt(OvString(u"a text of some length, repeated, "
                                                        u"a text of some length, repeated"),
                                               key);
    OvString flipped = hex;
    flipped.unitSet(hex.length() - 1, hex[hex.length() - 1] == u'0' ? u'1' : u'0');

    struct Case {
        const char* what;
        OvString text;
        OvString key;
    } cases[] = {
        {"one digit", OvString(u"A"), key},
        {"odd length", hex.substr(0, hex.length() - 1), key},
        {"not hexadecimal", OvString(u"0G") + hex.substr(2), key},
        {"wrong key", hex, otherKey},
        {"last block changed", flipped, key},
        {"last block missing", hex.substr(0, hex.length() - 16), key},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(stringDecryptDecompress(c.text, c.key), OvException);
    }
}

} // namespace
