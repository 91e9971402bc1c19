#include "framework/gui/OvStringI18n.h"

#include "framework/gui/tests/MoImageWriter.h"
#include "framework/gui/tests/OvGuiTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// A catalogue folder with Russian catalogues of two domains and a British English one.
class CatalogueSet : public testing::Test {
protected:
    CatalogueSet() {
        folder.catalogueAdd("ru_utf8", "main.ru_RU.mo");
        folder.catalogueAdd("ru_help", "help.ru_RU.mo");
        folder.catalogueAdd("en_gb", "main.en_GB.mo");
    }

    // The start-up order of the translation manager.
    void startUp(const OvStringArray& folders, const OvString& fallback, const OvString& locale) {
        sets.application.translationSearchPathsSet(folders);
        sets.application.defaultLocaleSet(fallback);
        sets.application.localeSet(locale);
    }

    OvString translated(const OvString& source, const OvString& domain = OvString()) {
        return sets.application.translationGet(source, domain);
    }

    TempFolder folder;
    CataloguePair sets;
};

TEST_F(CatalogueSet, BeforeAnyLocaleEveryTextIsItsOwnTranslation) {
    sets.application.translationSearchPathsSet({folder.text()});
    EXPECT_EQ(translated(u"Locale verification"), OvString(u"Locale verification"));
    EXPECT_EQ(sets.application.localeGet(), OvString());
}

TEST_F(CatalogueSet, LookupAsksTheApplicationSetThenTheFallbackThenGivesTheSource) {
    startUp({folder.text()}, u"en_GB", u"ru_RU");
    EXPECT_EQ(translated(u"Locale verification"), OvString(u"Проверка локали"));
    EXPECT_EQ(translated(u"Ready"), OvString(u"Готово, ёжик"));
    EXPECT_EQ(translated(u"Color"), OvString(u"Colour"));
    EXPECT_EQ(translated(u"Nowhere to be found"), OvString(u"Nowhere to be found"));
    EXPECT_EQ(sets.fallback.translationGet(u"Ready"), OvString(u"Ready, old chap"));
    EXPECT_EQ(sets.fallback.translationGet(u"Locale verification"),
              OvString(u"Locale verification"));
}

TEST_F(CatalogueSet, NamedDomainIsAskedFirstThenTheDomainsInOrder) {
    startUp({folder.text()}, u"en_GB", u"ru_RU");
    EXPECT_EQ(translated(u"Open", u"main"), OvString(u"Открытие"));
    EXPECT_EQ(translated(u"Open", u"help"), OvString(u"Открыть справку"));
    // "help" sorts before "main".
    EXPECT_EQ(translated(u"Open"), OvString(u"Открыть справку"));
    EXPECT_EQ(translated(u"Open", u"other"), OvString(u"Открыть справку"));
    // A domain that lacks the text passes on to the others.
    EXPECT_EQ(translated(u"Contents", u"main"), OvString(u"Содержание"));
}

TEST_F(CatalogueSet, ApplicationSetOnTheFallbacksLocaleHoldsNothing) {
    startUp({folder.text()}, u"en_GB", u"ru_RU");
    // Folders take effect at the next change of locale: only a set that loaded now would see
    // the second folder's en_GB catalogue.
    const TempFolder second;
    second.catalogueAdd("ru_help", "main.en_GB.mo");
    sets.application.translationSearchPathsSet({second.text()});
    sets.application.localeSet(u"en_GB");
    EXPECT_EQ(sets.application.localeGet(), OvString(u"en_GB"));
    EXPECT_EQ(translated(u"Contents"), OvString(u"Contents"));
    EXPECT_EQ(translated(u"Color"), OvString(u"Colour"));
}

TEST_F(CatalogueSet, LocaleOfALanguageLoadsItsFirstAvailableLocale) {
    const TempFolder russian;
    russian.catalogueAdd("en_gb", "main.en_GB.mo");
    russian.catalogueAdd("ru_help", "main.ru.mo");
    russian.catalogueAdd("ru_utf8", "main.ru_RU.mo");
    startUp({russian.text()}, u"en_GB", u"ru_RU");
    EXPECT_EQ(sets.application.availableLocalesGet(), ovTexts({u"en_GB", u"ru", u"ru_RU"}));
    EXPECT_EQ(sets.application.localeGet(), OvString(u"ru"));
    EXPECT_EQ(translated(u"Contents"), OvString(u"Содержание"));
    EXPECT_EQ(translated(u"Locale verification"), OvString(u"Locale verification"));
}

TEST_F(CatalogueSet, LocaleWithoutCataloguesLeavesTheLookupToTheFallback) {
    startUp({folder.text()}, u"en_GB", u"ru_RU");
    sets.application.localeSet(u"de_DE");
    EXPECT_EQ(sets.application.localeGet(), OvString(u"de_DE"));
    EXPECT_EQ(translated(u"Locale verification"), OvString(u"Locale verification"));
    EXPECT_EQ(translated(u"Color"), OvString(u"Colour"));
}

TEST_F(CatalogueSet, SameLocaleAgainReloadsNothing) {
    const TempFolder later;
    startUp({folder.text(), later.text()}, u"en_GB", u"ru_RU");
    later.fileWrite("extra.ru_RU.mo",
                    MoImage::write({MoImage::utf8Header(), {"Only later", "Только потом"}}));
    sets.application.localeSet(u"ru_RU");
    EXPECT_EQ(translated(u"Only later"), OvString(u"Only later"));
    // Files are looked for at a change of locale...
    sets.application.localeSet(u"de");
    sets.application.localeSet(u"ru_RU");
    EXPECT_EQ(translated(u"Only later"), OvString(u"Только потом"));
    // ...and locales at a change of folders.
    folder.catalogueAdd("ro", "main.ro.mo");
    sets.application.localeSet(u"ro");
    EXPECT_EQ(sets.application.localeGet(), OvString(u"ro"));
    const OvString plural = OvString::fromUnits(std::u16string_view(u"%d file\0%d files", 16));
    EXPECT_EQ(translated(plural), plural);
}

TEST_F(CatalogueSet, EarlierFolderWinsADomain) {
    const TempFolder second;
    second.catalogueAdd("ru_help", "main.ru_RU.mo");
    startUp({folder.text(), second.text()}, u"en_GB", u"ru_RU");
    EXPECT_EQ(translated(u"Open", u"main"), OvString(u"Открытие"));

    CataloguePair reversed;
    reversed.application.translationSearchPathsSet({second.text(), folder.text()});
    reversed.application.localeSet(u"ru_RU");
    EXPECT_EQ(reversed.application.translationGet(u"Open", u"main"), OvString(u"Открыть справку"));
}

TEST_F(CatalogueSet, AvailableLocalesPutTheFallbacksFirst) {
    startUp({folder.text()}, u"en_US", u"ru_RU");
    EXPECT_EQ(sets.application.availableLocalesGet(), ovTexts({u"en_US", u"ru_RU", u"en_GB"}));
    EXPECT_EQ(sets.fallback.availableLocalesGet(), ovTexts({u"en_US"}));
    EXPECT_EQ(sets.application.defaultLocaleGet(), OvString(u"en_US"));
}

TEST_F(CatalogueSet, FallbackSetIgnoresADefaultLocale) {
    startUp({folder.text()}, u"en_GB", u"ru_RU");
    sets.fallback.defaultLocaleSet(u"ru_RU");
    EXPECT_EQ(sets.fallback.defaultLocaleGet(), OvString(u"en_GB"));
    EXPECT_EQ(sets.fallback.translationGet(u"Color"), OvString(u"Colour"));
}

TEST_F(CatalogueSet, FileNamesOutsideThePatternsAreIgnored) {
    const TempFolder odd;
    for (const char* name : {"main.sub.de_DE.mo", "main.DE_de.mo", "main.de_De.mo", "main.de_DE.MO",
                             "main.de_DEU.mo"}) {
        odd.catalogueAdd("ru_help", name);
    }
    odd.fileWrite("other.de_DE.mo", MoImage::write({MoImage::utf8Header(), {"Valid", "Gültig"}}));
    startUp({odd.text()}, u"en_GB", u"de_DE");
    EXPECT_EQ(sets.application.availableLocalesGet(), ovTexts({u"en_GB", u"de_DE"}));
    EXPECT_EQ(translated(u"Valid"), OvString(u"Gültig"));
    EXPECT_EQ(translated(u"Contents"), OvString(u"Contents"));
}

TEST_F(CatalogueSet, BadCatalogueIsSkippedAndLoggedAndTheOthersLoad) {
    using namespace std::string_literals;
    OvBinBuffer truncated = fileBytes(compiledCatalogue("ru_help"));
    truncated.resize(truncated.length() - 4);
    OvBinBuffer notCatalogue = fileBytes(compiledCatalogue("ru_help"));
    notCatalogue[0] = 0;
    const struct {
        const char* name;
        OvBinBuffer image;
    } bad[] = {
        {"aaa.ru_RU.mo", truncated},
        {"bbb.ru_RU.mo",
         MoImage::write({MoImage::header("Content-Type: text/plain; charset=KLINGON-8\n"),
                         {"Klingon", "Qapla'"}})},
        {"ccc.ru_RU.mo", MoImage::write({MoImage::utf8Header(), {"A\0As"s, "a\0as"s}})},
        {"ddd.ru_RU.mo",
         MoImage::write({MoImage::utf8Header(), {"B\0Bs"s, std::string(4000, '\0')}})},
        {"zzz.ru_RU.mo", notCatalogue},
    };
    for (const auto& file : bad) {
        folder.fileWrite(file.name, file.image);
    }
    const LogCapture log;
    startUp({folder.text()}, u"en_GB", u"ru_RU");
    EXPECT_EQ(translated(u"Locale verification"), OvString(u"Проверка локали"));
    EXPECT_EQ(translated(u"Contents"), OvString(u"Содержание"));
    for (const auto& file : bad) {
        EXPECT_TRUE(log.contains(skippedLine(folder.prefix() + OvString::fromNarrow(file.name))))
            << file.name;
    }
    EXPECT_TRUE(log.contains(u"Catalogue is damaged: message"));
    EXPECT_TRUE(log.contains(u"from 'KLINGON-8'"));
    EXPECT_TRUE(log.contains(u"expected 3, got 2"));
    EXPECT_TRUE(log.contains(u"its messages expand to more than 16 times its size"));
    EXPECT_TRUE(log.contains(u"not a gettext catalogue"));
}

TEST_F(CatalogueSet, LookupsFromOtherThreadsSeeOneLocaleOrAnother) {
    startUp({folder.text()}, u"en_GB", u"ru_RU");
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!stop) {
                const OvString text = translated(u"Locale verification");
                unexpected += text != OvString(u"Проверка локали") &&
                              text != OvString(u"Locale verification");
            }
        });
    }
    for (int i = 0; i < 20; ++i) {
        sets.application.localeSet(i % 2 == 0 ? u"de_DE" : u"ru_RU");
    }
    stop = true;
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(unexpected, 0);
}

TEST(OvStringI18nEntry, FirstMessageStoredUnderASourceTextStays) {
    OvStringI18n set(nullptr);
    set.entryAdd(u"Open", u"first", {}, u"main");
    set.entryAdd(u"Open", u"second", {}, u"main");
    set.entryAdd(u"Open", u"other domain", {}, u"help");
    EXPECT_EQ(set.translationGet(u"Open", u"main"), OvString(u"first"));
    EXPECT_EQ(set.translationGet(u"Open", u"help"), OvString(u"other domain"));
}

TEST(OvStringI18nProcess, ApplicationSetIsTheFrameworksTranslator) {
    TempFolder folder;
    folder.catalogueAdd("ru_utf8", "main.ru_RU.mo");
    folder.catalogueAdd("en_gb", "main.en_GB.mo");
    OvStringI18n& application = OvStringI18n::instanceGet();
    EXPECT_FALSE(application.isGlobal());
    EXPECT_TRUE(OvStringI18n::globalInstanceGet().isGlobal());
    application.translationSearchPathsSet({folder.text()});
    application.defaultLocaleSet(u"en_GB");
    application.localeSet(u"ru_RU");
    EXPECT_EQ(OvCoreHooks::translate(u"Locale verification"), OvString(u"Проверка локали"));
    EXPECT_EQ(OvCoreHooks::translate(u"Color"), OvString(u"Colour"));
    EXPECT_EQ(ovThrownMessage([] { OvException::ThrowNoValue(); }),
              OvString(u"Значение отсутствует"));
    application.localeSet(u"de_DE");
    EXPECT_EQ(OvCoreHooks::translate(u"Locale verification"), OvString(u"Locale verification"));
    // Leaves the process's sets empty for the tests that follow in this process.
    application.defaultLocaleSet(u"");
    EXPECT_EQ(OvCoreHooks::translate(u"Color"), OvString(u"Color"));
}

} // namespace
