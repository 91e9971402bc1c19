// No text of the radon monitor's screen or of its advanced-settings dialog is cut off, in any
// of the program's languages: every caption fits the room its control has, in its own font.

#include "app/px420/tests/AdvSettingsLanguageSupport.h"
#include "app/px420/tests/AdvSettingsTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/TDmMain.h"
#include "app/shell/testing/LanguageSuite.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/testing/ClippedTexts.h"
#include "platform/ui/testing/UiTestSupport.h"


namespace {

using px420test::ScreenFixture;

using shelltest::findingsReport;

class ScreenClippedTexts : public shelltest::LanguageSuite {
protected:
    ScreenFixture fixture_;
};

// Connected, with the battery line up, as the screen is at its fullest.
TEST_P(ScreenClippedTexts, TheConnectedScreenCutsNoText) {
    TFramePX420& screen = fixture_.make(nullptr, screenMode::dataFile);
    DmMain->i18nManager->localeSet(GetParam());
    ScreenFixture::post(px420Event::connected, OvVariant(true));
    ScreenFixture::post(px420Event::battery, OvVariant(true));
    screen.show();
    uitest::settle();
    const QStringList clipped = uitest::clippedTextsGet(screen);
    EXPECT_TRUE(clipped.isEmpty()) << findingsReport(clipped);
    screen.hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenClippedTexts, ::testing::ValuesIn(shelltest::programLanguages),
                         shelltest::languageCaseName);

class AdvSettingsClippedTexts : public shelltest::LanguageSuite {};

TEST_P(AdvSettingsClippedTexts, TheDialogCutsNoText) {
    const advtest::Language language(GetParam());
    advtest::AdvSettingsDialog dialog;
    dialog.dialog().show();
    uitest::settle();
    const QStringList clipped = uitest::clippedTextsGet(dialog.dialog());
    EXPECT_TRUE(clipped.isEmpty()) << findingsReport(clipped);
    dialog.dialog().hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, AdvSettingsClippedTexts, ::testing::ValuesIn(shelltest::programLanguages),
                         shelltest::languageCaseName);

} // namespace
