// The Language submenu over catalogue folders of its own and over the program's: one item per
// catalogue by the language's own name, a pick that switches the interface and runs every texts
// routine, and an instrument of region 0643 held to a Russian catalogue that must translate.

#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/shell/languageMenu.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "platform/ui/Form.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* region0100Serial = u"010203-0100-000042";
constexpr const char16_t* region0643Serial = u"010203-0643-000042";

class LanguageMenu : public ::testing::Test {
protected:
    // The start-up runs to its end with the program's catalogues, as before any screen exists.
    LanguageMenu() {
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        shelltest::eventsDrain();
        module_.i18nManager->localeSet(u"en_GB");
        calls_.clear();
    }

    // Made as a screen makes it, once the screen's components are there.
    void menuMake() {
        menu_.emplace(&screen_, menuLang_, [this] { calls_.push_back("texts " + OvString::toUtf8(ui::ov(screen_.captionGet()))); });
    }

    // The user opens the popup menu and picks the language of that caption.
    void pick(const QString& caption) {
        const ui::PopupMenu::Script previous = ui::PopupMenu::scriptSet([&](ui::PopupMenu&, QPoint) -> ui::MenuItem* {
            for (ui::MenuItem* item : menuLang_->itemsGet()) {
                if (item->text() == caption) {
                    return item;
                }
            }
            ADD_FAILURE() << "No language " << caption.toStdString();
            return nullptr;
        });
        popup_.popup(0, 0);
        ui::PopupMenu::scriptSet(previous);
    }

    QStringList captions() const {
        QStringList texts;
        for (const ui::MenuItem* item : menuLang_->itemsGet()) {
            texts.append(item->text());
        }
        return texts;
    }
    // Which items are ticked and which enabled, as "t" / "-" and "e" / "d" per item.
    std::string state() const {
        std::string text;
        for (const ui::MenuItem* item : menuLang_->itemsGet()) {
            text += item->bitmapGet().isNull() ? '-' : 't';
            text += item->isEnabled() ? 'e' : 'd';
        }
        return text;
    }
    static std::string locale() { return OvString::toUtf8(OvI18nManager::localeGet()); }

    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::TemporaryUserFolder folder_;
    shelltest::SteppingClock clock_{50};
    shelltest::FakeStartupWindow window_{{.devicesFound = 1, .deviceOpened = true}};
    TDmMain module_{nullptr, [this](TDmMain&) { return &window_; }};
    TDmResources resources_{nullptr};
    shelltest::CatalogueFolder catalogues_;
    // The screen: its caption is a text the translation manager keeps.
    ui::Form screen_{nullptr};
    ui::PopupMenu popup_;
    ui::MenuItem* menuLang_ = new ui::MenuItem(QStringLiteral("Language"), &popup_);
    std::vector<std::string> calls_;
    std::optional<languageMenu> menu_;
};

TEST_F(LanguageMenu, TheScreenIsTranslatedWhenTheMenuIsMadeAndItsTextsFollowEveryChange) {
    module_.i18nManager->localeSet(u"ru_RU");
    screen_.captionSet(QStringLiteral("Date"));
    menuMake();
    EXPECT_EQ(screen_.captionGet(), QStringLiteral("Дата"));
    EXPECT_TRUE(calls_.empty()) << "the texts routine first runs at a language change";
    module_.i18nManager->localeSet(u"en_GB");
    EXPECT_EQ(calls_, std::vector<std::string>{"texts Date"});
}

TEST_F(LanguageMenu, ItemsAreTheInstalledLanguagesByTheirOwnNamesWithTheCurrentOneTicked) {
    catalogues_.russianAdd("ru_RU");
    catalogues_.russianAdd("de_DE");
    catalogues_.russianAdd("es_ES");
    module_.i18nManager->localeSet(u"ru_RU");
    menuMake();
    menu_->build(OvString());
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("empty"),
                                       QStringLiteral("Русский")}));
    EXPECT_EQ(state(), "-e-e-ete");
    // The build sets the current language again: the interface is translated anew.
    EXPECT_EQ(calls_, std::vector<std::string>{"texts "});
    EXPECT_EQ(locale(), "ru_RU");
}

// The shipped catalogues: each language once by its own name (English is the program's own
// locale and its catalogue's), and a pick of each switches the interface into it.
TEST_F(LanguageMenu, TheProgramsCataloguesAreOfferedOnceEachAndEachPickTranslates) {
    screen_.captionSet(QStringLiteral("Date"));
    menuMake();
    menu_->build(OvString());
    const QStringList offered = captions();
    for (const QString& language :
         {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Русский")}) {
        EXPECT_EQ(offered.count(language), 1)
            << language.toStdString() << " in " << offered.join(u',').toStdString();
    }
    EXPECT_FALSE(offered.contains(QStringLiteral("empty")))
        << "a catalogue of a language the menu does not know";

    struct Pick {
        QString caption;
        std::string locale;
        QString date;
    };
    for (const Pick& each : {Pick{QStringLiteral("Deutsch"), "de_DE", QStringLiteral("Datum")},
                             Pick{QStringLiteral("Русский"), "ru_RU", QStringLiteral("Дата")},
                             Pick{QStringLiteral("English"), "en_GB", QStringLiteral("Date")}}) {
        pick(each.caption);
        EXPECT_EQ(locale(), each.locale);
        EXPECT_EQ(screen_.captionGet(), each.date) << each.locale;
    }
}

TEST_F(LanguageMenu, AnUnlistedLanguageCanBeChosenAndACurrentLanguageWithoutACatalogueTicksNothing) {
    catalogues_.russianAdd("es_ES");
    module_.i18nManager->localeSet(u"fr_FR");
    menuMake();
    menu_->build(OvString());
    EXPECT_EQ(state(), "-e-e");
    EXPECT_TRUE(calls_.empty()) << "no language was set";
    pick(QStringLiteral("empty"));
    EXPECT_EQ(state(), "-ete");
    EXPECT_EQ(locale(), "es_ES");
}

TEST_F(LanguageMenu, APickSwitchesTheWholeInterfaceAndRunsEveryTextsRoutine) {
    catalogues_.russianAdd("ru_RU");
    screen_.captionSet(QStringLiteral("Date"));
    // A dialog open beside the screen, with its own texts routine.
    ui::Form dialog;
    dialog.captionSet(QStringLiteral("Time"));
    OvI18nManagerClient dialogClient(&dialog, nullptr);
    dialogClient.managerSet(module_.i18nManager, true);
    dialogClient.onLocaleChanged = [&](QObject*) { calls_.push_back("dialog " + OvString::toUtf8(ui::ov(dialog.captionGet()))); };
    menuMake();
    menu_->build(OvString());
    calls_.clear();

    pick(QStringLiteral("Русский"));
    EXPECT_EQ(locale(), "ru_RU");
    EXPECT_EQ(state(), "-ete");
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("English"), QStringLiteral("Русский")}))
        << "the captions stay in their own languages";
    EXPECT_EQ(dialog.captionGet(), QStringLiteral("Время"));
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_TRUE(std::find(calls_.begin(), calls_.end(), "texts Дата") != calls_.end());
    EXPECT_TRUE(std::find(calls_.begin(), calls_.end(), "dialog Время") != calls_.end());

    // The ticked language again: the interface is translated anew all the same.
    calls_.clear();
    pick(QStringLiteral("Русский"));
    EXPECT_EQ(calls_.size(), 2u);
}

TEST_F(LanguageMenu, ALocaleNoItemCarriesChangesNothing) {
    catalogues_.russianAdd("ru_RU");
    menuMake();
    menu_->build(OvString());
    calls_.clear();
    menu_->languageSelect(u"ru_ru");
    EXPECT_EQ(state(), "-e-e");
    EXPECT_EQ(locale(), "en_GB");
    EXPECT_TRUE(calls_.empty());
}

// Region 0643: Russian whatever is asked, and a Russian catalogue that must translate.
struct RegionCase {
    const char* name;
    std::vector<std::string> working;  // the program's Russian catalogue under these locales
    std::vector<std::string> damaged;  // files that are no catalogues
    std::string state;                 // after a selection of English
    std::string locale;
    bool localeError;
};

void PrintTo(const RegionCase& each, std::ostream* out) {
    *out << each.name;
}

class LanguageMenuRegion0643 : public LanguageMenu, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(LanguageMenuRegion0643, OnlyRussianIsOfferedAndItsCatalogueIsChecked) {
    const RegionCase& each = GetParam();
    catalogues_.searchFrom();
    for (const std::string& locale : each.working) {
        catalogues_.russianAdd(locale);
    }
    for (const std::string& locale : each.damaged) {
        catalogues_.damagedAdd(locale);
    }
    menuMake();
    // Without the error no box may come up.
    std::optional<uitest::ScriptedBoxes> boxes;
    if (each.localeError) {
        boxes.emplace(std::initializer_list<int>{ui::idOk, ui::idOk});
    }
    menu_->build(region0643Serial);
    menu_->languageSelect(u"en_GB");
    EXPECT_EQ(state(), each.state);
    EXPECT_EQ(locale(), each.locale);
    if (each.localeError) {
        // The build and the selection each check.
        ASSERT_EQ(boxes->asked().size(), 2);
        EXPECT_EQ(boxes->asked().front().caption, QStringLiteral("Locale error"));
        EXPECT_EQ(window_.calls().back(), "closeEventPost");
    } else {
        EXPECT_EQ(window_.calls().back(), "windowShow") << "no close request";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageMenuRegion0643,
    ::testing::Values(RegionCase{"aWorkingRussianCatalogueIsForced", {"ru_RU", "de_DE"}, {}, "-d-dte", "ru_RU", false},
                      RegionCase{"aDamagedRussianCatalogueEndsTheProgram", {"de_DE"}, {"ru_RU"}, "-d-dte", "ru_RU", true},
                      RegionCase{"noRussianCatalogueEndsTheProgram", {"de_DE"}, {}, "-d-d", "en_GB", true},
                      RegionCase{"noCatalogueAtAllEndsTheProgram", {}, {}, "-d", "en_GB", true}),
    uitest::caseName<RegionCase>);

TEST_F(LanguageMenu, Region0643HoldsEvenAPickOfADisabledLanguage) {
    catalogues_.russianAdd("ru_RU");
    menuMake();
    menu_->build(region0643Serial);
    ASSERT_EQ(locale(), "ru_RU");
    calls_.clear();
    pick(QStringLiteral("English"));
    EXPECT_EQ(locale(), "ru_RU");
    EXPECT_TRUE(calls_.empty()) << "a disabled item cannot be picked";
}

TEST_F(LanguageMenu, AnotherInstrumentFreesTheChoiceAndTheLanguageStaysUntilOneIsPicked) {
    catalogues_.russianAdd("ru_RU");
    menuMake();
    menu_->build(region0643Serial);
    EXPECT_EQ(state(), "-dte");

    menu_->deviceSerial = region0100Serial;
    menu_->languageSelect(OvI18nManager::localeGet());
    EXPECT_EQ(state(), "-ete");
    EXPECT_EQ(locale(), "ru_RU");
    pick(QStringLiteral("English"));
    EXPECT_EQ(locale(), "en_GB");

    // A rebuild for a region-0643 instrument forces Russian again.
    menu_->build(region0643Serial);
    EXPECT_EQ(state(), "-dte");
    EXPECT_EQ(locale(), "ru_RU");
}

TEST_F(LanguageMenu, WithTheMenuGoneTheScreenIsLeftAloneAndItsItemsAreFreed) {
    catalogues_.russianAdd("ru_RU");
    screen_.captionSet(QStringLiteral("Date"));
    menuMake();
    menu_->build(OvString());
    menu_.reset();
    EXPECT_TRUE(menuLang_->itemsGet().isEmpty());
    calls_.clear();
    module_.i18nManager->localeSet(u"ru_RU");
    EXPECT_EQ(screen_.captionGet(), QStringLiteral("Date"));
    EXPECT_TRUE(calls_.empty());
}

} // namespace
