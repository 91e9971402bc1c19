// No text of the radon monitor's screen or of its advanced-settings dialog is cut off, in any
// of the program's languages: every caption fits the room its control has, in its own font,
// and every table header the room its section leaves it beside the sort arrow.

#include "app/data/px420table/px420SessionTable.h"
#include "app/px420/tests/AdvSettingsLanguageSupport.h"
#include "app/px420/tests/AdvSettingsTestSupport.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/TDmMain.h"
#include "app/shell/testing/LanguageSuite.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/LiveGrid.h"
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

// A series in the table, sorted by each column in turn.
TEST_P(ScreenClippedTexts, TheTableHeadersCutNoTextBesideTheSortArrow) {
    TFramePX420& screen = fixture_.make(nullptr, screenMode::dataFile);
    DmMain->i18nManager->localeSet(GetParam());
    screen.tableOpen(px420TableBuild(px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 3)), px420NativeFileKind),
                     u"010203-0049-001234");
    screen.show();
    uitest::settle();
    auto* header = qobject_cast<ui::GridHeader*>(fixture_.control<ui::LiveGrid>("dataGrid_")->horizontalHeader());
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->isVisibleTo(&screen));
    const QStringList clipped = uitest::clippedHeaderTextsGet(*header);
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
