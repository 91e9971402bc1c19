#include "framework/gui/OvLocaleEnumerator.h"

#include "framework/core/OvRegEx.h"
#include "framework/gui/OvLocaleTranslationsEnumerator.h"
#include "framework/gui/tests/OvGuiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <utility>

namespace {

// The patterns that the catalogue set walks its folders with.
const char16_t* const localePattern = u"^[^\\.]+\\.([a-z]{2,3}(?:[_-][A-Z]{2})?)\\.mo$";
const char16_t* const domainPattern = u"^([^\\.]+)\\.[a-z]{2,3}(?:[_-][A-Z]{2})?\\.mo$";

// A folder of empty files and sub-folders with the given names.
class CatalogueFolder : public TempFolder {
public:
    explicit CatalogueFolder(std::initializer_list<const char*> files,
                             std::initializer_list<const char*> folders = {}) {
        for (const char* name : files) {
            fileWrite(name, OvBinBuffer());
        }
        for (const char* name : folders) {
            std::filesystem::create_directory(path() / name);
        }
    }
};

OvStringArray localesListed(const OvString& folder, OvStringArray locales = {}) {
    OvRegEx pattern(localePattern, 0);
    OvLocaleEnumerator(folder, &pattern, &locales).execute(0);
    return locales;
}

using FileList = std::vector<std::pair<OvString, OvString>>;

FileList filesMapped(std::initializer_list<OvString> folders, const OvString& locale) {
    OvRegEx pattern(domainPattern, 0);
    OvDomainMap<OvString> files;
    for (const OvString& folder : folders) {
        OvLocaleTranslationsEnumerator(folder, locale, &pattern, &files).execute(0);
    }
    return FileList(files.begin(), files.end());
}

TEST(OvLocaleEnumerator, ListsEachLocaleOnceInFileNameOrder) {
    const CatalogueFolder folder(
        {"main.ru_RU.mo", "main.ru.mo", "main.en_GB.mo", "help.ru_RU.mo", "about.de.mo"});
    EXPECT_EQ(localesListed(folder.text()), ovTexts({u"de", u"ru_RU", u"en_GB", u"ru"}));
}

TEST(OvLocaleEnumerator, KeepsWhatTheListHeldBefore) {
    const CatalogueFolder folder({"main.ru_RU.mo", "main.en_GB.mo"});
    EXPECT_EQ(localesListed(folder.text(), ovTexts({u"en_GB", u"de"})),
              ovTexts({u"en_GB", u"de", u"ru_RU"}));
}

TEST(OvLocaleEnumerator, TheNamePatternDecidesWhatCounts) {
    const CatalogueFolder folder({"a.b.c.mo", "main.RU_ru.mo", "main.ru_RU.MO", "main.ru_Ru.mo",
                                  "main.ru-RU.mo", "main.fil_PH.mo", "main.ru.mo", "notes.txt"},
                                 {"dir.de_DE.mo"});
    EXPECT_EQ(localesListed(folder.text()), ovTexts({u"fil_PH", u"ru-RU", u"ru"}));
}

TEST(OvLocaleEnumerator, MissingFolderLeavesTheListAlone) {
    const TempFolder parent;
    EXPECT_EQ(localesListed(pathText(parent.path() / "missing"), ovTexts({u"en_GB"})),
              ovTexts({u"en_GB"}));
}

TEST(OvLocaleTranslationsEnumerator, MapsEachDomainOfTheLocaleToItsFile) {
    const CatalogueFolder folder(
        {"main.ru_RU.mo", "main.en_GB.mo", "help.ru_RU.mo", "main.ru.mo", "x.y.ru_RU.mo"},
        {"dir.ru_RU.mo"});
    EXPECT_EQ(filesMapped({folder.text()}, u"ru_RU"),
              (FileList{{u"help", folder.prefix() + u"help.ru_RU.mo"},
                        {u"main", folder.prefix() + u"main.ru_RU.mo"}}));
    EXPECT_EQ(filesMapped({folder.text()}, u"ru"),
              (FileList{{u"main", folder.prefix() + u"main.ru.mo"}}));
}

TEST(OvLocaleTranslationsEnumerator, FirstFolderWalkedKeepsTheDomain) {
    const CatalogueFolder first({"main.ru_RU.mo"});
    const CatalogueFolder second({"main.ru_RU.mo", "help.ru_RU.mo"});
    EXPECT_EQ(filesMapped({first.text(), second.text()}, u"ru_RU"),
              (FileList{{u"help", second.prefix() + u"help.ru_RU.mo"},
                        {u"main", first.prefix() + u"main.ru_RU.mo"}}));
}

TEST(OvLocaleTranslationsEnumerator, MissingFolderMapsNothing) {
    const TempFolder parent;
    EXPECT_TRUE(filesMapped({pathText(parent.path() / "missing")}, u"ru_RU").empty());
}

} // namespace
