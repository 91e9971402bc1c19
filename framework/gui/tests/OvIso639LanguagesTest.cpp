#include "framework/gui/OvIso639Languages.h"

#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

OvString codesJoined() {
    OvString codes;
    for (const iso639Language& row : iso639Languages) {
        codes += row.code;
        codes += u' ';
    }
    return codes;
}

TEST(OvIso639Languages, RowsHoldTheCodesInTheirFixedOrder) {
    // Row indexes are stored elsewhere, so the order is part of the contract.
    EXPECT_EQ(codesJoined(),
              OvString(u"ab aa af ak sq am ar an hy as av ae ay az bm ba eu be bn bh bi bs br bg "
                       u"my ca ch ce ny zh cv kw co cr hr cs da dv nl en eo et ee fo fj fi fr ff "
                       u"gl ka de el gn gu ht ha he hz hi ho hu ia id ga ig ik io is it iu ja jv "
                       u"kl kn kr ks kk km ki rw ky kv kg ko ku kj la lb lg li ln lo lt lv gv mk "
                       u"mg ms ml mt mi mr mh mn na nv nb nd ne ng nn no ii nr oc oj om or os pa "
                       u"pi fa pl ps pt qu rm rn ro ru sa sc sd se sm sg sr gd si sk sl so st es "
                       u"su sw ss sv ta te tg th ti bo tk tl tn to tr ts tt tw ty ug uk ur uz ve "
                       u"vi vo wa cy wo fy xh yi yo za "));
}

TEST(OvIso639Languages, EveryRowHasATwoLetterCodeAndBothNames) {
    for (const iso639Language& row : iso639Languages) {
        const OvString code(row.code);
        ASSERT_EQ(code.length(), 2u);
        EXPECT_TRUE(std::all_of(code.view().begin(), code.view().end(), [](char16_t unit) {
            return unit >= u'a' && unit <= u'z';
        })) << ovTestText(code);
        EXPECT_FALSE(OvString(row.englishName).empty()) << ovTestText(code);
        EXPECT_FALSE(OvString(row.nativeName).empty()) << ovTestText(code);
    }
    EXPECT_EQ(OvString(iso639Languages[25].englishName), OvString(u"Catalan; Valencian"));
    EXPECT_EQ(OvString(iso639Languages[129].nativeName), OvString(u"Русский"));
}

struct KnownLanguage {
    std::int32_t index;
    const char16_t* code;
    const char16_t* englishName;
    std::int32_t pluralFormsCount;
};

// The interface languages and every language with a plural-forms count.
constexpr KnownLanguage knownLanguages[] = {
    {23, u"bg", u"Bulgarian", 2},  {34, u"hr", u"Croatian", 3},   {35, u"cs", u"Czech", 3},
    {36, u"da", u"Danish", 2},     {38, u"nl", u"Dutch", 2},      {39, u"en", u"English", 2},
    {40, u"eo", u"Esperanto", 2},  {41, u"et", u"Estonian", 2},   {43, u"fo", u"Faroese", 2},
    {45, u"fi", u"Finnish", 2},    {46, u"fr", u"French", 2},     {50, u"de", u"German", 2},
    {51, u"el", u"Greek", 2},      {56, u"he", u"Hebrew", 2},     {60, u"hu", u"Hungarian", 2},
    {63, u"ga", u"Irish", 3},      {68, u"it", u"Italian", 2},    {70, u"ja", u"Japanese", 0},
    {83, u"ko", u"Korean", 0},     {92, u"lt", u"Lithuanian", 3}, {93, u"lv", u"Latvian", 3},
    {111, u"no", u"Norwegian", 2}, {122, u"pl", u"Polish", 3},    {124, u"pt", u"Portuguese", 2},
    {129, u"ru", u"Russian", 3},   {137, u"gd", u"Gaelic", 3},    {139, u"sk", u"Slovak", 3},
    {140, u"sl", u"Slovene", 4},   {143, u"es", u"Spanish", 2},   {147, u"sv", u"Swedish", 2},
    {158, u"tr", u"Turkish", 2},   {164, u"uk", u"Ukrainian", 3},
};

TEST(OvIso639Languages, KnownLanguagesHaveTheirNamesAndPluralCounts) {
    for (const KnownLanguage& language : knownLanguages) {
        const iso639Language& row = iso639Languages[language.index];
        EXPECT_EQ(OvString(row.code), OvString(language.code)) << language.index;
        EXPECT_EQ(OvString(row.englishName), OvString(language.englishName)) << language.index;
        EXPECT_EQ(iso639PluralFormsCount(language.index), language.pluralFormsCount)
            << language.index;
    }
}

TEST(OvIso639Languages, OtherRowsAndIndexesOutsideTheTableHaveNoPluralCount) {
    std::int32_t counted = 0;
    for (std::int32_t index = 0; index < iso639LanguageCount; ++index) {
        counted += iso639PluralFormsCount(index) != 0;
    }
    // Every counted row is one of the known languages above, all but ja and ko.
    EXPECT_EQ(counted, static_cast<std::int32_t>(std::size(knownLanguages)) - 2);
    for (const std::int32_t index : {-1, 128, iso639LanguageCount, 1000}) {
        EXPECT_EQ(iso639PluralFormsCount(index), 0) << index;
    }
}

} // namespace
