// The screen's events posted as the worker and the firmware dialog post them: the settings
// word shown, a live reading in the tiles, the table and the chart, the dose reset, the loss of
// the instrument, the firmware dialog's pause and resume, and ids the screen does not know.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventIntf.h"
#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/ColorLineTool.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Slider.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"
#include "tools/simulator/families/TelmoOneRecords.h"

#include "platform/ui/UiString.h"

#include <QLabel>

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using telmoonetest::livePayload;
using telmoonetest::ScreenFixture;
using telmoonetest::settingsPayload;
namespace alarm = simulator::telmoOneAlarm;

constexpr std::uint32_t disconnected = 0;
constexpr std::uint32_t liveData = 2;
constexpr std::uint32_t settingsRead = 3;
constexpr std::uint32_t doseResetDone = 4;
constexpr std::uint32_t pause = 7;
constexpr std::uint32_t resume = 8;
// 01.01.2000 14:05:09 local time.
constexpr ovDT readingTime = ((14 * 60 + 5) * 60 + 9) * 1000LL;

// Sees the events of the category after the screen, consuming none.
class LaterSubscriber : public OvEventSubscriber {
public:
    LaterSubscriber() : OvEventSubscriber(telmoOneEventCategory, 2000) {}
    void notify(const OvEventIntfPtr& event) override { ids.push_back(event->idGet()); }
    std::vector<std::uint32_t> ids;
};

// Marks the dialog, once its check has ended, so that a later check start shows: a start
// stores the language code even when it starts nothing, as this one does.
void checkProbeSet(TFrmFirmwareUpdt& dialog) {
    ASSERT_TRUE(uicoretest::spinUntil([&dialog] { return !dialog.checkRunningGet(); },
                                      shelltest::patience));
    dialog.checkStart(OvString(), OvString(), u"probe", false);
}

bool checkAskedSinceProbe(const TFrmFirmwareUpdt& dialog) {
    return dialog.languageCodeGet() != OvString(u"probe");
}

class ScreenEvents : public ::testing::Test {
protected:
    // A data-file screen: nothing runs, so every event comes from the test.
    void SetUp() override { fixture_.make(nullptr, screenMode::dataFile); }

    TFrameTelmoOne& screen() { return fixture_.screen(); }
    ui::GridData* rows() { return screen().m_grid_->dataGet(); }

    ScreenFixture fixture_;
};

struct settingsCase {
    const char* name;
    std::uint8_t alarms;
    std::uint8_t threshold;
    bool sound;
    bool vibration;
    int listIndex;
    bool lineActive;
    double lineValue;
};

class ScreenSettingsWord : public ::testing::TestWithParam<settingsCase> {
protected:
    ScreenFixture fixture_;
};

TEST_P(ScreenSettingsWord, ShowsTheWordOnSwitchesListAndLine) {
    const settingsCase& c = GetParam();
    TFrameTelmoOne& screen = fixture_.make(nullptr, screenMode::dataFile);
    ScreenFixture::post(settingsRead, settingsPayload(c.alarms, c.threshold));
    EXPECT_EQ(screen.sliderSound_->stateGet(), c.sound);
    EXPECT_EQ(screen.sliderVibro_->stateGet(), c.vibration);
    EXPECT_EQ(screen.lstThresholds_->itemIndexGet(), c.listIndex);
    EXPECT_EQ(screen.chartThresholdLine_->activeGet(), c.lineActive);
    if (c.lineActive) {
        EXPECT_DOUBLE_EQ(screen.chartThresholdLine_->valueGet(), c.lineValue);
    }
    EXPECT_EQ(screen.deviceSettingsGet().threshold, c.threshold);
    // Without the data flow nothing can be applied.
    EXPECT_FALSE(screen.actBtnSaveDeviceSettings_->enabledGet());
}

INSTANTIATE_TEST_SUITE_P(
    Words, ScreenSettingsWord,
    ::testing::Values(settingsCase{"allOff", 0, 0, false, false, 0, false, 0},
                      settingsCase{"soundAtOneTenth", alarm::sound, 10, true, false, 1, true, 0.10},
                      settingsCase{"bothAtOne", alarm::sound | alarm::vibration, 100, true, true, 10, true, 1.00},
                      settingsCase{"betweenStepsRoundsDown", alarm::vibration, 15, false, true, 1, true, 0.15},
                      settingsCase{"noiseBitsIgnored", 0xFC | alarm::vibration, 50, false, true, 5, true, 0.50},
                      settingsCase{"beyondTheListShowsItsEnd", alarm::sound, 250, true, false, 10, true, 2.50}),
    [](const ::testing::TestParamInfo<settingsCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenEvents, AWordOfAnotherLengthShowsTheLastWordAgain) {
    ScreenFixture::post(settingsRead, settingsPayload(alarm::sound, 30));
    OvBinBuffer threeBytes;
    const ovU8 bytes[] = {0, 0, 0};
    threeBytes.append(3, bytes);
    ScreenFixture::post(settingsRead, OvVariant(threeBytes));
    EXPECT_TRUE(screen().sliderSound_->stateGet());
    EXPECT_EQ(screen().lstThresholds_->itemIndexGet(), 3);
}

// The screen's open dialog starts in the samples, as the main window's does, until the user
// confirms one; a cancelled dialog leaves that for the next.
TEST_F(ScreenEvents, ItsOpenDialogStartsInTheSamplesUntilAFileIsChosen) {
    const shelltest::SamplesFolder samples;
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime, 12, 150000, 37));
    const filestest::ScratchFolder scratch;
    const QString path = ui::qt(scratch.text("session"));
    const uitest::ScriptedFileDialogs dialogs{{true, path, 1}, {}, {true, path + QStringLiteral(".telmoOne"), 1}, {}};
    ui::ActionList::updateAll();
    ASSERT_TRUE(screen().actFileSaveGrid_->execute());
    for (int run = 0; run < 3; ++run) {
        screen().actFileImportGrid_->execute();
    }
    ASSERT_EQ(dialogs.asked().size(), 4);
    EXPECT_EQ(dialogs.asked()[1].folder, samples.pathGet()) << "the first one";
    EXPECT_EQ(dialogs.asked()[2].folder, samples.pathGet()) << "after a cancelled one";
    EXPECT_NE(dialogs.asked()[3].folder, samples.pathGet()) << "after a confirmed one";
    EXPECT_EQ(rows()->rowCountGet(), 2) << "the chosen file is open";
}

TEST_F(ScreenEvents, TheFirstReadingFillsTilesRowAndPointsAndStartsTheSilentCheck) {
    ScreenFixture::connectedPost(false);
    ASSERT_TRUE(screen().firmwareCheckPendingGet());
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime, 12, 150000, 37));
    EXPECT_EQ(fixture_.control<QLabel>("txtActivityVal_")->text(), QStringLiteral("0.12 uSv/h"));
    EXPECT_EQ(fixture_.control<QLabel>("txtDoseVal_")->text(), QStringLiteral("1.50 mSv"));
    EXPECT_TRUE(fixture_.control<ui::HtmlText>("txtCpmVal_")->textGet().startsWith(QStringLiteral("37 min")));
    ASSERT_EQ(rows()->rowCountGet(), 2);
    const QStringList row{rows()->cellGet(0, 1), rows()->cellGet(1, 1), rows()->cellGet(2, 1),
                          rows()->cellGet(3, 1), rows()->cellGet(4, 1), rows()->cellGet(5, 1)};
    EXPECT_EQ(row, (QStringList{"1", "01.01.2000", "14:05:09", "0.12", "1500", "37"}));
    EXPECT_EQ(screen().serActivity_->countGet(), 1);
    EXPECT_DOUBLE_EQ(screen().serDose_->yValuesGet()[0], 1500.0);
    EXPECT_DOUBLE_EQ(screen().serCpm_->yValuesGet()[0], 37.0);
    EXPECT_EQ(screen().serActivity_->labelGet(0), QStringLiteral("14:05:09"));
    EXPECT_FALSE(screen().serDose_->hasLabels());
    TFrmFirmwareUpdt& dialog = *screen().firmwareDialogGet();
    EXPECT_TRUE(dialog.silentGet());
    EXPECT_EQ(dialog.languageCodeGet(), u"en");
    checkProbeSet(dialog);
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime + 10000, 12, 150000, 37));
    EXPECT_EQ(rows()->cellGet(0, 2), QStringLiteral("2"));
    EXPECT_EQ(screen().serActivity_->labelGet(1), QStringLiteral("14:05:19"));
    EXPECT_FALSE(checkAskedSinceProbe(dialog)) << "one silent check a connection";
}

struct sessionCase {
    const char* name;
    std::vector<int> answers;
    int rowsAfter;
    // No row is selected in a table of the header alone.
    int selectedRow;
    // The readings saved to a data file before they go.
    bool saved;
};

class ScreenPreviousSession : public ::testing::TestWithParam<sessionCase> {
protected:
    ScreenFixture fixture_;
};

// The same instrument back with readings on show: the user keeps them, or drops them with or
// without saving; either way the selection ends on the table's last row.
TEST_P(ScreenPreviousSession, AsksWhetherToContinueAndEndsOnTheLastRow) {
    const sessionCase& c = GetParam();
    const uitest::ScriptedBoxes boxes(c.answers);
    filestest::ScratchFolder scratch;
    const QString path = ui::qt(scratch.text("kept.telmoOne"));
    std::optional<uitest::ScriptedFileDialogs> dialogs;
    if (c.saved) {
        dialogs.emplace(std::initializer_list<ui::FileDialogAnswer>{{true, path, 1}});
    }
    TFrameTelmoOne& screen = fixture_.make(nullptr, screenMode::dataFile);
    ScreenFixture::connectedPost(false);
    for (int reading = 0; reading < 3; ++reading) {
        ScreenFixture::post(liveData, livePayload(screen.workerGet(), readingTime + reading * 1000, 1, 1, 1));
    }
    screen.m_grid_->cellSelect(2, 1);
    ScreenFixture::connectedPost(true);
    ASSERT_FALSE(boxes.asked().isEmpty());
    EXPECT_EQ(boxes.asked().front().text,
              QStringLiteral("Do you want to continiue the previous session?"));
    EXPECT_EQ(screen.m_grid_->dataGet()->rowCountGet(), c.rowsAfter);
    EXPECT_EQ(screen.serActivity_->countGet(), c.rowsAfter - 1);
    EXPECT_EQ(screen.m_grid_->focusedCellGet().row, c.selectedRow);
    EXPECT_EQ(std::filesystem::exists(scratch.at("kept.telmoOne")), c.saved);
    // The same instrument is no reason for a second silent check.
    EXPECT_FALSE(screen.firmwareCheckPendingGet());
    checkProbeSet(*screen.firmwareDialogGet());
    ScreenFixture::post(liveData, livePayload(screen.workerGet(), readingTime, 1, 1, 1));
    EXPECT_FALSE(checkAskedSinceProbe(*screen.firmwareDialogGet()));
}

INSTANTIATE_TEST_SUITE_P(Answers, ScreenPreviousSession,
                         ::testing::Values(sessionCase{"continued", {ui::idYes}, 4, 3, false},
                                           sessionCase{"droppedUnsaved", {ui::idNo, ui::idNo}, 1, -1, false},
                                           sessionCase{"droppedSaved", {ui::idNo, ui::idYes}, 1, -1, true}),
                         [](const ::testing::TestParamInfo<sessionCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenEvents, AHiddenDoseRateSeriesGivesTheLabelsToTheDoseSeries) {
    screen().cbShowActivity_->click();
    ScreenFixture::connectedPost(false);
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime, 1, 1, 1));
    EXPECT_FALSE(screen().serActivity_->hasLabels());
    EXPECT_EQ(screen().serDose_->labelGet(0), QStringLiteral("14:05:09"));
    // A hidden series still takes its points and its cells, in a hidden column.
    EXPECT_EQ(screen().serActivity_->countGet(), 1);
    EXPECT_TRUE(screen().m_grid_->columnHiddenGet(3));
    EXPECT_EQ(rows()->cellGet(3, 1), QStringLiteral("0.01"));
}

TEST_F(ScreenEvents, TheDoseResetZeroesTheTileAndOnlyANonZeroDoseEnablesTheButtonAgain) {
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime, 5, 250, 9));
    EXPECT_TRUE(screen().actBtnResetDose_->enabledGet());
    ScreenFixture::post(doseResetDone);
    EXPECT_FALSE(screen().actBtnResetDose_->enabledGet());
    EXPECT_EQ(fixture_.control<QLabel>("txtDoseVal_")->text(), QStringLiteral("0.00 uSv"));
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime, 5, 0, 9));
    EXPECT_FALSE(screen().actBtnResetDose_->enabledGet());
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime, 5, 1, 9));
    EXPECT_TRUE(screen().actBtnResetDose_->enabledGet());
}

// Told once, the link dropped, and the screen offline: the last reading's values leave the
// tiles (the table keeps them) and the alarm settings wait for the next connection.
TEST_F(ScreenEvents, TheLossOfTheInstrumentIsToldOnceAndDropsItsLink) {
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime, 5, 250, 9));
    ASSERT_TRUE(screen().layDeviceSettings_->isEnabled());
    const uitest::ScriptedBoxes boxes{ui::idOk};
    ScreenFixture::post(disconnected);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("The device has been disconnected"));
    EXPECT_FALSE(screen().actBtnSaveDeviceSettings_->enabledGet());
    EXPECT_FALSE(screen().actBtnResetDose_->enabledGet());
    EXPECT_FALSE(screen().workerGet().linkedGet());
    EXPECT_TRUE(fixture_.control<QLabel>("txtActivityVal_")->text().isEmpty());
    EXPECT_TRUE(fixture_.control<QLabel>("txtDoseVal_")->text().isEmpty());
    EXPECT_TRUE(fixture_.control<ui::HtmlText>("txtCpmVal_")->textGet().isEmpty());
    EXPECT_FALSE(screen().layDeviceSettings_->isEnabled());
    EXPECT_EQ(rows()->rowCountGet(), 2);
}

// What reaches the screen of its instrument, in order.
enum class report {
    loss,
    // The worker's, as it connects.
    connection,
    // The firmware dialog's, which starts the flow: the worker finds no instrument and says so.
    resume,
    // No event: the screen linked again, as Start links it, to an instrument the worker then
    // reports lost.
    newLink
};

struct lossReportsCase {
    const char* name;
    std::vector<report> reports;
    // The losses queued before the first is delivered: the order a busy machine gives, a
    // second report queued beside the first while its box is up. Else each is delivered
    // before the next comes.
    bool queuedTogether;
    // The boxes that tell a loss.
    int told;
};

void PrintTo(const lossReportsCase& c, std::ostream* os) {
    *os << c.name;
}

// A screen on a link, as a loss finds it. Its boxes deliver the queue while they are up, as
// a real box's loop has the main loop's ticker do.
class ScreenLossReports : public ::testing::TestWithParam<lossReportsCase> {
protected:
    // First: it outlives the screen.
    shelltest::PatientPort port_;
    ScreenFixture fixture_;
};

// One loss, one box: reported again (by the worker, beside its first report, or by the
// connection asked for after it) while the screen is offline, it is told once; a loss after
// the instrument came back, or after a new link, is new.
TEST_P(ScreenLossReports, TellEachLossOnce) {
    const lossReportsCase& c = GetParam();
    TFrameTelmoOne& screen = fixture_.make(&port_.master, screenMode::dataFile);
    const uitest::ScriptedBoxes boxes(std::vector<int>(static_cast<std::size_t>(c.told), ui::idOk));
    for (const report next : c.reports) {
        switch (next) {
        case report::loss:
            OvEventDispatcher::eventPost(telmoOneEventCategory, disconnected, OvVariant());
            if (!c.queuedTogether) {
                ScreenFixture::deliver();
            }
            break;
        case report::connection:
            ScreenFixture::connectedPost(false);
            break;
        case report::resume:
            ScreenFixture::post(resume, OvVariant(2U));
            EXPECT_TRUE(shelltest::deliveredUntil([&screen] { return !screen.dataFlowOnGet(); }))
                << "the worker never reported finding no instrument";
            break;
        case report::newLink:
            screen.workerGet().linkSet(&port_.master);
            break;
        }
    }
    ScreenFixture::deliver();
    EXPECT_EQ(boxes.asked().size(), c.told);
    EXPECT_FALSE(screen.workerGet().linkedGet());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ScreenLossReports,
    ::testing::Values(lossReportsCase{"ReportedTwice", {report::loss, report::loss}, false, 1},
                      lossReportsCase{"ReportedTwiceBesideEachOther", {report::loss, report::loss}, true, 1},
                      lossReportsCase{"ReportedAgainAfterAResume", {report::loss, report::resume}, false, 1},
                      lossReportsCase{"LostAgainAfterAConnection", {report::loss, report::connection, report::loss},
                                      false, 2},
                      lossReportsCase{"ReportedTwiceAfterAConnection",
                                      {report::loss, report::connection, report::loss, report::loss}, false, 2},
                      lossReportsCase{"LostAgainAfterANewLink", {report::loss, report::newLink, report::loss}, false,
                                      2}),
    uitest::caseName<lossReportsCase>);

TEST_F(ScreenEvents, APauseWithoutTheInstrumentIsSkippedAndTheDialogTellsTheUser) {
    const uitest::ScriptedBoxes boxes{ui::idOk};
    ScreenFixture::post(pause);
    EXPECT_EQ(screen().firmwareDialogGet()->instrumentsMissingGet(), 1U);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().caption, QStringLiteral("Firmware update"));
    EXPECT_FALSE(screen().actBtnSaveDeviceSettings_->enabledGet());
    EXPECT_EQ(screen().actBtnStartStopDataFlow_->textGet(), QStringLiteral("Start"));
}

// The instrument may still be in its bootloader: nothing is offered that writes to it before
// it answers.
TEST_F(ScreenEvents, AResumeStartsTheFlowWithTheCommandsOffUntilTheInstrumentAnswers) {
    // The resume alone: the worker it starts finds no instrument here, and its report of that,
    // delivered too, would stop the flow again.
    ScreenFixture::deliver();
    OvEventDispatcher::eventPost(telmoOneEventCategory, resume, OvVariant(1U));
    ASSERT_TRUE(OvEventDispatcher::eventProcess());
    EXPECT_TRUE(screen().dataFlowOnGet());
    EXPECT_FALSE(screen().actBtnSaveDeviceSettings_->enabledGet());
    EXPECT_FALSE(screen().actBtnResetDose_->enabledGet());
    EXPECT_EQ(screen().actBtnStartStopDataFlow_->textGet(), QStringLiteral("Stop"));
}

TEST_F(ScreenEvents, IdsBeyondTheVocabularyAreConsumedAndChangeNothing) {
    LaterSubscriber later;
    for (std::uint32_t id : {5U, 9U, 1000U}) {
        ScreenFixture::post(id);
    }
    EXPECT_TRUE(later.ids.empty());
    EXPECT_EQ(rows()->rowCountGet(), 1);
}

} // namespace

namespace {

// A data file handed in by the main window: its serial shown, its rows in the table and the
// chart in the user's formats, the tiles of the last reading emptied.
TEST_F(ScreenEvents, ADataFilesTableReplacesTheReadingsOnShow) {
    ScreenFixture::post(liveData, livePayload(screen().workerGet(), readingTime, 5, 250, 9));
    fixture_.window().dateFormatSet(2);
    const textTable file{{u"1", u"15.12.2026", u"14:05:09", u"0.12", u"25.0", u"31",
                          u"2", u"15.12.2026", u"14:05:19", u"0.15", u"25.1", u"33"},
                         6, 2};
    screen().tableOpen(file, u"010203-0049-001234");
    EXPECT_EQ(fixture_.control<QLabel>("txtSerialNum_")->text(), QStringLiteral("S/N 010203-0049-001234"));
    EXPECT_TRUE(fixture_.control<QLabel>("txtFwVer_")->isHidden());
    EXPECT_TRUE(fixture_.control<QLabel>("txtActivityVal_")->text().isEmpty());
    ASSERT_EQ(rows()->rowCountGet(), 3);
    EXPECT_EQ(rows()->cellGet(1, 2), QStringLiteral("2026.12.15"));
    EXPECT_EQ(rows()->cellGet(3, 2), QStringLiteral("0.15"));
    ASSERT_EQ(screen().serActivity_->countGet(), 2);
    EXPECT_EQ(screen().serActivity_->labelGet(1), QStringLiteral("14:05:19"));
}

} // namespace
