// The screen the program hosts for a family without a screen of its own yet: what it says it
// was made for, and its menu, which reaches the main window's hints and the language switch.

#include "app/shell/plainDeviceScreen.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <functional>
#include <memory>

namespace {

struct StateCase {
    const char* name;
    screenMode mode;
    bool linked;
    const char* state;
};

class PlainScreenState : public ::testing::TestWithParam<StateCase> {
protected:
    shelltest::MainWindowFixture fixture_;
};

TEST_P(PlainScreenState, NamesWhatItWasMadeFor) {
    const StateCase& c = GetParam();
    OvRpcMasterIntfPtr link = c.linked ? OvRpcMaster::create() : OvRpcMasterIntfPtr();
    const plainDeviceScreen screen(nullptr, u"PX420", &link, c.mode);
    EXPECT_EQ(ui::find<QLabel>(&screen, QStringLiteral("lblFamily_"))->text(), QStringLiteral("PX420"));
    EXPECT_EQ(ui::find<QLabel>(&screen, QStringLiteral("lblState_"))->text(), QString::fromUtf8(c.state));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlainScreenState,
    ::testing::Values(StateCase{"Connected", screenMode::device, true, "Instrument connected"},
                      StateCase{"Unlinked", screenMode::device, false, "No instrument"},
                      StateCase{"Bootloader", screenMode::bootloader, true, "Instrument in its bootloader"}),
    uitest::caseName<StateCase>);

class PlainScreenMenu : public ::testing::Test {
protected:
    PlainScreenMenu() {
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        screen_ = std::make_unique<plainDeviceScreen>(nullptr, u"PX420", nullptr, screenMode::dataFile);
    }
    ~PlainScreenMenu() override { DmMain->i18nManager->localeSet(u"en_GB"); }

    // The user opens the screen's menu and picks the item the choice finds in it.
    void pick(const std::function<ui::MenuItem*(ui::PopupMenu&)>& choice) {
        const ui::PopupMenu::Script previous =
            ui::PopupMenu::scriptSet([&](ui::PopupMenu& menu, QPoint) { return choice(menu); });
        ui::find<ui::Button>(screen_.get(), QStringLiteral("btnMenu_"))->click();
        ui::PopupMenu::scriptSet(previous);
    }

    static ui::MenuItem* named(ui::PopupMenu& menu, const char* name) {
        return ui::find<ui::MenuItem>(&menu, QString::fromLatin1(name));
    }

    shelltest::MainWindowFixture fixture_;
    std::unique_ptr<plainDeviceScreen> screen_;
};

TEST_F(PlainScreenMenu, TheHintsItemTurnsTheUsersChoiceOffAndOn) {
    for (const bool expected : {false, true}) {
        pick([](ui::PopupMenu& menu) { return named(menu, "menuHints_"); });
        EXPECT_EQ(FrmMain->hintsEnabledGet(), expected);
    }
}

TEST_F(PlainScreenMenu, ALanguagePickedInItsMenuTranslatesTheScreen) {
    pick([](ui::PopupMenu& menu) -> ui::MenuItem* {
        for (ui::MenuItem* language : named(menu, "menuLang_")->itemsGet()) {
            if (language->text() == QStringLiteral("Русский")) {
                return language;
            }
        }
        return nullptr;
    });
    EXPECT_EQ(OvI18nManager::localeGet(), OvString(u"ru_RU"));
    EXPECT_EQ(ui::find<ui::Button>(screen_.get(), QStringLiteral("btnMenu_"))->text(), QStringLiteral("Меню"));
}

TEST_F(PlainScreenMenu, ADataFileShowsItsSerialAndRowsAndItsRegionsLanguage) {
    struct Case {
        const char16_t* serial;
        const char* state;
    };
    for (const Case& c :
         {Case{u"010203-0001-001234", "Data file of 010203-0001-001234, rows: 2"},
          Case{u"010203-0643-001234", "Файл данных прибора 010203-0643-001234, строк: 2"}}) {
        screen_->tableOpen(textTable{{u"a", u"b", u"c", u"d"}, 2, 2}, c.serial);
        EXPECT_EQ(ui::find<QLabel>(screen_.get(), QStringLiteral("lblState_"))->text(), QString::fromUtf8(c.state));
    }
}

} // namespace
