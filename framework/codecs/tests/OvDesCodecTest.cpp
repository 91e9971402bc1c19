// The DES codec: key derivation from the key text, the enciphered layout, and decoding of
// short, damaged and foreign input.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvDesCodec.h"
#include "framework/codecs/OvDesDerivationKeys.h"
#include "framework/codecs/OvKeyDefaults.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using codecstest::bytesOf;
using codecstest::hexBytes;
using codecstest::hexOf;

const OvString key32(u"0123456789abcdef0123456789abcdef");

OvBinBuffer encoded(const OvString& key, const OvBinBuffer& plain) {
    OvBinBuffer out;
    OvDesCodec(key).process(plain, out, true);
    return out;
}

OvBinBuffer decoded(const OvString& key, const OvBinBuffer& enciphered) {
    OvBinBuffer out;
    OvDesCodec(key).process(enciphered, out, false);
    return out;
}

OvBinBuffer slice(const OvBinBuffer& bytes, std::uint32_t from, std::uint32_t count) {
    return OvBinBuffer(bytes.data() + from, count);
}

OvString repeated(char16_t unit, std::uint32_t count) {
    return OvString::fromUnits(std::u16string(count, unit));
}

class OvDesCodecTest : public ::testing::Test {
protected:
    void TearDown() override { OvDesDerivationKeys::reset(); }
};

TEST_F(OvDesCodecTest, KeyTextNeedsThirtyTwoUtf8Bytes) {
    struct Case {
        OvString key;
        bool accepted;
    } cases[] = {
        {OvString(), false},
        {repeated(u'k', 31), false},
        {repeated(u'k', 32), true},
        {repeated(u'\u00E9', 16), true}, // two UTF-8 bytes each
        {repeated(u'\u00E9', 15) + u"k", false},
        {repeated(u'\u20AC', 11), true}, // three UTF-8 bytes each: 33
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.key));
        if (c.accepted) {
            EXPECT_NO_THROW(OvDesCodec codec(c.key));
        } else {
            EXPECT_EQ(ovThrownMessage([&] { OvDesCodec codec(c.key); }),
                      OvString(u"Codec key is too short"));
        }
    }
}

// A pinned answer: texts that this program wrote must keep reading back.
TEST_F(OvDesCodecTest, DefaultKeysGiveThePinnedLayout) {
    EXPECT_EQ(hexOf(encoded(key32, bytesOf("Telmovia"))), "F38D7EED959646BEECD59CD42058C9BB");
}

TEST_F(OvDesCodecTest, LayoutSizesAndRoundTrip) {
    struct Case {
        std::uint32_t plain;
        std::uint32_t enciphered;
    } cases[] = {{0, 8}, {1, 8}, {4, 8}, {5, 16}, {12, 16}, {13, 24}, {1000, 1008}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        OvBinBuffer plain(c.plain);
        for (std::uint32_t i = 0; i < c.plain; ++i) {
            plain[i] = static_cast<ovU8>(i * 7 + 3);
        }
        const OvBinBuffer enciphered = encoded(key32, plain);
        EXPECT_EQ(enciphered.length(), c.enciphered);
        EXPECT_EQ(decoded(key32, enciphered), plain);
    }
}

TEST_F(OvDesCodecTest, OnlyTheFirstThirtyTwoKeyBytesCount) {
    const OvBinBuffer plain = bytesOf("the same plain text");
    const OvBinBuffer reference = encoded(key32, plain);
    EXPECT_EQ(encoded(key32 + u"and a tail", plain), reference);
    EXPECT_NE(encoded(OvString(u"0123456789abcdef0123456789abcdeF"), plain), reference);

    // A zero byte and everything after it add nothing.
    const OvString zero = OvString::fromUnits(std::u16string(1, u'\0'));
    const OvString stopped = OvString(u"abc") + zero + repeated(u'x', 28);
    EXPECT_EQ(encoded(stopped, plain),
              encoded(OvString(u"abc") + zero + repeated(u'y', 40), plain));
    EXPECT_NE(encoded(stopped, plain), encoded(OvString(u"abc") + repeated(u'x', 29), plain));
}

TEST_F(OvDesCodecTest, EqualBlocksEncipherAlike) {
    // Plain bytes 4 to 11 and 12 to 19 fill the second and third blocks of the layout.
    const OvBinBuffer enciphered = encoded(key32, bytesOf("headABCDEFGHABCDEFGH"));
    ASSERT_EQ(enciphered.length(), 24u);
    EXPECT_EQ(slice(enciphered, 8, 8), slice(enciphered, 16, 8));
    EXPECT_NE(slice(enciphered, 0, 8), slice(enciphered, 8, 8));
}

TEST_F(OvDesCodecTest, DecodingEmptyAndShortInput) {
    EXPECT_EQ(decoded(key32, OvBinBuffer()).length(), 0u);

    // A short last block is zero-filled before it is deciphered.
    const OvBinBuffer plain = bytesOf("zero fill");
    OvBinBuffer shortTail = encoded(key32, plain);
    shortTail.append(3, reinterpret_cast<const ovU8*>("xyz"));
    OvBinBuffer filledTail = shortTail;
    filledTail.resize(shortTail.length() + 5);
    EXPECT_EQ(decoded(key32, shortTail), plain);
    EXPECT_EQ(decoded(key32, filledTail), plain);
}

// Blocks stand alone, so cipher blocks from inside a layout form a layout of their own whose
// stored length is whatever the plain bytes put there.
TEST_F(OvDesCodecTest, StoredLengthMustFitTheDecipheredBytes) {
    struct Case {
        const char16_t* storedLengthHex;
        std::uint32_t expectedLength; // ovNpos: refused
    } cases[] = {
        {u"00000000", 0},      {u"01000000", 1},      {u"0C000000", 12},
        {u"0D000000", ovNpos}, {u"FFFFFFFF", ovNpos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.storedLengthHex));
        OvBinBuffer plain = hexBytes(u"00000000");
        plain.append(hexBytes(c.storedLengthHex));
        plain.append(bytesOf("0123456789AB"));
        const OvBinBuffer inner = slice(encoded(key32, plain), 8, 16);
        if (c.expectedLength == ovNpos) {
            EXPECT_EQ(ovThrownMessage([&] { decoded(key32, inner); }),
                      OvString(u"Invalid decoded block length encountered"));
        } else {
            EXPECT_EQ(decoded(key32, inner), slice(bytesOf("0123456789AB"), 0, c.expectedLength));
        }
    }
}

TEST_F(OvDesCodecTest, AnotherKeyFailsOnTheStoredLength) {
    const OvBinBuffer enciphered = encoded(key32, bytesOf("a text under one key"));
    EXPECT_EQ(ovThrownMessage([&] { decoded(repeated(u'z', 32), enciphered); }),
              OvString(u"Invalid decoded block length encountered"));
}

TEST_F(OvDesCodecTest, DerivationKeysCanBeReplaced) {
    const OvBinBuffer plain = bytesOf("derivation");
    const OvBinBuffer withDefaults = encoded(key32, plain);

    OvDesDerivationKeys::set({0x01, 0x02, 0x03, 0xFFFFFFFFFFFFFF});
    const OvBinBuffer withOthers = encoded(key32, plain);
    EXPECT_NE(withOthers, withDefaults);
    EXPECT_EQ(decoded(key32, withOthers), plain);

    OvDesDerivationKeys::reset();
    EXPECT_EQ(encoded(key32, plain), withDefaults);
    EXPECT_EQ(OvDesDerivationKeys::get(), OvKeyDefaults::desDerivationKeys);
}

TEST_F(OvDesCodecTest, InvalidDerivationKeysAreRefused) {
    const OvDesDerivationKeys::Keys invalid[] = {
        {1, 2, 3, std::uint64_t{1} << 56},
        {1, 2, 3, 1},
        {0, 0, 0, 0},
    };
    for (const OvDesDerivationKeys::Keys& keys : invalid) {
        EXPECT_EQ(ovThrownMessage([&] { OvDesDerivationKeys::set(keys); }),
                  OvString(u"DES derivation keys must be four distinct 56-bit values"));
        EXPECT_EQ(OvDesDerivationKeys::get(), OvKeyDefaults::desDerivationKeys);
    }
}

} // namespace
