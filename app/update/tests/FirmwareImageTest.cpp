// Firmware image keys and decipherment: round trips under the derived keys, the refused image
// types, failures that must give the empty text without an exception, the shapes of the keys
// and the key pieces as settings.

#include "app/update/firmwareImage.h"
#include "app/data/files/stringCipher.h"
#include "app/update/firmwareKeys.h"
#include "app/update/tests/FirmwareTestImages.h"
#include "framework/core/Exception.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

// The text the running sum was taken over: each unit less the one before it.
std::u16string unitsBeforeSum(const OvString& key) {
    std::u16string units(key.view());
    for (std::size_t k = units.size(); k-- > 1;) {
        units[k] = static_cast<char16_t>(units[k] - units[k - 1]);
    }
    return units;
}

OvString lowerCased(const OvString& hex) {
    std::u16string units(hex.view());
    for (char16_t& unit : units) {
        if (unit >= u'A' && unit <= u'F') {
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        }
    }
    return OvString::fromUnits(units);
}

class FirmwareImageTest : public ::testing::Test {
protected:
    void TearDown() override { firmwareKeys::reset(); }
};

struct roundTripCase {
    const char* name;
    const char16_t* model;
    const char16_t* version;
    std::uint32_t type;
};

class FirmwareImageRoundTripTest : public ::testing::TestWithParam<roundTripCase> {};

TEST_P(FirmwareImageRoundTripTest, AnImageEncipheredUnderItsKeyDeciphersBack) {
    const roundTripCase& c = GetParam();
    const OvString image = testImageFor(c.model, c.version, c.type);
    EXPECT_EQ(firmwareImageDecipher(image, c.model, c.version, c.type), testFirmware);
    EXPECT_EQ(firmwareImageDecipher(lowerCased(image), c.model, c.version, c.type), testFirmware)
        << "lower-case digits";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FirmwareImageRoundTripTest,
    ::testing::Values(roundTripCase{"Px420Type2", u"PX420", u"2.1", 2},
                      roundTripCase{"TelmoOneType1", u"TelmoOne", u"1.7", 1},
                      roundTripCase{"TelmoOneType2", u"TelmoOne", u"3.0.12", 2},
                      roundTripCase{"ShortType2", u"A", u"1", 2},
                      roundTripCase{"LongVersionType2", u"PX420", u"10.20.30.40-beta.7", 2},
                      roundTripCase{"Type1ThreeCharacterName", u"PXA", u"1.0", 1}),
    [](const ::testing::TestParamInfo<roundTripCase>& info) { return info.param.name; });

TEST_F(FirmwareImageTest, ImageTypesOtherThanOneAndTwoAreRefusedBeforeAnyKey) {
    // Enciphered under the very key that such types derive: only the type check refuses it.
    for (const std::uint32_t type : {0u, 3u, 0xFFFFFFFFu}) {
        const OvString image = testImageFor(u"TelmoOne", u"1.7", type);
        EXPECT_EQ(firmwareImageDecipher(image, u"TelmoOne", u"1.7", type), OvString())
            << "type " << type;
    }
    EXPECT_EQ(firmwareImageDecipher(OvString(), u"TelmoOne", u"1.7", 2), OvString());
}

struct failureCase {
    const char* name;
    std::function<OvString(const OvString&)> spoil;
    const char16_t* version;
};

class FirmwareImageFailureTest : public ::testing::TestWithParam<failureCase> {};

TEST_P(FirmwareImageFailureTest, GivesTheEmptyTextAndRaisesNothing) {
    const OvString image = GetParam().spoil(testImageFor(u"PX420", u"2.1", 2));
    OvString plain = u"untouched";
    EXPECT_NO_THROW(plain = firmwareImageDecipher(image, u"PX420", GetParam().version, 2));
    EXPECT_EQ(plain, OvString());
}

OvString withUnit(const OvString& text, std::uint32_t index, char16_t unit) {
    std::u16string units(text.view());
    units[index] = unit;
    return OvString::fromUnits(units);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, FirmwareImageFailureTest,
    ::testing::Values(
        failureCase{"KeyOfAnotherVersion", [](const OvString& image) { return image; }, u"2.2"},
        failureCase{"NotAHexDigit", [](const OvString& image) { return withUnit(image, 5, u'G'); },
                    u"2.1"},
        failureCase{"UnitBeyondAscii",
                    [](const OvString& image) { return withUnit(image, 0, u'\u0661'); }, u"2.1"},
        failureCase{"OddNumberOfDigits",
                    [](const OvString& image) { return image.substr(0, image.length() - 1); },
                    u"2.1"},
        failureCase{"CutInsideABlock",
                    [](const OvString& image) { return image.substr(0, image.length() - 2); },
                    u"2.1"},
        failureCase{"CutByAWholeBlock",
                    [](const OvString& image) { return image.substr(0, image.length() - 16); },
                    u"2.1"},
        failureCase{"ADigitChangedInside",
                    [](const OvString& image) {
                        const std::uint32_t middle = image.length() / 2;
                        return withUnit(image, middle, image[middle] == u'0' ? u'1' : u'0');
                    },
                    u"2.1"},
        failureCase{"OneBlockOfNothing",
                    [](const OvString&) { return OvString(u"0000000000000000"); }, u"2.1"}),
    [](const ::testing::TestParamInfo<failureCase>& info) { return info.param.name; });

TEST_F(FirmwareImageTest, TypeTwoKeysOfTheShortestInputsAreFilledToThirtyThreeUnits) {
    const firmwareKeys::Keys keys = firmwareKeys::get();
    const OvString key = firmwareKeyDerive(u"A", u"1", 2);
    ASSERT_EQ(key.length(), 33u);
    const std::u16string built = unitsBeforeSum(key);
    EXPECT_EQ(built[0], u'A' << 8 | u'1');
    EXPECT_EQ(built[1], u'1');
    EXPECT_EQ(built[17], keys.type2ClosingPiece[0]);
    for (std::size_t i = 0; i < 33 - 18; ++i) {
        EXPECT_EQ(built[18 + i], static_cast<char16_t>(built[i] + i * keys.type2FillStep))
            << "fill unit " << i;
    }
}

TEST_F(FirmwareImageTest, ATypeTwoKeyBuiltLongerThanThirtyThreeUnitsIsNeitherFilledNorCut) {
    const OvString key = firmwareKeyDerive(u"TelmoOne", u"1.2.3.4.5.6.7.89", 2);
    ASSERT_EQ(key.length(), 40u);
    EXPECT_EQ(unitsBeforeSum(key).back(), firmwareKeys::get().type2ClosingPiece[0]);
}

TEST_F(FirmwareImageTest, TheTypeTwoRunningSumWrapsAndKeepsAZeroUnit) {
    // The first unit is 0xFF31; the version's first unit 0xCF takes the sum to 0x10000.
    const OvString name = u"ab\u00FF";
    const OvString version = u"\u00CF1";
    const OvString key = firmwareKeyDerive(name, version, 2);
    ASSERT_EQ(key.length(), 33u);
    EXPECT_EQ(key[0], 0xFF31);
    EXPECT_EQ(key[1], 0);
    EXPECT_EQ(static_cast<char16_t>(key[2] - key[1]), u'1');
    const OvString image = stringCipher(key).encrypt(testFirmware, false);
    EXPECT_EQ(firmwareImageDecipher(image, name, version, 2), testFirmware);
}

TEST_F(FirmwareImageTest, TypeOneKeysIgnoreTheVersionAndTypeTwoKeysDoNot) {
    EXPECT_EQ(firmwareKeyDerive(u"TelmoOne", u"1.7", 1), firmwareKeyDerive(u"TelmoOne", u"2.0", 1));
    EXPECT_EQ(firmwareKeyDerive(u"TelmoOne", u"1.7", 1).length(), 29u + 8u);
    EXPECT_NE(firmwareKeyDerive(u"TelmoOne", u"1.7", 2), firmwareKeyDerive(u"TelmoOne", u"2.0", 2));
    const OvString image = testImageFor(u"TelmoOne", u"1.7", 1);
    EXPECT_EQ(firmwareImageDecipher(image, u"TelmoOne", u"9.9", 1), testFirmware);
}

TEST_F(FirmwareImageTest, ATypeOneKeyOfANameUnderThreeCharactersIsRefusedByTheCipher) {
    EXPECT_EQ(firmwareKeyDerive(u"PX", u"1.0", 1).length(), 31u);
    const OvString image = testImageFor(u"PXA", u"1.0", 1);
    OvString plain = u"untouched";
    EXPECT_NO_THROW(plain = firmwareImageDecipher(image, u"PX", u"1.0", 1));
    EXPECT_EQ(plain, OvString());
}

TEST_F(FirmwareImageTest, MissingInputsAndOtherTypesGiveTheFallbackKeys) {
    const firmwareKeys::Keys keys = firmwareKeys::get();
    EXPECT_EQ(keys.fallbackMissingInputs.length(), 46u);
    EXPECT_EQ(keys.fallbackOtherType.length(), 37u);
    EXPECT_EQ(firmwareKeyDerive(OvString(), u"1.0", 2), keys.fallbackMissingInputs);
    EXPECT_EQ(firmwareKeyDerive(u"PX420", OvString(), 1), keys.fallbackMissingInputs);
    EXPECT_EQ(firmwareKeyDerive(OvString(), OvString(), 3), keys.fallbackMissingInputs);
    EXPECT_EQ(firmwareKeyDerive(u"PX420", u"1.0", 0), keys.fallbackOtherType);
    EXPECT_EQ(firmwareKeyDerive(u"PX420", u"1.0", 3), keys.fallbackOtherType);
}

firmwareKeys::Keys otherPieces() {
    firmwareKeys::Keys keys = firmwareKeys::get();
    keys.type2FirstTag = u"[ab]";
    keys.type2ControlUnit = 0x02;
    keys.type2FillStep = 3;
    keys.modelWordTelmoOne = u"PocketDm";
    return keys;
}

TEST_F(FirmwareImageTest, ImagesOfOtherPiecesDecipherOnceThosePiecesAreSet) {
    const OvString defaultKey = firmwareKeyDerive(u"TelmoOne", u"1.7", 2);
    firmwareKeys::set(otherPieces());
    const OvString image = testImageFor(u"TelmoOne", u"1.7", 2);
    EXPECT_EQ(firmwareKeys::get().modelWordTelmoOne, OvString(u"PocketDm"));
    firmwareKeys::reset();
    EXPECT_EQ(firmwareKeyDerive(u"TelmoOne", u"1.7", 2), defaultKey);
    EXPECT_EQ(firmwareImageDecipher(image, u"TelmoOne", u"1.7", 2), OvString());
    firmwareKeys::set(otherPieces());
    EXPECT_EQ(firmwareImageDecipher(image, u"TelmoOne", u"1.7", 2), testFirmware);
}

struct malformedCase {
    const char* name;
    std::function<void(firmwareKeys::Keys&)> spoil;
};

class FirmwareKeysMalformedTest : public ::testing::TestWithParam<malformedCase> {
protected:
    void TearDown() override { firmwareKeys::reset(); }
};

TEST_P(FirmwareKeysMalformedTest, IsRefusedAndChangesNothing) {
    firmwareKeys::Keys keys = otherPieces();
    GetParam().spoil(keys);
    const OvString before = firmwareKeyDerive(u"TelmoOne", u"1.7", 2);
    try {
        firmwareKeys::set(keys);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(ovTestText(e.Message()),
                  "Firmware key pieces do not have their lengths and forms");
    }
    EXPECT_EQ(firmwareKeyDerive(u"TelmoOne", u"1.7", 2), before);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, FirmwareKeysMalformedTest,
    ::testing::Values(
        malformedCase{"FallbackOneShort",
                      [](firmwareKeys::Keys& k) {
                          k.fallbackMissingInputs = k.fallbackMissingInputs.substr(1);
                      }},
        malformedCase{"FallbackWithABlank",
                      [](firmwareKeys::Keys& k) {
                          k.fallbackOtherType = OvString(u" ") + k.fallbackOtherType.substr(1);
                      }},
        malformedCase{"TailOneLong", [](firmwareKeys::Keys& k) { k.type1Tail += u"x"; }},
        malformedCase{"TagNotAscii", [](firmwareKeys::Keys& k) { k.type2ThirdTag = u"v2\u00E9"; }},
        malformedCase{"ControlUnitPrintable",
                      [](firmwareKeys::Keys& k) { k.type2ControlUnit = u' '; }},
        malformedCase{"NoFillStep", [](firmwareKeys::Keys& k) { k.type2FillStep = 0; }},
        malformedCase{"TelmoOneWordWithADigit",
                      [](firmwareKeys::Keys& k) { k.modelWordTelmoOne = u"Telmo1ne"; }},
        malformedCase{"Px420WordOfFour",
                      [](firmwareKeys::Keys& k) { k.modelWordPx420 = u"PX42"; }}),
    [](const ::testing::TestParamInfo<malformedCase>& info) { return info.param.name; });

} // namespace
