// No text of the radon monitor's screen or of its advanced-settings dialog is cut off, in any
// of the program's languages: every caption fits the room its control has, in its own font.

#include "app/px420/tests/AdvSettingsLanguageSupport.h"
#include "app/px420/tests/AdvSettingsTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/TDmMain.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/testing/ClippedTexts.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <string>

namespace {

using px420test::ScreenFixture;

const char16_t* const languages[] = {u"en_GB", u"ru_RU", u"de_DE", u"fr_FR", u"ja_JP", u"ko_KR"};

std::string languageName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return OvString::toUtf8(OvString(info.param));
}

std::string report(const QStringList& clipped) {
    return clipped.join(QLatin1Char('\n')).toStdString();
}

class ScreenClippedTexts : public ::testing::TestWithParam<const char16_t*> {
protected:
    ~ScreenClippedTexts() override { DmMain->i18nManager->localeSet(u"en_GB"); }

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
    EXPECT_TRUE(clipped.isEmpty()) << report(clipped);
    screen.hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenClippedTexts, ::testing::ValuesIn(languages), languageName);

class AdvSettingsClippedTexts : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(AdvSettingsClippedTexts, TheDialogCutsNoText) {
    const advtest::Language language(GetParam());
    advtest::AdvSettingsDialog dialog;
    dialog.dialog().show();
    uitest::settle();
    const QStringList clipped = uitest::clippedTextsGet(dialog.dialog());
    EXPECT_TRUE(clipped.isEmpty()) << report(clipped);
    dialog.dialog().hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, AdvSettingsClippedTexts, ::testing::ValuesIn(languages), languageName);

} // namespace
