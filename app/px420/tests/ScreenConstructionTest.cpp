// The radon monitor's screen as it is built: what each mode starts (polling, the forced
// firmware update, nothing), the offline display, the chart and table frame, and the texts of
// the first run, which must show the factory settings and no connection while only probing.

#include "app/data/valuetexts/activityNumberText.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/TDmMain.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/families/Px420Family.h"

#include <QLabel>

#include <algorithm>

namespace {

using px420test::EventRecorder;
using px420test::ScreenFixture;

struct ModeCase {
    const char* name;
    screenMode mode;
    bool polling;
    std::size_t bootloaderEvents;
    bool talksToInstrument;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}


class ScreenModes : public ::testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override { port_.activate(); }

    shelltest::PatientPort port_;
    simulator::Px420Family instrument_{port_.instrument};
    ScreenFixture fixture_;
};

TEST_P(ScreenModes, StartWhatTheModeAsks) {
    const ModeCase& c = GetParam();
    EventRecorder events(px420EventCategory, EventRecorder::beforeScreen);
    TFramePX420& screen = fixture_.make(&port_.master, c.mode);
    ScreenFixture::deliver();
    if (c.bootloaderEvents > 0) {
        // The instrument in its bootloader is checked for firmware at once, and not silently.
        EXPECT_TRUE(shelltest::unreachableFeedReportAnswer());
    }
    EXPECT_EQ(screen.pollingGet(), c.polling);
    EXPECT_EQ(std::count(events.ids.begin(), events.ids.end(), static_cast<std::uint32_t>(px420Event::bootloaderMode)),
              static_cast<std::ptrdiff_t>(c.bootloaderEvents));
    const auto identityRequests = [&] { return devicetest::rpcRequestCount(port_.instrument, simulator::px420Rpc::identity); };
    if (c.talksToInstrument) {
        EXPECT_TRUE(
            uicoretest::spinUntil([&] { return identityRequests() > 0; }, shelltest::patience));
    } else {
        uicoretest::spinFor(uicoretest::milliseconds(3 * px420IoWorker::cycleMs));
        EXPECT_EQ(identityRequests(), 0U);
        EXPECT_EQ(devicetest::pingCount(port_.instrument), 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenModes,
                         ::testing::Values(ModeCase{"Device", screenMode::device, true, 0, true},
                                           ModeCase{"Bootloader", screenMode::bootloader, false, 1, false},
                                           ModeCase{"DataFile", screenMode::dataFile, false, 0, false},
                                           ModeCase{"None", screenMode::none, false, 0, false}),
                         uitest::caseName<ModeCase>);

class ScreenBuilt : public ::testing::Test {
protected:
    ScreenBuilt() { fixture_.make(nullptr, screenMode::dataFile); }

    QString text(const char* name) const { return fixture_.control<QLabel>(name)->text(); }

    ScreenFixture fixture_;
};

TEST_F(ScreenBuilt, ADataFileScreenShowsItselfOffline) {
    EXPECT_EQ(text("txtDvcConnected_"), QStringLiteral("Offline"));
    EXPECT_EQ(ui::fontColorGet(fixture_.control<QLabel>("txtDvcConnected_")).rgba(), 0xFFFF0000u);
    EXPECT_TRUE(fixture_.control<ui::Layout>("layBatteryState_")->isHidden());
    EXPECT_FALSE(fixture_.control<ui::Layout>("laySettings_")->isEnabled());
    EXPECT_FALSE(fixture_.control<ui::Layout>("layLiveDataBtns_")->isEnabled());
    EXPECT_TRUE(text("txtDeviceDateTime_").isEmpty());
    EXPECT_FALSE(fixture_.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
    EXPECT_FALSE(fixture_.control<ui::MenuItem>("menuCheckFwUpdt_")->isEnabled());
    EXPECT_FALSE(fixture_.screen().busyMessageGet()->isVisible());
}

TEST_F(ScreenBuilt, ShowsTheTableAndHidesTheDescriptionEditor) {
    EXPECT_FALSE(fixture_.control<ui::LiveGrid>("dataGrid_")->isHidden());
    EXPECT_TRUE(fixture_.control<ui::Chart>("chart_")->isHidden());
    const QMarginsF margins = ui::placementGet(fixture_.control<ui::Layout>("laySerDescr_")).margins;
    const float editorHeight = 30 + static_cast<float>(margins.top() + margins.bottom());
    EXPECT_TRUE(fixture_.control<ui::Layout>("laySerDescr_")->isHidden());
    EXPECT_FLOAT_EQ(static_cast<float>(ui::placementGet(fixture_.control<ui::Layout>("layPersistSerSelector_")).height),
                    96 - editorHeight);
}

TEST_F(ScreenBuilt, EachSeriesStandsOnItsOwnAxisInItsColour) {
    const ui::Chart* chart = fixture_.control<ui::Chart>("chart_");
    ASSERT_EQ(chart->seriesCountGet(), 3);
    EXPECT_EQ(chart->marginLeftGet(), 150);
    EXPECT_FALSE(chart->autoRepaintGet());
    const int positions[] = {-100, -50, 0};
    const QRgb colours[] = {0xFF339933, 0xFFFFA62B, 0xFF7799D6};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const ui::ChartSeries* series = chart->seriesGet(index);
        auto* axis = qobject_cast<ui::ChartAxis*>(series->valueAxis());
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis, chart->customAxisGet(index));
        EXPECT_EQ(axis->positionGet(), positions[index]);
        EXPECT_EQ(series->colorGet().rgba(), colours[index]);
        EXPECT_EQ(axis->basePen().color().rgba(), colours[index]);
        EXPECT_EQ(axis->labelColor().rgba(), colours[index]);
        EXPECT_DOUBLE_EQ(series->lineWidthGet(), 2);
    }
}

TEST_F(ScreenBuilt, TheTableHeadersAreTheAxisTitlesWithoutAUnitBeforeASeriesIsChosen) {
    const ui::LiveGrid* grid = fixture_.control<ui::LiveGrid>("dataGrid_");
    const ui::GridData* rows = grid->dataGet();
    EXPECT_EQ(rows->columnCountGet(), 6);
    EXPECT_EQ(grid->headerHeightGet(), 44);
    const int widths[] = {54, 150, 87, 110, 103, 103};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(grid->columnWidthGet(column), widths[column]) << column;
    }
    EXPECT_EQ(rows->cellGet(0, 0), QStringLiteral("\u2116"));
    EXPECT_EQ(rows->cellGet(1, 0), QStringLiteral("Start date\r\nday time"));
    EXPECT_EQ(rows->sortFormatGet(1), ui::SortFormat::Custom);
    EXPECT_EQ(rows->sortFormatGet(3), ui::SortFormat::Custom);
    EXPECT_EQ(rows->sortFormatGet(4), ui::SortFormat::Automatic);
    const ui::Chart* chart = fixture_.control<ui::Chart>("chart_");
    const char* const titles[] = {"Rn activity", "Temperature", "Humidity"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(rows->cellGet(3 + index, 0), QString::fromLatin1(titles[index]));
        EXPECT_EQ(chart->customAxisGet(index)->label(), QString::fromLatin1(titles[index]));
    }
}

TEST_F(ScreenBuilt, TheFirmwareDialogKnowsTheInstrumentAndTheScreensEvents) {
    const TFrmFirmwareUpdt* dialog = fixture_.screen().firmwareDialogGet();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->deviceNameGet(), u"PX420");
    EXPECT_EQ(dialog->updateCastUrlGet(), DmMain->feedBaseUrlGet() + u"/px420/updtcast.xml");
    EXPECT_EQ(dialog->banListUrlGet(), DmMain->banListUrlGet());
    EXPECT_EQ(dialog->forcedUpdateUrlGet(), DmMain->forcedUpdateUrlGet());
    EXPECT_EQ(dialog->eventCategoryGet(), px420EventCategory);
    EXPECT_EQ(dialog->pauseIdGet(), 14U);
    EXPECT_EQ(dialog->resumeIdGet(), 15U);
    EXPECT_TRUE(dialog->languageCodeGet().empty()) << "no check was asked for";
}

// Mended: the first texts are shown before the construction gave the settings their
// defaults, so the threshold read as a zero record's.
TEST_F(ScreenBuilt, TheThresholdShowsTheFactorySettingsFromTheFirstTexts) {
    px420DeviceSettings defaults;
    defaults.defaultsSet();
    const activityValue threshold = defaults.threshold1Get();
    ASSERT_GT(threshold.bqValue, 0);
    EXPECT_EQ(text("txtCurrentThldAir_"),
              ui::qt(activityNumberFormat(threshold) + u" " + activityUnitText(threshold.curie, threshold.medium)));
}

TEST_F(ScreenBuilt, TheStartStopButtonReadsStopUntilAStateIsKnown) {
    const ui::Action* action = fixture_.screen().actBtnStartStop_;
    EXPECT_EQ(action->textGet(), QStringLiteral("Stop"));
    EXPECT_EQ(action->hintGet(), QStringLiteral("Stop current series of measurements"));
}

// Mended: the connection display followed "polling started", so a screen that only probes a
// silent instrument read "Connected" after a language change.
TEST(ScreenWhileProbing, ShowsOfflineAfterALanguageChange) {
    devicetest::SimulatedPort port;
    port.activate();
    port.silence();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(&port.master, screenMode::device);
    ASSERT_TRUE(screen.pollingGet());
    DmMain->i18nManager->localeSet(OvI18nManager::localeGet());
    EXPECT_FALSE(screen.workerGet().connectedGet());
    EXPECT_EQ(fixture.control<QLabel>("txtDvcConnected_")->text(), QStringLiteral("Offline"));
    EXPECT_FALSE(fixture.control<ui::Layout>("layLiveDataBtns_")->isEnabled());
}

} // namespace
