// The staged start-up driven event by event, with a main window that answers as each case
// says: which steps run, in which order, and whether the splash is still up at each of them.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/TFrmStartLogo.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using shelltest::FakeStartupWindow;
using shelltest::StartupAnswers;

struct StartupCase {
    const char* name;
    StartupAnswers answers;
    std::vector<std::string> calls;
};

void PrintTo(const StartupCase& each, std::ostream* out) {
    *out << each.name;
}

class StagedStartup : public ::testing::TestWithParam<StartupCase> {
protected:
    void SetUp() override { shelltest::eventsDrain(); }

    // A data module whose catalogues are the program's own.
    std::unique_ptr<TDmMain> moduleMake(FakeStartupWindow& window) {
        auto module = std::make_unique<TDmMain>(nullptr, [&window](TDmMain&) { return &window; });
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        return module;
    }

    shelltest::TemporaryUserFolder folder_;
    shelltest::SteppingClock clock_{50};
};

TEST_P(StagedStartup, RunsItsStepsInOrder) {
    FakeStartupWindow window(GetParam().answers);
    auto module = moduleMake(window);
    shelltest::eventsDrain();
    EXPECT_EQ(window.calls(), GetParam().calls);
    EXPECT_EQ(module->startLogoGet(), nullptr) << "the finish frees the splash";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StagedStartup,
    ::testing::Values(
        StartupCase{"oneInstrumentConnectsWithTheSplashUp",
                    {.devicesFound = 1, .deviceOpened = true},
                    {"commandLineFileOpen+splash", "deviceSelectCreate+splash", "appUpdaterStart+splash",
                     "deviceSearchWait+splash", "deviceSelectRun+splash", "windowShow"}},
        StartupCase{"noInstrumentTakesTheSplashDownBeforeTheDialogAndCancelCloses",
                    {.devicesFound = 0, .deviceOpened = false},
                    {"commandLineFileOpen+splash", "deviceSelectCreate+splash", "appUpdaterStart+splash",
                     "deviceSearchWait+splash", "deviceSelectRun", "closeEventPost"}},
        StartupCase{"twoInstrumentsAndAChoiceShowTheWindow",
                    {.devicesFound = 2, .deviceOpened = true},
                    {"commandLineFileOpen+splash", "deviceSelectCreate+splash", "appUpdaterStart+splash",
                     "deviceSearchWait+splash", "deviceSelectRun", "windowShow"}},
        StartupCase{"aCommandLineFileSkipsTheDeviceSearchButNotTheUpdate",
                    {.fileOpened = true},
                    {"commandLineFileOpen+splash", "appUpdaterStart+splash", "windowShow"}}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

TEST_F(StagedStartup, WithoutARussianCatalogueTheLocaleErrorEndsTheStart) {
    FakeStartupWindow window({.devicesFound = 1, .deviceOpened = true});
    TDmMain module(nullptr, [&window](TDmMain&) { return &window; });
    OvI18nManager::translationSearchPathsSet({OvString(u"/nonexistent")});
    uitest::ScriptedBoxes boxes{ui::idOk};
    shelltest::eventsDrain();
    EXPECT_EQ(window.calls(), std::vector<std::string>{"closeEventPost+splash"});
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().caption, QStringLiteral("Locale error"));
    EXPECT_EQ(boxes.asked().front().text,
              QStringLiteral("Application cannot be started.\r\nPlease try to reinstall Telmovia v.1.3 or contact customer service."));
    EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::error);
}

TEST_F(StagedStartup, ADamagedCatalogueOfTheUsersLanguageIsSkippedAndTheStartGoesOn) {
    FakeStartupWindow window({.devicesFound = 1, .deviceOpened = true});
    TDmMain module(nullptr, [&window](TDmMain&) { return &window; });
    shelltest::CatalogueFolder catalogues;
    catalogues.russianAdd("ru_RU");
    catalogues.damagedAdd("de_DE");
    EXPECT_NO_THROW(module.i18nManager->localeSet(u"de_DE"));
    shelltest::eventsDrain();
    EXPECT_EQ(window.calls().back(), "windowShow");
}

TEST_F(StagedStartup, TheSplashStaysUpForItsMinimumTime) {
    FakeStartupWindow window({.devicesFound = 1, .deviceOpened = true});
    auto module = moduleMake(window);
    ASSERT_TRUE(OvEventDispatcher::eventProcess());
    QPointer<TFrmStartLogo> splash = module->startLogoGet();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    std::int64_t freedAt = 0;
    QObject::connect(splash, &QObject::destroyed, [&] { freedAt = clock_.now(); });
    const std::int64_t shownAt = clock_.now();
    shelltest::eventsDrain();
    EXPECT_TRUE(splash.isNull());
    EXPECT_GE(freedAt - shownAt, TDmMain::logoMinimumMilliseconds);
}

TEST_F(StagedStartup, WithNothingFoundAndTheDialogClosedTheMainWindowBecomesMainAndClosesWritingItsSettings) {
    devicetest::classesRegister();
    const shelltest::RecordedScreens screens;
    TDmMain module(nullptr);
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
    const shelltest::DialogScript dialog({shelltest::DialogScript::close()});
    shelltest::eventsDrain();
    EXPECT_EQ(dialog.shownGet(), 1);
    ASSERT_NE(FrmMain, nullptr);
    EXPECT_EQ(ui::Application::instanceGet()->mainFormGet(), FrmMain);
    EXPECT_FALSE(FrmMain->isVisible());
    EXPECT_EQ(module.startLogoGet(), nullptr);
    // Only the close writes the program's choices.
    std::ostringstream settings;
    settings << std::ifstream(folder_.settingsFolder() / "appSettings.xml").rdbuf();
    EXPECT_NE(settings.str().find("\"Generic\""), std::string::npos) << settings.str();
}

// A step that throws is told in an error box and the start goes on; what it did not bring
// about is as if it had answered no.
class StartupWithAFailedStep : public StagedStartup {};

TEST_P(StartupWithAFailedStep, TellsItAndGoesOn) {
    FakeStartupWindow window(GetParam().answers);
    uitest::ScriptedBoxes told{ui::idOk};
    auto module = moduleMake(window);
    shelltest::eventsDrain();
    EXPECT_EQ(window.calls(), GetParam().calls);
    EXPECT_EQ(module->startLogoGet(), nullptr) << "the finish frees the splash";
    ASSERT_EQ(told.asked().size(), 1);
    EXPECT_TRUE(told.asked().front().text.contains(QString::fromLatin1(GetParam().answers.failing)))
        << told.asked().front().text.toStdString();
    EXPECT_EQ(told.asked().front().icon, ui::BoxIcon::error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupWithAFailedStep,
    ::testing::Values(
        StartupCase{"commandLineFileLooksForAnInstrument",
                    {.devicesFound = 1, .deviceOpened = true, .failing = "commandLineFileOpen"},
                    {"commandLineFileOpen+splash", "deviceSelectCreate+splash", "appUpdaterStart+splash",
                     "deviceSearchWait+splash", "deviceSelectRun+splash", "windowShow"}},
        StartupCase{"appUpdaterStillConnects",
                    {.devicesFound = 1, .deviceOpened = true, .failing = "appUpdaterStart"},
                    {"commandLineFileOpen+splash", "deviceSelectCreate+splash", "appUpdaterStart+splash",
                     "deviceSearchWait+splash", "deviceSelectRun+splash", "windowShow"}},
        StartupCase{"deviceSelectRunCloses",
                    {.devicesFound = 1, .deviceOpened = true, .failing = "deviceSelectRun"},
                    {"commandLineFileOpen+splash", "deviceSelectCreate+splash", "appUpdaterStart+splash",
                     "deviceSearchWait+splash", "deviceSelectRun+splash", "closeEventPost"}}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

// Without a main window nothing can go on: the start ends with the box, the splash taken down.
TEST_F(StagedStartup, AMainWindowThatFailsIsToldAndTheSplashGoes) {
    TDmMain module(nullptr, [](TDmMain&) -> startupWindow* { throw std::runtime_error("main window failed"); });
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
    uitest::ScriptedBoxes told{ui::idOk};
    shelltest::eventsDrain();
    EXPECT_EQ(module.startLogoGet(), nullptr);
    ASSERT_EQ(told.asked().size(), 1);
    EXPECT_EQ(told.asked().front().text, QStringLiteral("main window failed"));
}

} // namespace
