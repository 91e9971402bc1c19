// Back to the instrument after a data file: connected through the main window, the user opens
// a data file, which stops the readings; the instrument stays plugged in, or is pulled and
// plugged in again (on another port), and one click on Start shows its live values again. Or
// the instrument was lost, or came back from a firmware update: Start, or the update's end,
// asks whether to continue the session on show, and no reading is taken while the question
// waits for its answer; the instrument pulled while it waits is told lost once. Another
// instrument in its place shows nothing of its own before the readings on show may go, and
// never continues them.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "app/telmoone/telmoOneTableFiles.h"
#include "framework/events/OvEventIntf.h"
#include "framework/events/OvEventSubscriber.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"
#include "tools/simulator/families/TelmoOneFamily.h"
#include "tools/simulator/families/TelmoOneRecords.h"

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using shelltest::family;
using telmoonetest::ScreenFixture;

// The order numbers in the serials of the session's instrument and of another one.
constexpr std::uint32_t sessionOrder = 1234;
constexpr std::uint32_t otherOrder = 5678;
const std::string sessionSerial = "S/N 010203-0049-001234";
const std::string otherSerial = "S/N 010203-0049-005678";

// The screen's questions as it words them.
const std::string continueQuestion = "Do you want to continiue the previous session?";
const std::string saveQuestion = "Do you want to save it?";

// Not of the region 0643, which would switch the interface to Russian; its live reading holds
// the count rate.
void readingSet(shelltest::SimulatedInstrument& instrument, std::uint32_t cpm, std::uint32_t order = sessionOrder) {
    instrument.telmoOne->stateChange([cpm, order](simulator::TelmoOneState& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::telmoOneTypeId);
        identity.regionNumber = 49;
        identity.orderNumber = order;
        state.identity = simulator::identityEncode(identity);
        state.liveRecord = simulator::telmoOneLiveRecordEncode({12, 2500, cpm});
    });
}

// A search of the ports, an identification and a first reading: generous, for a loaded machine.
constexpr uicoretest::milliseconds connectionPatience{30000};

bool until(const std::function<bool()>& condition) {
    return uicoretest::spinUntil(
        [&] {
            ScreenFixture::deliver();
            return condition();
        },
        connectionPatience);
}

// The script's answer to the box asked last; a box beyond the script fails the test.
int scriptedAnswer(const std::vector<int>& answers, const QStringList& asked, const ui::BoxRequest& request) {
    if (asked.size() > static_cast<qsizetype>(answers.size())) {
        ADD_FAILURE() << "A message box beyond the script: " << request.text.toStdString();
        return request.defaultResult;
    }
    return answers[static_cast<std::size_t>(asked.size() - 1)];
}

struct ComeBackCase {
    const char* name;
    bool pluggedInAgain;
};

class ScreenReconnect : public ::testing::TestWithParam<ComeBackCase> {};

TEST_P(ScreenReconnect, OneClickOnStartAfterOpeningAFileShowsLiveValuesAgain) {
    shelltest::PluggedInstruments plugged;
    shelltest::SimulatedInstrument* instrument = &plugged.plugIn(family::telmoOne);
    readingSet(*instrument, 31);
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFrameTelmoOne& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.show();
    // The shortest period: a session long enough to save comes in seconds.
    screen.txtDataRefreshPeriod_->textSet(QStringLiteral("2"));
    screen.txtDataRefreshPeriod_->onChange();
    const auto cpmShown = [&](const char* cpm) {
        return fixture.control<ui::HtmlText>("txtCpmVal_")->textGet().startsWith(QString::fromLatin1(cpm));
    };
    ASSERT_TRUE(screen.actBtnStartStopDataFlow_->execute());
    ASSERT_TRUE(until([&] { return cpmShown("31"); }));
    // Three readings make a session that can be saved.
    ASSERT_TRUE(until([&] { return screen.actFileSaveGrid_->enabledGet(); }));

    filestest::ScratchFolder scratch;
    const QString path = ui::qt(scratch.text("session"));
    {
        const uitest::ScriptedFileDialogs dialogs{{true, path, 1}, {true, path + QStringLiteral(".telmoOne"), 1}};
        ASSERT_TRUE(screen.actFileSaveGrid_->execute());
        ASSERT_TRUE(screen.actFileImportGrid_->execute());
    }
    ASSERT_FALSE(screen.dataFlowOnGet());
    if (GetParam().pluggedInAgain) {
        plugged.unplug({instrument});
        instrument = &plugged.plugIn(family::telmoOne);
        plugged.environmentPublish();
    }
    readingSet(*instrument, 77);

    // The same instrument identified again asks whether to go on with the session shown.
    const uitest::ScriptedBoxes boxes{ui::idYes};
    ASSERT_TRUE(screen.actBtnStartStopDataFlow_->execute());
    EXPECT_TRUE(until([&] { return cpmShown("77"); }));
    EXPECT_TRUE(screen.dataFlowOnGet());
}

INSTANTIATE_TEST_SUITE_P(Instrument, ScreenReconnect,
                         ::testing::Values(ComeBackCase{"StillPluggedIn", false}, ComeBackCase{"PluggedInAgain", true}),
                         uitest::caseName<ComeBackCase>);

struct questionCase {
    const char* name;
    // To "continue the previous session?", then to "save it?".
    std::vector<int> answers;
    bool continued;
    bool saved;
};

// A session of readings from a plugged-in instrument, and the roads that bring the question
// whether to continue it.
class SessionRoad : public ::testing::Test {
protected:
    // The count rate of the instrument's readings: of the old session, and once it is back.
    static constexpr std::uint32_t cpmOld = 31;
    static constexpr std::uint32_t cpmBefore = 77;

    static constexpr int cpmColumn = 5;

    int rowCount() const { return screen().m_grid_->dataGet()->rowCountGet(); }
    TFrameTelmoOne& screen() const { return fixture_.screen(); }
    // The count rate of the reading in the row, as its first two digits.
    std::string cpmAt(int row) const {
        return screen().m_grid_->dataGet()->cellGet(cpmColumn, row).left(2).toStdString();
    }
    std::string serialShown() const { return fixture_.control<QLabel>("txtSerialNum_")->text().toStdString(); }
    int thresholdShown() const { return screen().lstThresholds_->itemIndexGet(); }

    // Start, and the answers in turn to the boxes it brings, each box's text kept.
    bool startAnswered(const std::vector<int>& answers, QStringList& asked,
                       const std::function<void()>& whileAsked = [] {}) {
        const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest& request) {
            asked.append(request.text);
            whileAsked();
            return scriptedAnswer(answers, asked, request);
        });
        const bool answered = screen().actBtnStartStopDataFlow_->execute() &&
                              until([&] { return asked.size() == static_cast<qsizetype>(answers.size()); });
        ui::messageBoxScriptSet(previous);
        return answered;
    }

    // The session's readings on show as they were, under their serial, and no other taken.
    void sessionKeptCheck() {
        EXPECT_EQ(serialShown(), sessionSerial);
        EXPECT_EQ(thresholdShown(), 0);
        EXPECT_EQ(rowCount(), sessionRows_);
        EXPECT_EQ(cpmAt(sessionRows_ - 1), std::to_string(cpmOld));
    }

    // A session of readings under way.
    void sessionRun() {
        instrument_ = &plugged_.plugIn(family::telmoOne);
        readingSet(*instrument_, cpmOld);
        plugged_.environmentPublish();
        fixture_.make(nullptr, screenMode::dataFile).show();
        screen().txtDataRefreshPeriod_->textSet(QStringLiteral("2"));
        screen().txtDataRefreshPeriod_->onChange();
        ASSERT_TRUE(screen().actBtnStartStopDataFlow_->execute());
        ASSERT_TRUE(until([&] { return rowCount() >= 3; }));
    }

    std::size_t requests(std::uint16_t rpcId) const { return devicetest::rpcRequestCount(instrument_->line, rpcId); }

    // The firmware dialog's pause, which sends the instrument to its bootloader.
    void bootloaderEnter() {
        ScreenFixture::post(static_cast<std::uint32_t>(telmoOneScreenEvent::pause));
        ASSERT_TRUE(until([&] { return instrument_->line.modeGet() == simulator::SimulatorMode::bootloader; }));
    }

    // The instrument back in normal mode and the port open again at the firmware's rate, as the
    // flashing leaves it.
    void bootloaderLeave() {
        instrument_->line.modeSet(simulator::SimulatorMode::normal);
        fixture_.window().rpcChannelGet()->call(u"open");
    }

    // A session of readings, then the instrument lost and the loss told.
    void sessionThenLoss() {
        ASSERT_NO_FATAL_FAILURE(sessionRun());
        const uitest::ScriptedBoxes lossTold{ui::idOk};
        plugged_.unplug({instrument_});
        ASSERT_TRUE(until([&] { return !lossTold.asked().isEmpty(); }));
        instrument_ = &plugged_.plugIn(family::telmoOne);
        readingSet(*instrument_, cpmBefore);
        plugged_.environmentPublish();
    }

    shelltest::PluggedInstruments plugged_;
    shelltest::SimulatedInstrument* instrument_ = nullptr;
    ScreenFixture fixture_;
    // The rows of the session on show when the road to the question began.
    int sessionRows_ = 0;
};

class ScreenSessionQuestion : public SessionRoad, public ::testing::WithParamInterface<questionCase> {
protected:
    // The count rate of the readings taken after the answer.
    static constexpr std::uint32_t cpmAfter = 88;

    QString cpmTile() const { return fixture_.control<ui::HtmlText>("txtCpmVal_")->textGet(); }

    // A session of readings, then the firmware dialog's pause; the flashing over, the
    // instrument is back.
    void sessionThenFirmwareUpdate() {
        ASSERT_NO_FATAL_FAILURE(sessionRun());
        ASSERT_NO_FATAL_FAILURE(bootloaderEnter());
        bootloaderLeave();
        readingSet(*instrument_, cpmBefore);
    }

    // The question held open for two rounds of the data timer, each of which confirms the
    // instrument before the live read it queued would go out; then readings change, so that
    // those taken after the answer tell themselves apart.
    void questionHold() {
        const int rowsAsked = rowCount();
        const QString tileAsked = cpmTile();
        const std::size_t confirmations = requests(simulator::telmoOneRpc::identity);
        EXPECT_TRUE(until([&] { return requests(simulator::telmoOneRpc::identity) >= confirmations + 2; }));
        EXPECT_EQ(requests(simulator::telmoOneRpc::liveRecord), liveReadsBeforeAsking_)
            << "a live read while the question was open";
        EXPECT_EQ(rowCount(), rowsAsked);
        EXPECT_EQ(cpmTile().toStdString(), tileAsked.toStdString());
        oldSessionRows_ = rowsAsked;
        readingSet(*instrument_, cpmAfter);
    }

    // The road taken to the question, then its answers as the case gives them.
    void questionAnswersCheck(const std::function<bool()>& questionRaise);

    int oldSessionRows_ = 0;
    // The live reads the instrument had answered when the road to the question began.
    std::size_t liveReadsBeforeAsking_ = 0;
};

void ScreenSessionQuestion::questionAnswersCheck(const std::function<bool()>& questionRaise) {
    const questionCase& c = GetParam();
    filestest::ScratchFolder scratch;
    std::optional<uitest::ScriptedFileDialogs> dialogs;
    if (c.saved) {
        dialogs.emplace(std::initializer_list<ui::FileDialogAnswer>{{true, ui::qt(scratch.text("old.telmoOne")), 1}});
    }
    QStringList asked;
    const std::vector<int>& answers = c.answers;
    const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest& request) {
        asked.append(request.text);
        if (asked.size() == 1) {
            questionHold();
        } else {
            // The session offered for saving is the old one with nothing new.
            EXPECT_EQ(rowCount(), oldSessionRows_);
        }
        return scriptedAnswer(answers, asked, request);
    });
    liveReadsBeforeAsking_ = requests(simulator::telmoOneRpc::liveRecord);
    const bool started = questionRaise();
    const bool newReading = started && until([&] { return asked.size() == static_cast<qsizetype>(answers.size()) &&
                                                          rowCount() > (c.continued ? oldSessionRows_ : 1); });
    ui::messageBoxScriptSet(previous);
    ASSERT_TRUE(newReading);
    ASSERT_EQ(asked.front().toStdString(), continueQuestion);
    // The first reading after the answer follows the old session's last, or opens the table.
    const int firstAfter = c.continued ? oldSessionRows_ : 1;
    EXPECT_EQ(cpmAt(firstAfter), std::to_string(cpmAfter));
    if (c.continued) {
        EXPECT_EQ(cpmAt(firstAfter - 1), std::to_string(cpmOld));
    }
    EXPECT_EQ(std::filesystem::exists(scratch.at("old.telmoOne")), c.saved);
}

TEST_P(ScreenSessionQuestion, NoReadingIsTakenWhileTheQuestionIsOpen) {
    ASSERT_NO_FATAL_FAILURE(sessionThenLoss());
    questionAnswersCheck([&] { return screen().actBtnStartStopDataFlow_->execute(); });
}

// The firmware dialog's resume restarts the flow without a Start: the same question, the same
// answers.
TEST_P(ScreenSessionQuestion, NoReadingIsTakenWhileTheQuestionAfterAFirmwareUpdateIsOpen) {
    ASSERT_NO_FATAL_FAILURE(sessionThenFirmwareUpdate());
    questionAnswersCheck([] {
        ScreenFixture::post(static_cast<std::uint32_t>(telmoOneScreenEvent::resume), OvVariant(1U));
        return true;
    });
}

INSTANTIATE_TEST_SUITE_P(Answers, ScreenSessionQuestion,
                         ::testing::Values(questionCase{"continued", {ui::idYes}, true, false},
                                           questionCase{"droppedUnsaved", {ui::idNo, ui::idNo}, false, false},
                                           questionCase{"droppedSaved", {ui::idNo, ui::idYes}, false, true}),
                         uitest::caseName<questionCase>);

struct restartWaitCase {
    const char* name;
    // The flow stopped and started again while the instrument is in its bootloader.
    bool startedAgain;
};

void PrintTo(const restartWaitCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenRestartWait : public SessionRoad, public ::testing::WithParamInterface<restartWaitCase> {
protected:
    ui::Button* button(const char* name) const { return fixture_.control<ui::Button>(name); }

    // The settings controls whose values a save writes: each open to the user, or not.
    void settingsControlsOpenCheck(bool open) const {
        for (const char* name : {"sliderSound_", "sliderVibro_", "lstThresholds_"}) {
            EXPECT_EQ(fixture_.control<QWidget>(name)->isEnabled(), open) << name;
        }
    }
};

// Takes the live readings before the screen sees them.
class ReadingsHeld : public OvEventSubscriber {
public:
    ReadingsHeld() : OvEventSubscriber(telmoOneEventCategory, 0) {}
    void notify(const OvEventIntfPtr& event) override {
        if (event->idGet() == static_cast<std::uint32_t>(telmoOneEvent::liveData)) {
            event->consume();
        }
    }
};

// After a firmware road that wrote nothing the screen takes the instrument up again and waits
// while it sits in its bootloader, where a save or a dose reset would be dropped unsaid: neither
// is offered until the instrument is back, and then both reach it.
TEST_P(ScreenRestartWait, OffersTheWritesOnlyOnceTheInstrumentIsBack) {
    ASSERT_NO_FATAL_FAILURE(sessionRun());
    ASSERT_NO_FATAL_FAILURE(bootloaderEnter());
    ScreenFixture::post(static_cast<std::uint32_t>(telmoOneScreenEvent::resume), OvVariant(10U));
    if (GetParam().startedAgain) {
        ASSERT_TRUE(screen().actBtnStartStopDataFlow_->execute());
        ASSERT_TRUE(screen().actBtnStartStopDataFlow_->execute());
    }
    // An identification the bootloader leaves unanswered, and a control changed meanwhile.
    ASSERT_TRUE(until([&] { return screen().workerGet().idleGet(); }));
    ASSERT_FALSE(screen().workerGet().connectedGet());
    screen().sliderSound_->stateSet(true);
    EXPECT_FALSE(button("btnResetDose_")->isEnabled()) << "reset dose offered while nothing answers";
    EXPECT_FALSE(button("btnApplySettings_")->isEnabled()) << "save offered while nothing answers";
    // Nor can a setting be changed that nothing would write, and that the take-up would undo.
    settingsControlsOpenCheck(false);
    const bool vibration = screen().sliderVibro_->stateGet();
    QTest::mouseClick(screen().sliderVibro_, Qt::LeftButton);
    EXPECT_EQ(screen().sliderVibro_->stateGet(), vibration) << "the vibro switch changed while nothing answers";

    // No reading reaches the screen: what it offers at the take-up is the take-up's own.
    const ReadingsHeld held;
    const uitest::ScriptedBoxes continued{ui::idYes};
    bootloaderLeave();
    ASSERT_TRUE(until([&] { return !continued.asked().isEmpty(); }));
    settingsControlsOpenCheck(true);
    ASSERT_TRUE(button("btnResetDose_")->isEnabled()) << "reset dose not offered once the instrument is back";
    // The settings read back show on the controls; one changed now offers the save.
    screen().sliderSound_->stateSet(!screen().sliderSound_->stateGet());
    ASSERT_TRUE(button("btnApplySettings_")->isEnabled());
    const auto alarm = [](bool on, std::uint8_t bit) { return on ? bit : std::uint8_t{0}; };
    const std::vector<std::uint8_t> written = simulator::telmoOneSettingsEncode(
        {static_cast<std::uint8_t>(alarm(screen().sliderSound_->stateGet(), simulator::telmoOneAlarm::sound) |
                                   alarm(screen().sliderVibro_->stateGet(), simulator::telmoOneAlarm::vibration)),
         0});
    button("btnApplySettings_")->click();
    button("btnResetDose_")->click();
    EXPECT_TRUE(until([&] { return instrument_->telmoOne->stateGet().doseResets == 1; }));
    EXPECT_TRUE(until([&] { return instrument_->telmoOne->stateGet().settings == written; }));
}

INSTANTIATE_TEST_SUITE_P(Waits, ScreenRestartWait,
                         ::testing::Values(restartWaitCase{"Resumed", false},
                                           restartWaitCase{"StoppedAndStartedAgain", true}),
                         uitest::caseName<restartWaitCase>);

struct lossAtQuestionCase {
    const char* name;
    // To "continue the previous session?", then to "save it?".
    std::vector<int> answers;
    // The worker notices the loss while the question waits, and the screen tells it over the
    // question; else the answer comes first.
    bool toldOverTheQuestion;
};

class ScreenLossAtTheQuestion : public SessionRoad, public ::testing::WithParamInterface<lossAtQuestionCase> {};

// The instrument pulled while the question waits for its answer: the loss is told once, over
// the question or after it, and the screen stays offline whatever the answer.
TEST_P(ScreenLossAtTheQuestion, IsToldOnce) {
    const lossAtQuestionCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(sessionThenLoss());
    const QString lost = QStringLiteral("The device has been disconnected");
    int told = 0;
    QStringList asked;
    const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest& request) {
        if (request.text == lost) {
            ++told;
            return ui::idOk;
        }
        asked.append(request.text);
        if (asked.size() == 1) {
            plugged_.unplug({instrument_});
            if (c.toldOverTheQuestion) {
                EXPECT_TRUE(until([&] { return told > 0; })) << "the loss was not told over the question";
            }
        }
        return scriptedAnswer(c.answers, asked, request);
    });
    const bool started = screen().actBtnStartStopDataFlow_->execute();
    // What the worker was asked meanwhile has been tried and reported, and the reports delivered.
    const bool settled = started && until([&] { return told > 0 && screen().workerGet().idleGet(); });
    ScreenFixture::deliver();
    ui::messageBoxScriptSet(previous);
    ASSERT_TRUE(settled);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.front().toStdString(), continueQuestion);
    EXPECT_EQ(asked.size(), static_cast<qsizetype>(c.answers.size()));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(screen().dataFlowOnGet());
    EXPECT_FALSE(screen().actMenuFirmwareUpdate_->enabledGet()) << "a check offered for an instrument that is gone";
}

INSTANTIATE_TEST_SUITE_P(Answers, ScreenLossAtTheQuestion,
                         ::testing::Values(lossAtQuestionCase{"ContinuedToldOver", {ui::idYes}, true},
                                           lossAtQuestionCase{"DroppedToldOver", {ui::idNo, ui::idNo}, true},
                                           lossAtQuestionCase{"ContinuedToldAfter", {ui::idYes}, false},
                                           lossAtQuestionCase{"DroppedToldAfter", {ui::idNo, ui::idNo}, false}),
                         uitest::caseName<lossAtQuestionCase>);

struct otherInstrumentCase {
    const char* name;
    // To "Do you want to save it?"; after Yes the save dialog writes the file.
    int answer;
};

void PrintTo(const otherInstrumentCase& c, std::ostream* os) {
    *os << c.name;
}

// The session's instrument lost and told, then another one on the port, with its own serial
// and alarm settings, started over the session's unsaved readings.
class ScreenOtherInstrument : public SessionRoad {
protected:
    // The other instrument's alarm threshold, 0.70 µSv/h: entry 7 of the list. The session's
    // instrument keeps its alarm off.
    static constexpr std::uint8_t otherThreshold = 70;
    static constexpr int otherThresholdEntry = 7;

    void otherInstrumentPlugIn() {
        ASSERT_NO_FATAL_FAILURE(sessionThenLoss());
        sessionRows_ = rowCount();
        readingSet(*instrument_, cpmBefore, otherOrder);
        instrument_->telmoOne->stateChange([](simulator::TelmoOneState& state) {
            state.settings = simulator::telmoOneSettingsEncode({simulator::telmoOneAlarm::sound, otherThreshold});
        });
    }
};

class ScreenOtherInstrumentQuestion : public ScreenOtherInstrument,
                                      public ::testing::WithParamInterface<otherInstrumentCase> {};

// Nothing of the other instrument is on show while the question waits; the readings are saved
// under the serial they came under, and stay under it on Cancel.
TEST_P(ScreenOtherInstrumentQuestion, ShowsNothingOfItBeforeTheReadingsMayGo) {
    const otherInstrumentCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(otherInstrumentPlugIn());
    filestest::ScratchFolder scratch;
    const QString path = ui::qt(scratch.text("session.telmoOne"));
    std::optional<uitest::ScriptedFileDialogs> saveAs;
    if (c.answer == ui::idYes) {
        saveAs.emplace(std::initializer_list<ui::FileDialogAnswer>{{true, path, 1}});
    }
    QStringList asked;
    ASSERT_TRUE(startAnswered({c.answer}, asked, [&] { sessionKeptCheck(); }));
    EXPECT_EQ(asked.front().toStdString(), saveQuestion);
    if (c.answer == ui::idCancel) {
        sessionKeptCheck();
        EXPECT_FALSE(screen().dataFlowOnGet());
        return;
    }
    // The other instrument's session, its settings and serial on show.
    EXPECT_TRUE(until([&] { return rowCount() > 1 && serialShown() == otherSerial; }));
    EXPECT_EQ(cpmAt(1), std::to_string(cpmBefore));
    EXPECT_EQ(thresholdShown(), otherThresholdEntry);
    if (c.answer == ui::idYes) {
        saveAs.reset();
        const uitest::ScriptedFileDialogs open{{true, path, 1}};
        textTable saved;
        OvString serial;
        ASSERT_TRUE(telmoOneTableFileChoose(saved, serial));
        EXPECT_EQ("S/N " + OvString::toUtf8(serial), sessionSerial);
        EXPECT_EQ(saved.rows, sessionRows_ - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ScreenOtherInstrumentQuestion,
                         ::testing::Values(otherInstrumentCase{"YesSavesThemUnderTheirSerial", ui::idYes},
                                           otherInstrumentCase{"NoStartsItsSession", ui::idNo},
                                           otherInstrumentCase{"CancelKeepsThemUnderTheirSerial", ui::idCancel}),
                         uitest::caseName<otherInstrumentCase>);

// After the Cancel the session goes on only with the instrument it came from: the other one is
// asked about again; the session's own, back on the port, continues it.
TEST_F(ScreenOtherInstrument, AfterCancelStartAsksAgainAboutTheOtherInstrument) {
    ASSERT_NO_FATAL_FAILURE(otherInstrumentPlugIn());
    QStringList asked;
    ASSERT_TRUE(startAnswered({ui::idCancel}, asked));
    asked.clear();
    ASSERT_TRUE(startAnswered({ui::idNo}, asked));
    EXPECT_EQ(asked.front().toStdString(), saveQuestion);
    EXPECT_TRUE(until([&] { return rowCount() > 1 && serialShown() == otherSerial; }));
    EXPECT_EQ(cpmAt(1), std::to_string(cpmBefore));
}

TEST_F(ScreenOtherInstrument, AfterCancelTheSessionsOwnInstrumentContinuesIt) {
    ASSERT_NO_FATAL_FAILURE(otherInstrumentPlugIn());
    QStringList asked;
    ASSERT_TRUE(startAnswered({ui::idCancel}, asked));
    // The session's instrument answers on the port in the other one's place.
    constexpr std::uint32_t cpmBack = 55;
    readingSet(*instrument_, cpmBack, sessionOrder);
    asked.clear();
    ASSERT_TRUE(startAnswered({ui::idYes}, asked));
    EXPECT_EQ(asked.front().toStdString(), continueQuestion);
    EXPECT_TRUE(until([&] { return rowCount() > sessionRows_; }));
    EXPECT_EQ(cpmAt(sessionRows_), std::to_string(cpmBack));
    EXPECT_EQ(serialShown(), sessionSerial);
}

// Stopped and started again, the user drops the session after saving it, and cancels the save:
// the readings stay, and so does the stop.
TEST_F(SessionRoad, AStopAndStartWhoseSaveIsCancelledKeepsTheReadingsStopped) {
    ASSERT_NO_FATAL_FAILURE(sessionRun());
    ASSERT_TRUE(screen().actBtnStartStopDataFlow_->execute());
    // A read under way when the stop came lands now.
    ScreenFixture::deliver();
    sessionRows_ = rowCount();
    const uitest::ScriptedFileDialogs saveAs{{false, QString(), 1}};
    QStringList asked;
    ASSERT_TRUE(startAnswered({ui::idNo, ui::idYes}, asked));
    EXPECT_EQ(uitest::plainTexts(asked),
              (std::vector<std::string>{continueQuestion, saveQuestion}));
    sessionKeptCheck();
    EXPECT_FALSE(screen().dataFlowOnGet());
}

} // namespace
