// The string cipher: keys, empty texts, round trips, the cipher text's form and the checksum.

#include "app/data/files/stringCipher.h"
#include "framework/core/Exception.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

const OvString key32 = u"0123456789abcdefghijklmnopqrstuv";

std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return ovTestText(e.Message());
    }
    return "nothing thrown";
}

TEST(StringCipherTest, KeysShorterThan32CharactersAreRefused) {
    EXPECT_EQ(messageOf([] { stringCipher(key32.substr(0, 31)); }), "Key is too short");
    EXPECT_EQ(messageOf([] { stringCipher{key32}; }), "nothing thrown");
}

TEST(StringCipherTest, EmptyTextsStayEmptyWithAndWithoutChecksum) {
    const stringCipher cipher(key32);
    for (const bool withChecksum : {false, true}) {
        EXPECT_EQ(cipher.encrypt(OvString(), withChecksum), OvString());
        EXPECT_EQ(cipher.decrypt(OvString(), withChecksum), OvString());
    }
}

struct RoundTripCase {
    const char* name;
    const char16_t* text;
};

class StringCipherRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(StringCipherRoundTripTest, DecipheringGivesTheTextBack) {
    const stringCipher cipher(key32);
    const OvString text = GetParam().text;
    for (const bool withChecksum : {false, true}) {
        const OvString hex = cipher.encrypt(text, withChecksum);
        EXPECT_EQ(hex.length() % 16, withChecksum ? 8u : 0u);
        for (const char16_t unit : hex.view()) {
            EXPECT_TRUE((unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F'));
        }
        EXPECT_EQ(cipher.decrypt(hex, withChecksum), text);
    }
}

const RoundTripCase roundTripCases[] = {
    {"OneCharacter", u"x"},
    {"Latin", u"Version=1.0\nDevice=PX420\n"},
    {"Cyrillic", u"Радон; влажность"},
    {"SurrogatePair", u"\U0001F600 and more"},
};

INSTANTIATE_TEST_SUITE_P(Table, StringCipherRoundTripTest, ::testing::ValuesIn(roundTripCases),
                         uitest::caseName<RoundTripCase>);

TEST(StringCipherTest, OnlyTheKeysFirst32CharactersCount) {
    const OvString text = u"same text";
    EXPECT_EQ(stringCipher(key32).encrypt(text, false), stringCipher(key32).encrypt(text, false));
    EXPECT_EQ(stringCipher(key32 + u"A").encrypt(text, false),
              stringCipher(key32 + u"B").encrypt(text, false));
    EXPECT_NE(stringCipher(u"X" + key32.substr(1)).encrypt(text, false),
              stringCipher(key32).encrypt(text, false));
}

TEST(StringCipherTest, LowerCaseDigitsDecipherAlike) {
    const stringCipher cipher(key32);
    std::u16string lower = cipher.encrypt(u"text", false).units();
    for (char16_t& unit : lower) {
        unit = unit >= u'A' && unit <= u'F' ? static_cast<char16_t>(unit + 32) : unit;
    }
    EXPECT_EQ(cipher.decrypt(OvString(lower), false), OvString(u"text"));
}

TEST(StringCipherTest, ChecksumOfABIs3F5C323C) {
    const stringCipher cipher(key32);
    // The right suffix lets "AB" through to the codec, which refuses it; a wrong one stops it
    // first.
    EXPECT_THROW(cipher.decrypt(u"AB3F5C323C", true), Exception);
    EXPECT_THROW(cipher.decrypt(u"AB3f5c323c", true), Exception);
    EXPECT_EQ(cipher.decrypt(u"AB3F5C323D", true), OvString());
}

TEST(StringCipherTest, ChecksumTextsOf8CharactersOrLessAreRefused) {
    const stringCipher cipher(key32);
    EXPECT_EQ(messageOf([&] { cipher.decrypt(u"3F5C323C", true); }), "Invalid data length");
    EXPECT_EQ(messageOf([&] { cipher.decrypt(u"A", true); }), "Invalid data length");
}

TEST(StringCipherTest, AnyChangeOfTheCipherPartOrTheSuffixValueFailsTheChecksum) {
    const stringCipher cipher(key32);
    const OvString hex = cipher.encrypt(u"guarded", true);
    for (const std::uint32_t position :
         {0u, hex.length() / 2, hex.length() - 9, hex.length() - 1}) {
        std::u16string changed = hex.units();
        changed[position] = changed[position] == u'0' ? u'1' : u'0';
        EXPECT_EQ(cipher.decrypt(OvString(changed), true), OvString()) << position;
    }
    std::u16string lowerCipherPart = hex.units();
    const std::size_t letter = lowerCipherPart.find_first_of(u"ABCDEF");
    ASSERT_LT(letter, hex.length() - 8u);
    lowerCipherPart[letter] = static_cast<char16_t>(lowerCipherPart[letter] + 32);
    EXPECT_EQ(cipher.decrypt(OvString(lowerCipherPart), true), OvString());
}

} // namespace
