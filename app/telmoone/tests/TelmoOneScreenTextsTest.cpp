// The screen in the interface language: captions, hints and the start/stop texts re-translated
// on a switch, the threshold list's first entry only, the user-guide hint with the model name,
// the refresh label placed from its designed position, the last reading's units, and the
// danger-level picture in every language.

#include "app/data/services/platformServices.h"
#include "app/shell/TDmMain.h"
#include "app/telmoone/TFrameTelmoOneDangerLevel.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QLabel>

namespace {

using telmoonetest::ScreenFixture;

class ScreenTexts : public ::testing::Test {
protected:
    ScreenTexts() { fixture_.make(nullptr, screenMode::dataFile); }
    ~ScreenTexts() override { DmMain->i18nManager->localeSet(u"en_GB"); }

    TFrameTelmoOne& screen() { return fixture_.screen(); }
    QLabel* label(const char* name) const { return fixture_.control<QLabel>(name); }
    float refreshLabelX() const { return static_cast<float>(ui::placementGet(label("lblRefreshPeriod_")).x); }

    ScreenFixture fixture_;
};

TEST_F(ScreenTexts, EnglishShowsTheSourceTextsAndBuiltOnes) {
    EXPECT_EQ(label("lblThresholdUSvH_")->text(), QStringLiteral("uSv/h"));
    EXPECT_EQ(screen().lstThresholds_->itemGet(0), QStringLiteral(" off"));
    EXPECT_EQ(screen().actShowReferenceManual_->hintGet(), QStringLiteral("Open TELMO ONE user guide"));
    EXPECT_EQ(screen().actBtnStartStopDataFlow_->textGet(), QStringLiteral("Start"));
    EXPECT_EQ(screen().actBtnStartStopDataFlow_->hintGet(),
              QStringLiteral("Click to establich a connection with the device"));
    EXPECT_EQ(screen().actMenu_->textGet(), QStringLiteral("Refresh"));
    EXPECT_EQ(screen().actMenu_->hintGet(), QStringLiteral("Application settings"));
    const ui::GridData* rows = screen().m_grid_->dataGet();
    EXPECT_EQ(rows->cellGet(3, 0), QStringLiteral("Ambient Dose [uSv/h]"));
    EXPECT_EQ(rows->cellGet(4, 0), QStringLiteral("Accumulated [uSv]"));
    EXPECT_TRUE(rows->cellGet(5, 0).startsWith(QStringLiteral("CPM [min")));
}

TEST_F(ScreenTexts, RussianTranslatesAndOnlyTheFirstThresholdEntryChanges) {
    screen().lstThresholds_->itemIndexSet(4);
    DmMain->i18nManager->localeSet(u"ru_RU");
    EXPECT_EQ(label("lblDeviceSettings_")->text(), QStringLiteral("Настройки тревоги"));
    EXPECT_EQ(screen().actBtnStartStopDataFlow_->textGet(), QStringLiteral("Старт"));
    EXPECT_EQ(screen().lstThresholds_->itemGet(0), QStringLiteral(" выкл"));
    EXPECT_EQ(screen().lstThresholds_->itemGet(10), QStringLiteral(" 1.00"));
    EXPECT_EQ(screen().lstThresholds_->itemIndexGet(), 4);
    const QString hint = screen().actShowReferenceManual_->hintGet();
    EXPECT_TRUE(hint.contains(QStringLiteral("TELMO ONE"))) << hint.toStdString();
    EXPECT_FALSE(hint.contains(QLatin1Char('%')));
    DmMain->i18nManager->localeSet(u"en_GB");
    EXPECT_EQ(screen().actBtnStartStopDataFlow_->textGet(), QStringLiteral("Start"));
}

// A caption wider than the label moves it left by what sticks out, from where the form put it:
// applying the language again moves it no further, and a narrower caption puts it back.
TEST_F(ScreenTexts, TheRefreshLabelIsPlacedFromItsDesignedPositionOnce) {
    const float designed = refreshLabelX();
    QLabel* caption = label("lblRefreshPeriod_");
    // The label reaches 2 past its designed edge, where a caption may end uncut.
    const float labelWidth = static_cast<float>(ui::placementGet(caption).width);
    DmMain->i18nManager->localeSet(u"ru_RU");
    const float overhang = textWidthGet(caption->font(), ui::ov(caption->text())) - labelWidth;
    ASSERT_GT(overhang, 0) << "the Russian caption fits: the test needs a wider one";
    EXPECT_FLOAT_EQ(refreshLabelX(), designed - overhang);
    DmMain->i18nManager->localeSet(u"ru_RU");
    EXPECT_FLOAT_EQ(refreshLabelX(), designed - overhang);
    // The caption still ends where the label ended, 2 past the designed edge.
    EXPECT_FLOAT_EQ(static_cast<float>(ui::placementGet(caption).width), labelWidth + overhang);
    DmMain->i18nManager->localeSet(u"en_GB");
    EXPECT_FLOAT_EQ(refreshLabelX(), designed);
}

// A switch between two readings, or after the last one, re-texts the values on show: their
// units never stay in the language before.
TEST_F(ScreenTexts, TheTilesShowTheLastReadingInTheNewLanguage) {
    constexpr std::uint32_t liveData = 2;
    ScreenFixture::post(liveData, telmoonetest::livePayload(screen().workerGet(), ((14 * 60 + 5) * 60 + 9) * 1000LL, 12, 150000, 37));
    ASSERT_EQ(label("txtActivityVal_")->text(), QStringLiteral("0.12 uSv/h"));
    DmMain->i18nManager->localeSet(u"ru_RU");
    EXPECT_EQ(label("txtActivityVal_")->text(), QStringLiteral("0.12 мкЗв/ч"));
    EXPECT_EQ(label("txtDoseVal_")->text(), QStringLiteral("1.50 мЗв"));
    EXPECT_TRUE(fixture_.control<ui::HtmlText>("txtCpmVal_")->textGet().startsWith(QStringLiteral("37 мин")));
}

struct PictureCase {
    const char* name;
    const char16_t* locale;
    const char* picture;
};

class ScreenDangerPicture : public ScreenTexts, public ::testing::WithParamInterface<PictureCase> {};

// Drawn in Russian and English only: every other language shows the English picture, never an
// empty panel, also after switching from one that has its own.
TEST_P(ScreenDangerPicture, FollowsTheLanguageAndIsNeverEmpty) {
    const TFrameDangerousLvl& panel = *screen().dangerPanelGet();
    for (const char16_t* locale : {u"ru_RU", GetParam().locale}) {
        DmMain->i18nManager->localeSet(locale);
    }
    EXPECT_EQ(panel.bitmapNameGet(), QString::fromLatin1(GetParam().picture));
    EXPECT_FALSE(panel.bmInfo_->pictureGet().isNull());
}

INSTANTIATE_TEST_SUITE_P(Language, ScreenDangerPicture,
                         ::testing::Values(PictureCase{"English", u"en_GB", "en"}, PictureCase{"Russian", u"ru_RU", "ru"},
                                           PictureCase{"German", u"de_DE", "en"}, PictureCase{"French", u"fr_FR", "en"},
                                           PictureCase{"Japanese", u"ja_JP", "en"}, PictureCase{"Korean", u"ko_KR", "en"}),
                         uitest::caseName<PictureCase>);

} // namespace
