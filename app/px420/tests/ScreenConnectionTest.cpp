// The connect button: without a link it asks the main window for the one PX420 plugged in and
// starts polling on it; with anything else plugged in nothing changes and nothing is said;
// shown while the screen asks an instrument that does not answer, it looks again and goes on
// asking. After a data file was opened over a connection, one click brings back the instrument
// still plugged in, or plugged in again; opened as the instrument is taken up, the file stays
// shown once the connection's reports have come.

#include "app/data/px420table/px420SessionTable.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TFrmDeviceSelect.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/OvEventTicker.h"
#include "tools/simulator/families/Px420Family.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

using px420test::ScreenFixture;
using shelltest::family;

// Not of the region 0643, which would switch the interface to Russian.
void regionSet(simulator::Px420Family& px420) {
    px420.stateChange([](simulator::Px420State& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
        identity.regionNumber = 49;
        state.identity = simulator::identityEncode(identity);
    });
}

// Measuring, its live block showing the activity.
void measuringSet(shelltest::SimulatedInstrument& instrument, float activity) {
    regionSet(*instrument.px420);
    instrument.px420->stateChange([activity](simulator::Px420State& state) {
        state.measurementState = simulator::px420Measurement::running;
        state.liveBlock = px420test::liveBlockOf(activity);
    });
}

bool until(const std::function<bool()>& condition) {
    return ScreenFixture::deliveredUntil(condition);
}

struct PluggedCase {
    const char* name;
    std::vector<family> plugged;
};

void PrintTo(const PluggedCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenConnectNothingToTake : public ::testing::TestWithParam<PluggedCase> {};

TEST_P(ScreenConnectNothingToTake, ChangesNothingAndSaysNothing) {
    shelltest::PluggedInstruments plugged;
    for (const family kind : GetParam().plugged) {
        plugged.plugIn(kind);
    }
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.actBtnConnection_->execute();
    EXPECT_FALSE(screen.workerGet().linkedGet());
    EXPECT_FALSE(screen.pollingGet());
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Plugged, ScreenConnectNothingToTake,
                         ::testing::Values(PluggedCase{"None", {}}, PluggedCase{"TelmoOneOnly", {family::telmoOne}},
                                           PluggedCase{"TwoInstruments", {family::px420, family::px420}}),
                         uitest::caseName<PluggedCase>);

TEST(ScreenConnect, TakesTheOnePx420AndConnects) {
    shelltest::PluggedInstruments plugged;
    regionSet(*plugged.plugIn(family::px420).px420);
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.actBtnConnection_->execute();
    EXPECT_TRUE(screen.workerGet().linkedGet());
    EXPECT_TRUE(screen.pollingGet());
    ASSERT_TRUE(until([&] { return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); }));
    EXPECT_TRUE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

// A screen polling a PX420 that does not answer, on the test's own port.
struct SilentInstrumentAsked {
    devicetest::SimulatedPort port;
    simulator::Px420Family silent{port.instrument};
    ScreenFixture fixture;
    // Made once the port is open and silent.
    TFramePX420& screen = silenced().fixture.make(&port.master, screenMode::device);

private:
    SilentInstrumentAsked& silenced() {
        regionSet(silent);
        port.activate();
        port.silence();
        return *this;
    }
};

struct AskingCase {
    const char* name;
    // Another PX420 plugged in meanwhile, which the press finds.
    bool anotherPlugged;
};

void PrintTo(const AskingCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenConnectWhileAsking : public ::testing::TestWithParam<AskingCase> {};

// Mended: shown while the screen asked an instrument that did not answer, the button stopped the
// asking, and only a second press looked for the instrument.
TEST_P(ScreenConnectWhileAsking, LooksAgainAndNeverEndsTheAsking) {
    shelltest::PluggedInstruments plugged;
    if (GetParam().anotherPlugged) {
        regionSet(*plugged.plugIn(family::px420).px420);
    }
    plugged.environmentPublish();
    SilentInstrumentAsked asked;
    devicetest::SimulatedPort& port = asked.port;
    ScreenFixture& fixture = asked.fixture;
    TFramePX420& screen = asked.screen;
    ASSERT_TRUE(screen.pollingGet());
    ASSERT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());

    screen.actBtnConnection_->execute();
    EXPECT_TRUE(screen.pollingGet());
    EXPECT_EQ(screen.workerGet().linkGet() == &port.master, !GetParam().anotherPlugged);
    if (!GetParam().anotherPlugged) {
        port.instrument.faultClear();
    }
    EXPECT_TRUE(until([&] { return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); }));
}

INSTANTIATE_TEST_SUITE_P(Instrument, ScreenConnectWhileAsking,
                         ::testing::Values(AskingCase{"AnsweringAtLast", false}, AskingCase{"PluggedInElsewhere", true}),
                         uitest::caseName<AskingCase>);

// The searches the main window runs, each counted at its first listing of the ports.
deviceSearchOptions searchesCounted(const std::shared_ptr<std::atomic<int>>& searches) {
    deviceSearchOptions how = shelltest::patientSearch();
    // Each search's finder holds a copy of its own.
    how.lister = [searches, listed = false](OvUartInfoList& ports) mutable {
        if (!std::exchange(listed, true)) {
            ++*searches;
        }
        OvChannelIoUart::enumerate(ports, false);
    };
    return how;
}

// The press comes as the instrument is taken up: the worker has its first answer and has posted
// it, but the screen has not heard of it yet and still shows Connect. What the screen shows
// afterwards is what it does: connected while it polls, and a loss told.
class ScreenConnectAsTakenUp {
public:
    explicit ScreenConnectAsTakenUp(ScreenFixture& fixture) : fixture_(fixture) {}

    // Waits, delivering nothing, until the worker holds the connection and has posted its
    // reports, while the screen still shows it offline with Connect. No event loop runs
    // meanwhile: one could hand the connection's reports to the screen first.
    bool takenUpUnheard() const {
        TFramePX420& screen = fixture_.screen();
        const auto deadline = std::chrono::steady_clock::now() + shelltest::patience;
        while (!screen.workerGet().connectedGet() || !screen.workerGet().idleGet()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return stateShown() == QStringLiteral("Offline") && !connectHidden();
    }
    // Presses in that gap.
    bool pressedBeforeTheScreenHears() {
        if (!takenUpUnheard()) {
            return false;
        }
        FrmMain->deviceSearchSet(searchesCounted(searches_));
        fixture_.screen().actBtnConnection_->execute();
        return true;
    }
    // The take-up under way is what the press asks for: it is not started over.
    void takeUpGoneOnExpect() const { EXPECT_EQ(searches_->load(), 0) << "the press started the take-up over"; }
    // Until the screen hears of the connection it shows none, and Connect with it.
    void offlineWithConnectExpect() const {
        EXPECT_EQ(stateShown(), QStringLiteral("Offline"));
        EXPECT_FALSE(connectHidden()) << "Connect hidden while no connection is shown";
    }
    // After the press: shown connected, and polling.
    void connectedAndPollingExpect() const {
        EXPECT_TRUE(until([&] { return stateShown() == QStringLiteral("Connected") && connectHidden(); }));
        ScreenFixture::deliver();
        EXPECT_EQ(stateShown(), QStringLiteral("Connected"));
        EXPECT_TRUE(fixture_.screen().pollingGet()) << "\"Connected\" shown while nothing is asked";
    }
    // Pulled out after the press: the loss is told once, and the screen shows it offline.
    void lossToldOnceExpect(const std::function<void()>& unplug) const {
        const uitest::ScriptedBoxes boxes{ui::idOk};
        unplug();
        EXPECT_TRUE(until([&] { return !boxes.asked().empty() && !fixture_.screen().workerGet().linkedGet(); }))
            << "the loss was never told";
        ScreenFixture::deliver();
        ASSERT_EQ(boxes.asked().size(), 1);
        EXPECT_EQ(boxes.asked().front().text, QStringLiteral("The device has been disconnected"));
        EXPECT_EQ(stateShown(), QStringLiteral("Offline"));
        EXPECT_FALSE(connectHidden());
    }

private:
    QString stateShown() const { return fixture_.control<QLabel>("txtDvcConnected_")->text(); }
    bool connectHidden() const { return fixture_.control<ui::SpeedButton>("btnStartConnection_")->isHidden(); }

    ScreenFixture& fixture_;
    const std::shared_ptr<std::atomic<int>> searches_ = std::make_shared<std::atomic<int>>(0);
};

// Mended: the press, taken for a stop because the worker was connected, stopped polling; the
// connection's events then showed "Connected" with Connect hidden, nothing was asked again and
// the instrument pulled out was never told. Taken then for a press while the screen asks, it
// searched and took the instrument up again: pressed every second, it was never taken up.
TEST(ScreenConnect, PressedAsItsOwnConnectionIsTakenUpPollsAndTellsTheLoss) {
    shelltest::PluggedInstruments plugged;
    shelltest::SimulatedInstrument& instrument = plugged.plugIn(family::px420);
    regionSet(*instrument.px420);
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.actBtnConnection_->execute();
    ASSERT_TRUE(screen.pollingGet());
    ScreenConnectAsTakenUp press(fixture);
    ASSERT_TRUE(press.pressedBeforeTheScreenHears());
    press.takeUpGoneOnExpect();
    press.offlineWithConnectExpect();
    press.connectedAndPollingExpect();
    press.lossToldOnceExpect([&] { plugged.unplug({&instrument}); });
}

// The same press as a silent instrument answers again.
TEST(ScreenConnect, PressedAsASilentInstrumentAnswersAgainPollsAndTellsTheLoss) {
    SilentInstrumentAsked asked;
    ASSERT_TRUE(asked.screen.pollingGet());
    asked.port.instrument.faultClear();
    ScreenConnectAsTakenUp press(asked.fixture);
    ASSERT_TRUE(press.pressedBeforeTheScreenHears());
    press.takeUpGoneOnExpect();
    press.offlineWithConnectExpect();
    press.connectedAndPollingExpect();
    press.lossToldOnceExpect([&] { asked.port.instrument.lineDrop(); });
}

// A PX420 plugged in, and the screen in the main window, shown, as the user has it: what the
// user does reaches it through the window.
class ScreenConnectInTheWindow : public ::testing::Test {
protected:
    ScreenConnectInTheWindow() {
        regionSet(*plugged_.plugIn(family::px420).px420);
        plugged_.environmentPublish();
        screen_.setParent(FrmMain);
        FrmMain->resize(screen_.size());
        FrmMain->show();
        screen_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FrmMain));
    }

    void connectClick() const { uitest::displayClick(*fixture_.control<ui::SpeedButton>("btnStartConnection_")); }
    bool connectedShown() const {
        return until([&] { return fixture_.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); });
    }

    shelltest::PluggedInstruments plugged_;
    ScreenFixture fixture_;
    TFramePX420& screen_ = fixture_.make(nullptr, screenMode::dataFile);
};

// Mended: the clicks made while the press's search ran came once it had returned, each a press
// of its own that stopped the asking and searched again.
TEST_F(ScreenConnectInTheWindow, ClicksMadeWhileItsSearchRunsAreNoPresses) {
    const auto searches = std::make_shared<std::atomic<int>>(0);
    FrmMain->deviceSearchSet(searchesCounted(searches));
    const shelltest::DuringASearch clicks({[&] { connectClick(); }, [&] { connectClick(); }});
    connectClick();
    ASSERT_EQ(clicks.madeGet(), 2u);
    EXPECT_TRUE(connectedShown());
    EXPECT_TRUE(screen_.pollingGet());
    EXPECT_EQ(searches->load(), 1);
}

// What is typed while the press's search runs reaches no field: the field that has the keyboard
// (here a series' description) is as it was once the search has returned, and takes keys again.
TEST_F(ScreenConnectInTheWindow, KeysTypedWhileItsSearchRunsReachNoField) {
    const shelltest::Px420DataFile file(
        px420TableBuild(px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 5)), px420NativeFileKind),
        u"010203-0049-001234");
    {
        const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(file.pathGet()), 1}};
        screen_.actFileLoad_->execute();
    }
    ASSERT_TRUE(screen_.actBtnSerDescrEdit_->execute());
    auto* description = fixture_.control<QLineEdit>("txtDescrEdit_");
    ASSERT_EQ(FrmMain->focusWidget(), description);
    const QString before = description->text();
    const shelltest::DuringASearch typing({[] { uitest::displayKeyClick(*FrmMain, Qt::Key_X); }});
    connectClick();
    ASSERT_EQ(typing.madeGet(), 1u);
    EXPECT_EQ(description->text().toStdString(), before.toStdString()) << "typed into during the search";
    uitest::displayKeyClick(*FrmMain, Qt::Key_Y);
    EXPECT_EQ(description->text().toStdString(), (before + QStringLiteral("y")).toStdString());
}

// Mended: the close asked while the search ran was dropped with the clicks, and the window
// stayed open. It is put off until the search has returned, then carried out.
TEST_F(ScreenConnectInTheWindow, AWindowClosedWhileItsSearchRunsClosesOnceItHasReturned) {
    bool openAfterwards = false;
    const shelltest::DuringASearch close({[&] {
        uitest::windowManagerCloseSend(*FrmMain);
        openAfterwards = FrmMain->isVisible();
    }});
    connectClick();
    ASSERT_EQ(close.madeGet(), 1u);
    EXPECT_TRUE(openAfterwards) << "closed under the search";
    EXPECT_TRUE(FrmMain->isVisible()) << "closed under the press";
    EXPECT_TRUE(screen_.pollingGet());
    // As the window does with the screens it hosts, before its link goes.
    fixture_.destroy();
    EXPECT_TRUE(until([] { return !FrmMain->isVisible(); })) << "the close was lost";
}

TEST(ScreenConnect, WhilePollingWithoutALinkOnlyRefreshesTheButton) {
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::device);
    ASSERT_TRUE(screen.pollingGet());
    screen.actBtnConnection_->execute();
    EXPECT_TRUE(screen.pollingGet());
    EXPECT_FALSE(screen.workerGet().linkedGet());
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

struct ComeBackCase {
    const char* name;
    bool pluggedInAgain;
};

void PrintTo(const ComeBackCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenConnectAfterOpen : public ::testing::TestWithParam<ComeBackCase> {};

// Connected, the user opens a data file, which ends the connection; the instrument stays
// plugged in, or is pulled and plugged in again (on another port), and one click on the
// connect button shows its live values again.
TEST_P(ScreenConnectAfterOpen, OneClickBringsTheInstrumentBack) {
    shelltest::PluggedInstruments plugged;
    shelltest::SimulatedInstrument* instrument = &plugged.plugIn(family::px420);
    measuringSet(*instrument, 412);
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
    const auto connected = [&] { return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); };
    const auto liveShown = [&](const char* value) {
        return fixture.control<ui::HtmlText>("txtLiveRadVal_")->textGet() == QString::fromLatin1(value);
    };
    screen.actBtnConnection_->execute();
    ASSERT_TRUE(until([&] { return connected() && liveShown("412"); }));

    const shelltest::Px420DataFile file(
        px420TableBuild(px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 5)), px420NativeFileKind), u"010203-0049-001234");
    {
        const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(file.pathGet()), 1}};
        screen.actFileLoad_->execute();
    }
    ASSERT_EQ(screen.sessionGet().series.size(), 1U);
    EXPECT_FALSE(screen.pollingGet());
    EXPECT_EQ(fixture.control<QLabel>("txtDvcConnected_")->text(), QStringLiteral("Offline")) << "nothing polls";
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
    EXPECT_TRUE(screen.actBtnConnection_->hintGet().contains(QStringLiteral("plugging it in again")))
        << "the button says what it does";
    if (GetParam().pluggedInAgain) {
        plugged.unplug({instrument});
        instrument = &plugged.plugIn(family::px420);
        plugged.environmentPublish();
    }
    measuringSet(*instrument, 515);

    screen.actBtnConnection_->execute();
    EXPECT_TRUE(until([&] { return connected() && liveShown("515"); }));
    EXPECT_TRUE(screen.pollingGet());
    EXPECT_TRUE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Instrument, ScreenConnectAfterOpen,
                         ::testing::Values(ComeBackCase{"StillPluggedIn", false}, ComeBackCase{"PluggedInAgain", true}),
                         uitest::caseName<ComeBackCase>);

// A data file of one series of five points, its sound off where the instrument's is on, opened
// as the instrument is taken up: the worker has connected and posted its reports, the screen
// still shows it offline. Once those reports have come, the screen shows the file, offline: its
// series in the selector, its rows in the table, its points on the chart, its settings, and
// its serial number without the instrument's version or clock. What the user does in the gap
// before opening the file, if anything, comes first; the open dialog's loop may deliver the
// connection's reports while it is up.
void fileOpenedAsTakenUpShownExpect(ScreenFixture& fixture, const std::function<void()>& inTheGap = {},
                                    const std::function<void()>& whileTheDialogIsUp = {}) {
    ASSERT_TRUE(fixture.screen().pollingGet());
    ASSERT_TRUE(ScreenConnectAsTakenUp(fixture).takenUpUnheard());
    if (inTheGap) {
        inTheGap();
    }
    px420Session session = px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 5));
    session.settings.soundOn = false;
    const shelltest::Px420DataFile file(px420TableBuild(session, px420NativeFileKind), u"010203-0049-001234");
    {
        const uitest::ScriptedFileDialogs dialogs({{true, ui::qt(file.pathGet()), 1}}, whileTheDialogIsUp);
        fixture.screen().actFileLoad_->execute();
    }
    ScreenFixture::deliver();
    EXPECT_EQ(fixture.control<QLabel>("txtDvcConnected_")->text(), QStringLiteral("Offline")) << "nothing polls";
    EXPECT_FALSE(fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
    EXPECT_EQ(fixture.control<ui::ComboBox>("cbSeriesSelector_")->countGet(), 1);
    EXPECT_EQ(fixture.control<ui::LiveGrid>("dataGrid_")->dataGet()->rowCountGet(), 6) << "the file's rows are gone";
    EXPECT_EQ(fixture.control<ui::Chart>("chart_")->seriesGet(0)->countGet(), 5);
    EXPECT_FALSE(fixture.control<ui::Slider>("sliderSound_")->stateGet()) << "the instrument's settings over the file's";
    EXPECT_EQ(fixture.control<QLabel>("txtSerialNum_")->text().toStdString(), "S/N 010203-0049-001234");
    EXPECT_EQ(fixture.control<QLabel>("txtDeviceDateTime_")->text().toStdString(), "")
        << "the instrument's clock over the file";
}

// Connect pressed on a screen that shows no instrument, the one plugged in measuring.
struct MeasuringInstrumentAsked {
    shelltest::PluggedInstruments plugged;
    ScreenFixture fixture;
    TFramePX420& screen = pressed().fixture.make(nullptr, screenMode::dataFile);

    MeasuringInstrumentAsked() { screen.actBtnConnection_->execute(); }

private:
    MeasuringInstrumentAsked& pressed() {
        measuringSet(plugged.plugIn(family::px420), 412);
        plugged.environmentPublish();
        return *this;
    }
};

// Mended: the connection's reports, delivered over the file, showed "Connected" with nothing
// polled and emptied the views. Connect then takes the instrument up as it does after any file.
TEST(ScreenFileOpenedAsTakenUp, AfterConnectIsPressedShowsTheFileOffline) {
    MeasuringInstrumentAsked asked;
    ScreenFixture& fixture = asked.fixture;
    TFramePX420& screen = asked.screen;
    fileOpenedAsTakenUpShownExpect(fixture);

    screen.actBtnConnection_->execute();
    EXPECT_TRUE(until([&] {
        return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected") &&
               fixture.control<ui::HtmlText>("txtLiveRadVal_")->textGet() == QStringLiteral("412");
    })) << "the next connection's reports were passed over";
}

// The open dialog's loop hears the connection while the file is chosen: the file shows once
// the rest of its reports, and the serial line the screen posts at it, have come. The dialog's
// event ticker delivers one event a tick: a file chosen at once leaves most of them queued.
struct DialogLoopCase {
    const char* name;
    bool reportsComeWhileUp;
};

void PrintTo(const DialogLoopCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenFileOpenedAsHeard : public ::testing::TestWithParam<DialogLoopCase> {};

TEST_P(ScreenFileOpenedAsHeard, WhileTheOpenDialogIsUpShowsTheFileOffline) {
    MeasuringInstrumentAsked asked;
    ScreenFixture& fixture = asked.fixture;
    const auto heard = [&] { return fixture.control<QLabel>("txtDvcConnected_")->text() == QStringLiteral("Connected"); };
    fileOpenedAsTakenUpShownExpect(fixture, {}, [&] {
        while (!heard() && OvEventTicker::tick()) {
        }
        ASSERT_TRUE(heard()) << "the connection was not heard while the dialog was up";
        if (GetParam().reportsComeWhileUp) {
            ScreenFixture::deliver();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Dialog, ScreenFileOpenedAsHeard,
                         ::testing::Values(DialogLoopCase{"ChosenAtOnce", false}, DialogLoopCase{"ReportsComeWhileUp", true}),
                         uitest::caseName<DialogLoopCase>);

TEST(ScreenFileOpenedAsTakenUp, AsASilentInstrumentAnswersAgainShowsTheFileOffline) {
    SilentInstrumentAsked asked;
    asked.port.instrument.faultClear();
    fileOpenedAsTakenUpShownExpect(asked.fixture);
}

// The texts written again for a language chosen in the gap show the connection the screen
// shows: shown connected from the worker's, the connection ended by the file was no longer
// unheard, and its reports showed "Connected" over the file.
TEST(ScreenFileOpenedAsTakenUp, AfterALanguageIsChosenInTheGapShowsTheFileOffline) {
    SilentInstrumentAsked asked;
    asked.port.instrument.faultClear();
    fileOpenedAsTakenUpShownExpect(asked.fixture, [] {
        DmMain->i18nManager->localeSet(u"ru_RU");
        DmMain->i18nManager->localeSet(u"en_GB");
    });
}

} // namespace
