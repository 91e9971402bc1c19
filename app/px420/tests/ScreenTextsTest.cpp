// The screen in the interface language: captions re-translated on a switch, the user-guide
// button only for Russian with the model word in its hint, the live captions as wide as their
// texts, and the battery text written again only once shown.

#include "app/data/services/platformServices.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/TDmMain.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/Placement.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QLabel>

namespace {

using px420test::ScreenFixture;

class ScreenTexts : public ::testing::Test {
protected:
    ScreenTexts() { fixture_.make(nullptr, screenMode::dataFile); }
    ~ScreenTexts() override { DmMain->i18nManager->localeSet(u"en_GB"); }

    QLabel* label(const char* name) const { return fixture_.control<QLabel>(name); }
    bool userGuideShown() const { return !fixture_.control<ui::SpeedButton>("btnShowUserManual_")->isHidden(); }

    ScreenFixture fixture_;
};

TEST_F(ScreenTexts, RussianTranslatesAndShowsTheUserGuide) {
    EXPECT_FALSE(userGuideShown());
    DmMain->i18nManager->localeSet(u"ru_RU");
    EXPECT_TRUE(userGuideShown());
    EXPECT_EQ(fixture_.screen().actBtnStartStop_->textGet(), QStringLiteral("Стоп"));
    EXPECT_EQ(label("lblLiveAvg_")->text(), QStringLiteral("Сред:"));
    const QString hint = fixture_.screen().actBtnShowReferenceManual_->hintGet();
    EXPECT_TRUE(hint.contains(QStringLiteral("PX420"))) << hint.toStdString();
    EXPECT_FALSE(hint.contains(QLatin1Char('%')));
    DmMain->i18nManager->localeSet(u"en_GB");
    EXPECT_FALSE(userGuideShown());
    EXPECT_EQ(fixture_.screen().actBtnStartStop_->textGet(), QStringLiteral("Stop"));
}

TEST_F(ScreenTexts, TheLiveCaptionsAreAsWideAsTheirTexts) {
    for (const char* name : {"lblLiveSerResultNum_", "lblLiveSince_"}) {
        QLabel* caption = label(name);
        EXPECT_FLOAT_EQ(static_cast<float>(ui::placementGet(caption).width), textControlWidthGet(*caption)) << name;
    }
    EXPECT_EQ(label("lblLiveSerResultNum_")->text(), QStringLiteral("Results:"));
    EXPECT_EQ(label("lblSelectorNum_")->text(), QStringLiteral("Ser \u2116"));
    EXPECT_EQ(label("lblSelectorAvg_")->text(), QStringLiteral("Rn Avg"));
}

TEST_F(ScreenTexts, TheBatteryTextStaysEmptyUntilReportedThenFollowsTheLanguage) {
    DmMain->i18nManager->localeSet(u"ru_RU");
    EXPECT_TRUE(label("txtBattState_")->text().isEmpty());
    ScreenFixture::post(px420Event::battery, OvVariant(true));
    DmMain->i18nManager->localeSet(u"en_GB");
    EXPECT_EQ(label("txtBattState_")->text(), QStringLiteral("Charging"));
}

} // namespace
