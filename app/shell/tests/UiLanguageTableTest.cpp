// The native names that caption the language menu: looked up by English name, and by the
// locale of a catalogue through the catalogues' own language table, as the menu does.

#include "app/shell/uiLanguageTable.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/gui/OvStringI18n.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct NameCase {
    const char* name;
    const char16_t* asked;
    const char16_t* answer;
};

void PrintTo(const NameCase& each, std::ostream* out) {
    *out << OvString::toUtf8(each.asked) << " -> " << OvString::toUtf8(each.answer);
}

class NativeLanguageName : public ::testing::TestWithParam<NameCase> {};

TEST_P(NativeLanguageName, ByEnglishName) {
    EXPECT_EQ(nativeLanguageNameGet(GetParam().asked), OvString(GetParam().answer));
}

// Precomposed forms: "ç" and the Hangul syllables are one unit each.
INSTANTIATE_TEST_SUITE_P(Table, NativeLanguageName,
                         ::testing::Values(NameCase{"Russian", u"Russian", u"Русский"},
                                           NameCase{"Japanese", u"Japanese", u"日本語"},
                                           NameCase{"English", u"English", u"English"},
                                           NameCase{"French", u"French", u"Fran\u00E7ais"},
                                           NameCase{"Korean", u"Korean", u"\uD55C\uAD6D\uC5B4"},
                                           NameCase{"LowerCase", u"russian", u"empty"},
                                           NameCase{"UpperCase", u"RUSSIAN", u"empty"},
                                           NameCase{"TrailingBlank", u"Russian ", u"empty"},
                                           NameCase{"Shortened", u"Russ", u"empty"},
                                           NameCase{"Spanish", u"Spanish", u"empty"},
                                           NameCase{"Unknown", u"Unknown", u"empty"},
                                           NameCase{"Digit", u"0", u"empty"},
                                           NameCase{"Empty", u"", u"empty"},
                                           NameCase{"NativeName", u"Русский", u"empty"}),
                         ovCaseName<NameCase>);

// What the menu captions a catalogue's item with: the English name comes from the catalogues'
// language table, so both tables must spell every offered language alike.
class CatalogueLocaleCaption : public ::testing::TestWithParam<NameCase> {};

TEST_P(CatalogueLocaleCaption, ThroughTheCataloguesLanguageName) {
    const OvString englishName = OvStringI18n::languageNameGet(GetParam().asked);
    EXPECT_EQ(nativeLanguageNameGet(englishName), OvString(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(Menu, CatalogueLocaleCaption,
                         ::testing::Values(NameCase{"en_GB", u"en_GB", u"English"},
                                           NameCase{"ru_RU", u"ru_RU", u"Русский"},
                                           NameCase{"de_DE", u"de_DE", u"Deutsch"},
                                           NameCase{"ja_JP", u"ja_JP", u"日本語"},
                                           NameCase{"fr_FR", u"fr_FR", u"Français"},
                                           NameCase{"ko_KR", u"ko_KR", u"한국어"},
                                           NameCase{"es_ES", u"es_ES", u"empty"},
                                           NameCase{"xx_XX", u"xx_XX", u"empty"}),
                         ovCaseName<NameCase>);

} // namespace
