// The native names that caption the language menu: looked up by English name, and by the
// locale of a catalogue through the catalogues' own language table, as the menu does.

#include "app/shell/uiLanguageTable.h"
#include "framework/gui/OvStringI18n.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct NameCase {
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
INSTANTIATE_TEST_SUITE_P(
    Table, NativeLanguageName,
    ::testing::Values(NameCase{u"Russian", u"Русский"}, NameCase{u"Japanese", u"日本語"},
                      NameCase{u"English", u"English"}, NameCase{u"French", u"Fran\u00E7ais"},
                      NameCase{u"Korean", u"\uD55C\uAD6D\uC5B4"}, NameCase{u"russian", u"empty"},
                      NameCase{u"RUSSIAN", u"empty"}, NameCase{u"Russian ", u"empty"},
                      NameCase{u"Russ", u"empty"}, NameCase{u"Spanish", u"empty"},
                      NameCase{u"Unknown", u"empty"}, NameCase{u"0", u"empty"},
                      NameCase{u"", u"empty"}, NameCase{u"Русский", u"empty"}));

// What the menu captions a catalogue's item with: the English name comes from the catalogues'
// language table, so both tables must spell every offered language alike.
class CatalogueLocaleCaption : public ::testing::TestWithParam<NameCase> {};

TEST_P(CatalogueLocaleCaption, ThroughTheCataloguesLanguageName) {
    const OvString englishName = OvStringI18n::languageNameGet(GetParam().asked);
    EXPECT_EQ(nativeLanguageNameGet(englishName), OvString(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, CatalogueLocaleCaption,
    ::testing::Values(NameCase{u"en_GB", u"English"}, NameCase{u"ru_RU", u"Русский"},
                      NameCase{u"de_DE", u"Deutsch"}, NameCase{u"ja_JP", u"日本語"},
                      NameCase{u"fr_FR", u"Français"}, NameCase{u"ko_KR", u"한국어"},
                      NameCase{u"es_ES", u"empty"}, NameCase{u"xx_XX", u"empty"}));

} // namespace
