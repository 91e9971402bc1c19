#include "framework/gui/OvStringI18n.h"

#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct LocaleCase {
    const char16_t* locale;
    const char16_t* code;
    std::int32_t index;
    const char16_t* name;
};

TEST(OvStringI18nLanguage, LocaleGivesItsLanguageCodeRowAndEnglishName) {
    const LocaleCase cases[] = {
        {u"en_GB", u"en", 39, u"English"},
        {u"ru_RU", u"ru", 129, u"Russian"},
        {u"ru-RU", u"ru", 129, u"Russian"},
        {u"pt_BR", u"pt", 124, u"Portuguese"},
        {u"de", u"de", 50, u"German"},
        {u"ja_JP", u"ja", 70, u"Japanese"},
        // Only the language part matches when the region is not two capitals.
        {u"sr_Latn", u"sr", 136, u"Serbian"},
        {u"fil_PH", u"fil", -1, u"Unknown"},
        // Languages without a row.
        {u"zu_ZA", u"zu", -1, u"Unknown"},
        {u"cu", u"cu", -1, u"Unknown"},
        {u"dz", u"dz", -1, u"Unknown"},
        {u"ie", u"ie", -1, u"Unknown"},
        {u"lu", u"lu", -1, u"Unknown"},
        {u"sn", u"sn", -1, u"Unknown"},
        // No run of two lower-case letters.
        {u"", u"", -1, u"Unknown"},
        {u"C", u"", -1, u"Unknown"},
        {u"EN_GB", u"", -1, u"Unknown"},
        // The search is not anchored and takes three letters where it can.
        {u"English", u"ngl", -1, u"Unknown"},
        {u"main.ru_RU.mo", u"mai", -1, u"Unknown"},
    };
    for (const LocaleCase& locale : cases) {
        EXPECT_EQ(OvStringI18n::languageCodeGet(locale.locale), OvString(locale.code))
            << ovTestText(locale.locale);
        EXPECT_EQ(OvStringI18n::languageIndexGet(locale.locale), locale.index)
            << ovTestText(locale.locale);
        EXPECT_EQ(OvStringI18n::languageNameGet(locale.locale), OvString(locale.name))
            << ovTestText(locale.locale);
    }
}

} // namespace
