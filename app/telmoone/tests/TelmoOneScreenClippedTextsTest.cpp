// No text of the pocket dosimeter's screen is cut off, in any of the program's languages, and
// no reading runs into the outline of its tile: the outline and a pixel beside it stay clear.
// Nor is a table header beside the sort arrow.

#include "app/shell/testing/LanguageSuite.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "app/shell/TDmMain.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/testing/ClippedTexts.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QFontMetricsF>
#include <QLabel>


namespace {

using telmoonetest::ScreenFixture;

constexpr std::uint32_t liveReadingEvent = 2;

// One line per reading whose centred text reaches into its tile's outline.
QStringList readingsOnOutlines(const ScreenFixture& fixture) {
    constexpr qreal clearance = 2;
    QStringList touching;
    for (const auto& [tileName, valueName] : {std::pair{"rActivity_", "txtActivityVal_"}, std::pair{"rDose_", "txtDoseVal_"}}) {
        auto* tile = fixture.control<ui::Rectangle>(tileName);
        const auto* value = fixture.control<QLabel>(valueName);
        const qreal textWidth = QFontMetricsF(value->font()).horizontalAdvance(value->text());
        const qreal centre = value->mapTo(tile, value->contentsRect().center()).x() + 0.5;
        const qreal inner = tile->strokeGet().thicknessGet() + clearance;
        if (centre - textWidth / 2 < inner || centre + textWidth / 2 > tile->width() - inner) {
            touching.append(QStringLiteral("%1: %2 (%3 wide, tile %4)")
                                .arg(QLatin1String(valueName), value->text())
                                .arg(textWidth)
                                .arg(tile->width()));
        }
    }
    return touching;
}

class ScreenClippedTexts : public shelltest::LanguageSuite {
protected:
    ScreenFixture fixture_;
};

// Connected, with readings in every tile, as the screen is at its fullest.
TEST_P(ScreenClippedTexts, TheConnectedScreenCutsNoTextAndKeepsReadingsOffTheOutlines) {
    TFrameTelmoOne& screen = fixture_.make(nullptr, screenMode::dataFile);
    DmMain->i18nManager->localeSet(GetParam());
    screen.show();
    uitest::settle();
    // The same instrument again: no firmware check is started.
    ScreenFixture::connectedPost(true);
    ScreenFixture::post(liveReadingEvent, telmoonetest::livePayload(screen.workerGet(), 0, 14, 1234, 24));
    const QStringList clipped = uitest::clippedTextsGet(screen) + readingsOnOutlines(fixture_);
    EXPECT_TRUE(clipped.isEmpty()) << shelltest::findingsReport(clipped);
    screen.hide();
}

TEST_P(ScreenClippedTexts, TheTableHeadersCutNoTextBesideTheSortArrow) {
    TFrameTelmoOne& screen = fixture_.make(nullptr, screenMode::dataFile);
    DmMain->i18nManager->localeSet(GetParam());
    screen.actBntChartGrid_->execute();
    screen.show();
    uitest::settle();
    auto* header = qobject_cast<ui::GridHeader*>(screen.m_grid_->horizontalHeader());
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->isVisibleTo(&screen));
    const QStringList clipped = uitest::clippedHeaderTextsGet(*header);
    EXPECT_TRUE(clipped.isEmpty()) << shelltest::findingsReport(clipped);
    screen.hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenClippedTexts, ::testing::ValuesIn(shelltest::programLanguages),
                         shelltest::languageCaseName);

} // namespace
