// The screen's popup menu: where it opens, the pictures of its entries through a change of
// language, each entry's command as the user picks it, and the user guide, offered in Russian
// only and opened from the instrument's folder among the manuals.

#include "app/data/services/appFolders.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/TFrmCostumerService.h"
#include "app/shell/TFrmStartLogo.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/families/Px420Family.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using px420test::ScreenFixture;

class ScreenMenu : public ::testing::Test {
protected:
    ScreenMenu() { fixture_.make(nullptr, screenMode::dataFile); }
    ~ScreenMenu() override { DmMain->i18nManager->localeSet(u"en_GB"); }

    TFramePX420& screen() { return fixture_.screen(); }
    void pick(const char* entry) {
        const uitest::MenuPicks picks(entry);
        screen().actBtnMenu_->execute();
    }

    ScreenFixture fixture_;
};

TEST_F(ScreenMenu, OpensJustBelowTheButtonOnTheToolBarsMargin) {
    const uitest::MenuPicks picks;
    screen().show();
    uitest::settle();
    screen().actBtnMenu_->execute();
    const ui::SpeedButton* button = fixture_.control<ui::SpeedButton>("btnMenu_");
    ASSERT_EQ(picks.openedAt().size(), 1);
    // The button has no left margin; the tool bar's bottom margin is 2.
    EXPECT_EQ(picks.openedAt().front(), button->mapToGlobal(QPoint(0, button->height() + 1)));
}

TEST_F(ScreenMenu, SixEntriesHaveTheirPicturesWhateverTheLanguage) {
    const std::vector<std::pair<ui::MenuItem*, const char*>> pictured{
        {screen().menuAbout_, "about"},      {screen().menuCheckFwUpdt_, "updt"}, {screen().menuCheckUpdt_, "updt"},
        {screen().menuDateTimeFormat_, "clock"}, {screen().menuLang_, "lang"},     {screen().menuCustomers_, "customers"}};
    const auto expectPictures = [&](const char* when) {
        for (const auto& [item, name] : pictured) {
            const QIcon expected = DmResources->imgMenu_->find(QString::fromLatin1(name));
            ASSERT_FALSE(expected.isNull()) << name;
            EXPECT_EQ(item->bitmapGet().cacheKey(), expected.cacheKey()) << when << " " << name;
        }
    };
    expectPictures("built");
    EXPECT_EQ(screen().menuCheckUpdt_->bitmapGet().cacheKey(), screen().menuCheckFwUpdt_->bitmapGet().cacheKey());
    // The switch entries show a tick through the action updates only.
    EXPECT_TRUE(screen().menuAutoUpdt_->bitmapGet().isNull());
    EXPECT_TRUE(screen().menuShowHints_->bitmapGet().isNull());
    DmMain->i18nManager->localeSet(u"ru_RU");
    ASSERT_EQ(screen().menuAbout_->text(), QStringLiteral("О программе"));
    expectPictures("in Russian");
}

struct SwitchCase {
    const char* name;
    const char* entry;
    std::function<bool()> state;
    // Whether a pick changes the state here.
    std::function<bool()> switchable;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenMenuSwitches : public ScreenMenu, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ScreenMenuSwitches, TwoPicksGiveTheFirstStateBack) {
    const SwitchCase& c = GetParam();
    const bool first = c.state();
    pick(c.entry);
    const bool once = c.state();
    pick(c.entry);
    EXPECT_EQ(c.state(), first);
    EXPECT_EQ(once, c.switchable() ? !first : first);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ScreenMenuSwitches,
    ::testing::Values(SwitchCase{"ShowHints", "menuShowHints_", [] { return FrmMain->hintsEnabledGet(); },
                                 [] { return true; }},
                      // Without the update library the automatic checks stay off, silently.
                      SwitchCase{"AutoUpdate", "menuAutoUpdt_", [] { return FrmMain->isAutoUpdateEnabled(); },
                                 [] { return FrmMain->autoUpdaterGet()->isActive(); }}),
    uitest::caseName<SwitchCase>);

TEST_F(ScreenMenu, AboutShowsTheAboutBoxWithoutWaiting) {
    pick("menuAbout_");
    ASSERT_NE(DmMain->startLogoGet(), nullptr);
    EXPECT_TRUE(DmMain->startLogoGet()->isVisible());
    EXPECT_FALSE(DmMain->startLogoGet()->isModal());
    DmMain->startLogoGet()->close();
}

TEST_F(ScreenMenu, CustomerServiceShowsItsDialogModally) {
    bool shownModal = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<TFrmCostumerService*>(window); dialog != nullptr && dialog->isVisible()) {
                shownModal = dialog->isModal();
                dialog->close();
            }
        }
    });
    pick("menuCustomers_");
    EXPECT_TRUE(shownModal);
}

TEST_F(ScreenMenu, DeviceUpdatesAreUnavailableWithoutAnInstrument) {
    pick("menuCheckFwUpdt_");
    // A check start stores the interface language even when it starts nothing.
    EXPECT_TRUE(screen().firmwareDialogGet()->languageCodeGet().empty());
}

TEST(ScreenMenuConnected, DeviceUpdatesCheckTheConnectedInstrumentAndShowTheOutcome) {
    shelltest::PatientPort port;
    simulator::Px420Family instrument(port.instrument);
    instrument.stateChange([](simulator::Px420State& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
        // Not region 0643, which would switch the interface to Russian.
        identity.regionNumber = 49;
        state.identity = simulator::identityEncode(identity);
    });
    port.activate();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(&port.master, screenMode::device);
    ASSERT_TRUE(ScreenFixture::deliveredUntil([&] { return screen.menuCheckFwUpdt_->isEnabled(); }));
    const uitest::MenuPicks picks("menuCheckFwUpdt_");
    screen.actBtnMenu_->execute();
    const TFrmFirmwareUpdt& dialog = *screen.firmwareDialogGet();
    EXPECT_EQ(dialog.serialNumberGet(), u"010203-0049-001234");
    EXPECT_EQ(dialog.currentVersionGet(), u"1.7");
    EXPECT_EQ(dialog.languageCodeGet(), u"en");
    EXPECT_FALSE(dialog.silentGet());
    EXPECT_TRUE(shelltest::unreachableFeedReportAnswer());
}

struct GuideCase {
    const char16_t* locale;
    bool offered;
};

class ScreenUserGuide : public ScreenMenu, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(ScreenUserGuide, IsOfferedInRussianOnly) {
    DmMain->i18nManager->localeSet(GetParam().locale);
    EXPECT_EQ(screen().actBtnShowReferenceManual_->visibleGet(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenUserGuide,
                         ::testing::Values(GuideCase{u"ru_RU", true}, GuideCase{u"en_GB", false},
                                           GuideCase{u"de_DE", false}),
                         [](const auto& info) { return ovTestName(OvString(info.param.locale)); });

// The guide beside the test program, as an installation has it; removed afterwards.
class ManualsFolder {
public:
    ManualsFolder() : root_(OvString::toUtf8(exeFolderGet() + u"manuals")) {
        EXPECT_FALSE(std::filesystem::exists(root_)) << "left by another run";
        std::filesystem::create_directories(root_ / "PX420");
        std::ofstream(root_ / "PX420" / "PX420-Reference Manual-ru.pdf") << "%PDF-1.4\n";
    }
    ~ManualsFolder() { std::filesystem::remove_all(root_); }

private:
    std::filesystem::path root_;
};

TEST_F(ScreenMenu, TheUserGuideOpensTheGuideOfTheInterfaceLanguage) {
    const ManualsFolder manuals;
    const uitest::ShellRecorder shell;
    DmMain->i18nManager->localeSet(u"ru_RU");
    ASSERT_TRUE(screen().actBtnShowReferenceManual_->execute());
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_TRUE(shell.opened().front().toLocalFile().endsWith(QStringLiteral("/manuals/PX420/PX420-Reference Manual-ru.pdf")))
        << shell.opened().front().toString().toStdString();
}

} // namespace
