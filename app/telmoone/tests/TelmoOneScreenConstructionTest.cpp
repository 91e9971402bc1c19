// The screen as each mode builds it: what runs, what is enabled, what it shows at first, and
// the danger-level panel widening the main window once.

#include "app/telmoone/TFrameTelmoOneDangerLevel.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "platform/ui/Action.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiString.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {

using telmoonetest::ScreenFixture;

struct modeCase {
    const char* name;
    screenMode mode;
    bool flowOn;
    bool commandsEnabled;
};

class ScreenModes : public ::testing::TestWithParam<modeCase> {
protected:
    ScreenFixture fixture_;
};

TEST_P(ScreenModes, StartsWhatTheModeAsksFor) {
    const modeCase& c = GetParam();
    // No instrument answers: a device mode's identification only reports the loss later.
    TFrameTelmoOne& screen = fixture_.make(nullptr, c.mode);
    EXPECT_EQ(screen.dataFlowOnGet(), c.flowOn);
    EXPECT_EQ(screen.actBtnSaveDeviceSettings_->enabledGet(), c.commandsEnabled);
    EXPECT_EQ(screen.actBtnResetDose_->enabledGet(), c.commandsEnabled);
    EXPECT_FALSE(screen.actMenuFirmwareUpdate_->enabledGet());
    EXPECT_EQ(screen.viewModeGet(), 0);
    EXPECT_FALSE(screen.chart_->isHidden());
    EXPECT_TRUE(screen.m_grid_->isHidden());
    EXPECT_EQ(screen.m_grid_->dataGet()->rowCountGet(), 1);
    EXPECT_EQ(screen.txtDataRefreshPeriod_->textGet(), QStringLiteral("10"));
    EXPECT_EQ(screen.refreshPeriodGet(), 10000U);
    EXPECT_TRUE(screen.deviceTextsGet().serialTextGet().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenModes,
                         ::testing::Values(modeCase{"device", screenMode::device, true, true},
                                           modeCase{"bootloader", screenMode::bootloader, false, false},
                                           modeCase{"dataFile", screenMode::dataFile, false, false}),
                         [](const ::testing::TestParamInfo<modeCase>& info) { return std::string(info.param.name); });

TEST(ScreenConstruction, TheBootloaderModeStartsOneForcedCheckOnceInPlace) {
    ScreenFixture fixture;
    TFrameTelmoOne& screen = fixture.make(nullptr, screenMode::bootloader);
    const TFrmFirmwareUpdt& dialog = *screen.firmwareDialogGet();
    EXPECT_TRUE(dialog.languageCodeGet().empty()) << "the check waits for its event";
    ScreenFixture::deliver();
    EXPECT_EQ(dialog.serialNumberGet(), OvString(u"boot"));
    EXPECT_EQ(dialog.currentVersionGet(), OvString(u"0.0"));
    EXPECT_FALSE(dialog.silentGet());
    EXPECT_EQ(screen.deviceTextsGet().versionTextGet(), OvString(u"0.0"));
    // Not silent: the feed that cannot be reached is reported, once.
    EXPECT_TRUE(shelltest::unreachableFeedReportAnswer());
}

TEST(ScreenConstruction, TheFirmwareDialogKnowsTheScreensFeedAndEvents) {
    ScreenFixture fixture;
    const TFrmFirmwareUpdt& dialog = *fixture.make(nullptr, screenMode::dataFile).firmwareDialogGet();
    EXPECT_EQ(dialog.deviceNameGet(), OvString(u"TELMO ONE"));
    EXPECT_TRUE(ui::qt(dialog.updateCastUrlGet()).endsWith(QStringLiteral("/telmoone/updtcast.xml")));
    EXPECT_EQ(dialog.eventCategoryGet(), OvString(u"telmoOneEvt"));
    EXPECT_EQ(dialog.pauseIdGet(), 7U);
    EXPECT_EQ(dialog.resumeIdGet(), 8U);
}

// Widened twice, the window would keep a wider minimum once the panel shuts.
TEST(ScreenConstruction, TheDangerPanelWidensTheMainWindowOnceAndGivesItBack) {
    ScreenFixture fixture;
    const int before = fixture.window().minimumWidth();
    // Never past the screen, which the offscreen one (800 px) is narrower than.
    const int widened = std::min(before + 348, ui::Screen::availableGet(QGuiApplication::primaryScreen()).width());
    TFrameTelmoOne& screen = fixture.make(nullptr, screenMode::dataFile);
    EXPECT_TRUE(screen.dangerPanelShownGet());
    EXPECT_FALSE(screen.layDangerousInfo_->isHidden());
    EXPECT_EQ(fixture.window().minimumWidth(), widened);
    screen.actShowDangerousLvl_->execute();
    EXPECT_FALSE(screen.dangerPanelShownGet());
    EXPECT_EQ(fixture.window().minimumWidth(), before);
    screen.actShowDangerousLvl_->execute();
    EXPECT_EQ(fixture.window().minimumWidth(), widened);
    fixture.destroy();
    EXPECT_EQ(fixture.window().minimumWidth(), before);
}

TEST(ScreenConstruction, TheRefreshEditTakesFourDigitsOnly) {
    ScreenFixture fixture;
    TFrameTelmoOne& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.txtDataRefreshPeriod_->textSet(QStringLiteral("1a2-3.4567"));
    EXPECT_EQ(screen.txtDataRefreshPeriod_->textGet(), QStringLiteral("1234"));
}

TEST(ScreenConstruction, TheThresholdListHoldsOffAndTenSteps) {
    ScreenFixture fixture;
    const ui::ComboBox* list = fixture.make(nullptr, screenMode::dataFile).lstThresholds_;
    const QStringList expected{QStringLiteral(" off"),  QStringLiteral(" 0.10"), QStringLiteral(" 0.20"),
                               QStringLiteral(" 0.30"), QStringLiteral(" 0.40"), QStringLiteral(" 0.50"),
                               QStringLiteral(" 0.60"), QStringLiteral(" 0.70"), QStringLiteral(" 0.80"),
                               QStringLiteral(" 0.90"), QStringLiteral(" 1.00")};
    EXPECT_EQ(list->itemsGet(), expected);
    EXPECT_EQ(list->itemIndexGet(), 0);
    EXPECT_TRUE(fixture.control<QLabel>("lblThresholdUSvH_")->isHidden());
}

} // namespace

namespace {

// What the user chose is written when the screen goes and read when the next one is made: the
// danger-level panel closed keeps the main window at its width.
TEST(ScreenConstruction, TheNextScreenOpensAsTheLastOneClosed) {
    ScreenFixture fixture;
    const int before = fixture.window().minimumWidth();
    {
        TFrameTelmoOne& screen = fixture.make(nullptr, screenMode::dataFile);
        screen.cbShowDose_->click();
        screen.txtDataRefreshPeriod_->textSet(QStringLiteral("25"));
        screen.txtDataRefreshPeriod_->onChange();
        screen.actBntChartGrid_->execute();
        screen.actShowDangerousLvl_->execute();
        fixture.destroy();
    }
    TFrameTelmoOne& screen = fixture.make(nullptr, screenMode::dataFile);
    EXPECT_EQ(screen.refreshPeriodGet(), 25000U);
    EXPECT_EQ(screen.txtDataRefreshPeriod_->textGet(), QStringLiteral("25"));
    EXPECT_EQ(screen.viewModeGet(), 1);
    EXPECT_TRUE(screen.chart_->isHidden());
    EXPECT_FALSE(screen.serDose_->activeGet());
    EXPECT_TRUE(screen.m_grid_->columnHiddenGet(4));
    EXPECT_FALSE(screen.dangerPanelShownGet());
    EXPECT_EQ(fixture.window().minimumWidth(), before);
}

} // namespace
