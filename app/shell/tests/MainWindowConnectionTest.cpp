// How the main window comes to show something, against simulated instruments on the serial
// port list: the one instrument found connects at once, several or none bring up the device
// selection dialog, "Load Data" opens a data file instead, a port that does not open is told
// and the user chooses again, a screen's reconnect gets a new link only for its own family,
// and a data file named on the command line needs no dialog at all.

#include "app/data/files/dataFileType.h"
#include "app/devices/deviceLink.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/UiString.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>


namespace {

using shelltest::DialogScript;
using shelltest::family;
using shelltest::mode;

class MainWindowConnection : public ::testing::Test {
protected:
    MainWindowConnection() {
        devicetest::classesRegister();
        window().deviceSearchSet(shelltest::patientSearch());
    }

    // Plugs the instruments in and lets the window make its dialog, as start-up does.
    void searchStart(std::initializer_list<std::pair<family, mode>> instruments) {
        for (const auto& [kind, state] : instruments) {
            instruments_.plugIn(kind, state);
        }
        instruments_.environmentPublish();
        window().deviceSelectCreate();
    }

    // Waits until the search has found that many instruments: an instrument whose answer came
    // too late on a loaded machine is found in a later round of the search.
    bool found(std::int32_t count) {
        return shelltest::deliveredUntil([&] { return window().deviceSearchWait() == count; });
    }

    TFrmMain& window() { return fixture_.window(); }
    shelltest::RecordedScreen* screen() const { return fixture_.screen(); }

    shelltest::PluggedInstruments instruments_;
    shelltest::MainWindowFixture fixture_;
};

bool linkAnswers(OvRpcMasterIntfPtr* link) {
    return link != nullptr && deviceLink::ping(*link) == deviceLinkResult::success;
}

struct ConnectCase {
    const char* name;
    family kind;
    mode state;
    deviceFamily screenFamily;
    screenMode startMode;
    std::uint32_t defaultDevice;
};

class OneInstrument : public MainWindowConnection, public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(OneInstrument, ConnectsAtOnceWithoutTheDialog) {
    const ConnectCase& c = GetParam();
    searchStart({{c.kind, c.state}});
    DialogScript neverShown;
    ASSERT_TRUE(found(1));
    ASSERT_TRUE(window().deviceSelectRun());
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->family, c.screenFamily);
    EXPECT_EQ(screen()->mode, c.startMode);
    ASSERT_NE(screen()->link, nullptr);
    EXPECT_FALSE(screen()->link->isNull());
    if (c.state == mode::normal) {
        EXPECT_TRUE(linkAnswers(screen()->link));
    }
    EXPECT_EQ(window().defaultDeviceGet(), c.defaultDevice);
    EXPECT_EQ(fixture_.dialog(), nullptr) << "the dialog is freed";
}

INSTANTIATE_TEST_SUITE_P(
    Instruments, OneInstrument,
    ::testing::Values(ConnectCase{"Px420", family::px420, mode::normal, deviceFamily::px420, screenMode::device, 1},
                      ConnectCase{"TelmoOneBootloader", family::telmoOne, mode::bootloader, deviceFamily::telmoOne,
                                  screenMode::bootloader, 0}),
    uitest::caseName<ConnectCase>);

// The firmware update flashes through the channel of the connected instrument's master.
TEST_F(MainWindowConnection, TheInstrumentsChannelIsThatOfTheConnectedMasterNoneBefore) {
    EXPECT_TRUE(window().rpcChannelGet().isNull());
    searchStart({{family::px420, mode::normal}});
    ASSERT_TRUE(found(1));
    ASSERT_TRUE(window().deviceSelectRun());
    const OvReflectedClassIntfPtr channel = window().rpcChannelGet();
    ASSERT_FALSE(channel.isNull());
    EXPECT_TRUE(channel == (*screen()->link)->channelGet());
}

TEST_F(MainWindowConnection, TwoInstrumentsBringUpTheDialogAndThePickedOneConnects) {
    searchStart({{family::telmoOne, mode::normal}, {family::px420, mode::normal}});
    ASSERT_TRUE(found(2));
    DialogScript script({DialogScript::pick("PX420"), DialogScript::press("btnOK_")});
    ASSERT_TRUE(window().deviceSelectRun());
    EXPECT_EQ(script.shownGet(), 1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->family, deviceFamily::px420);
    EXPECT_EQ(screen()->mode, screenMode::device);
    EXPECT_TRUE(linkAnswers(screen()->link));
}

TEST_F(MainWindowConnection, APortThatDoesNotOpenIsToldAndTheUserChoosesAgain) {
    const shelltest::SimulatedInstrument& held = instruments_.plugIn(family::px420);
    searchStart({{family::telmoOne, mode::normal}});
    ASSERT_TRUE(found(2));
    const QString heldPort = ui::qt(held.path());
    const shelltest::PortHeldElsewhere elsewhere(held);
    uitest::ScriptedBoxes told{ui::idOk};
    DialogScript script({DialogScript::pick("PX420"), DialogScript::press("btnOK_"),
                         DialogScript::pick("TELMO ONE"), DialogScript::press("btnOK_")});
    ASSERT_TRUE(window().deviceSelectRun());
    EXPECT_EQ(script.shownGet(), 2);
    ASSERT_EQ(told.asked().size(), 1);
    EXPECT_TRUE(told.asked().front().text.contains(heldPort)) << told.asked().front().text.toStdString();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->family, deviceFamily::telmoOne);
    EXPECT_TRUE(linkAnswers(screen()->link));
}

TEST_F(MainWindowConnection, ASelectionOfARowThatIsGoneBringsTheListBackUntold) {
    searchStart({{family::telmoOne, mode::normal}, {family::px420, mode::normal}});
    ASSERT_TRUE(found(2));
    // The finder dropped the selected row just as the user pressed Select.
    const DialogScript::Step rowGone = [](TFrmDeviceSelect&, const DialogScript&) {
        OvEventDispatcher::eventPost(deviceFinder::eventCategory, deviceFinder::selectEvent, OvVariant(5));
        shelltest::eventsDrain();
        return true;
    };
    DialogScript script({DialogScript::pick("TELMO ONE"), rowGone, DialogScript::press("btnOK_"),
                         DialogScript::pick("PX420"), DialogScript::press("btnOK_")});
    ASSERT_TRUE(window().deviceSelectRun());
    EXPECT_EQ(script.shownGet(), 2);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->family, deviceFamily::px420);
}

TEST_F(MainWindowConnection, TheOnlyInstrumentWhosePortDoesNotOpenIsToldAndTheDialogComesUp) {
    const shelltest::SimulatedInstrument& held = instruments_.plugIn(family::px420);
    searchStart({});
    ASSERT_TRUE(found(1));
    const shelltest::PortHeldElsewhere elsewhere(held);
    uitest::ScriptedBoxes told{ui::idOk};
    DialogScript script({DialogScript::close()});
    EXPECT_FALSE(window().deviceSelectRun());
    EXPECT_EQ(told.asked().size(), 1);
    EXPECT_EQ(script.shownGet(), 1);
    EXPECT_EQ(screen(), nullptr) << "never a screen on a dead link";
}

// The system refusing this user the port (not in its group) hides the instrument from the
// search: the user is told what to do before the empty list comes up.
TEST_F(MainWindowConnection, ARefusedPortWithNoInstrumentFoundIsToldBeforeTheList) {
    const shelltest::SimulatedInstrument& refused = instruments_.plugIn(family::px420);
    const OvString refusedPath = refused.path();
    window().deviceSearchSet(
        shelltest::patientSearch([refusedPath](const OvString& path) { return path == refusedPath; }));
    const shelltest::PortHeldElsewhere unopenable(refused);
    searchStart({});
    ASSERT_EQ(window().deviceSearchWait(), 0);
    uitest::ScriptedBoxes told{ui::idOk};
    DialogScript script({DialogScript::close()});
    EXPECT_FALSE(window().deviceSelectRun());
    ASSERT_EQ(told.asked().size(), 1);
    const QString text = told.asked().front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("was refused")) && text.contains(ui::qt(refusedPath)))
        << text.toStdString();
    EXPECT_EQ(script.shownGet(), 1);
}

// What the user does in the dialog when no instrument was found, and what comes of it: a
// cancelled open or a file that is no data file brings the dialog back.
enum class fileAnswer { good, damaged, cancelled };

struct NoInstrumentCase {
    const char* name;
    std::vector<DialogScript::Step> steps;
    // The open dialog's answers, one for each "Load Data".
    std::vector<fileAnswer> answers;
    int dialogShown;
    bool shown;
};

class NoInstrument : public MainWindowConnection, public ::testing::WithParamInterface<NoInstrumentCase> {};

TEST_P(NoInstrument, TheDialogComesUpAndLoadDataOpensAFileInstead) {
    const NoInstrumentCase& c = GetParam();
    const textTable table{{u"a", u"b", u"c", u"d"}, 2, 2};
    const shelltest::Px420DataFile file(table, u"010203-0643-001234");
    const std::string damaged = OvString::toUtf8(file.pathGet()) + ".damaged.txt";
    std::ofstream(damaged) << "not a data file\n";
    searchStart({});
    ASSERT_EQ(window().deviceSearchWait(), 0);
    std::vector<ui::FileDialogAnswer> answers;
    std::vector<int> incorrectBoxes;
    for (const fileAnswer answer : c.answers) {
        answers.push_back({answer != fileAnswer::cancelled,
                           answer == fileAnswer::damaged ? QString::fromStdString(damaged) : ui::qt(file.pathGet()), 1});
        if (answer == fileAnswer::damaged) {
            incorrectBoxes.push_back(ui::idOk);
        }
    }
    const uitest::ScriptedFileDialogs fileDialogs(answers);
    uitest::ScriptedBoxes told(incorrectBoxes);
    DialogScript script(c.steps);
    EXPECT_EQ(window().deviceSelectRun(), c.shown);
    EXPECT_EQ(script.shownGet(), c.dialogShown);
    ASSERT_EQ(fileDialogs.asked().size(), c.answers.size());
    EXPECT_EQ(told.asked().size(), incorrectBoxes.size());
    if (!c.answers.empty()) {
        // The family last shown (none yet: TelmoOne) lists its files first.
        EXPECT_EQ(fileDialogs.asked().front().filter, ui::qt(dataFileFilterGet(dataFileTypeBoth, dataFileTypeTelmoOne)));
    }
    if (c.shown) {
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->family, deviceFamily::px420);
        EXPECT_EQ(screen()->mode, screenMode::dataFile);
        EXPECT_EQ(screen()->tableRows.cells, table.cells);
        EXPECT_EQ(screen()->tableSerial, OvString(u"010203-0643-001234"));
        EXPECT_EQ(screen()->link, nullptr) << "no instrument, no link";
    } else {
        EXPECT_EQ(screen(), nullptr);
    }
    std::remove(damaged.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, NoInstrument,
    ::testing::Values(
        NoInstrumentCase{"LoadData", {DialogScript::press("btnOffline_")}, {fileAnswer::good}, 1, true},
        NoInstrumentCase{"LoadDataCancelledThenTheWindowClosed",
                         {DialogScript::press("btnOffline_"), DialogScript::close()},
                         {fileAnswer::cancelled},
                         2,
                         false},
        NoInstrumentCase{"LoadDataOfADamagedFileThenOfAGoodOne",
                         {DialogScript::press("btnOffline_"), DialogScript::press("btnOffline_")},
                         {fileAnswer::damaged, fileAnswer::good},
                         2,
                         true},
        NoInstrumentCase{"WindowClosed", {DialogScript::close()}, {}, 1, false}),
    uitest::caseName<NoInstrumentCase>);

TEST_F(MainWindowConnection, AReconnectGetsANewLinkOnlyForTheOneInstrumentOfItsFamily) {
    shelltest::SimulatedInstrument& first = instruments_.plugIn(family::px420);
    searchStart({});
    ASSERT_TRUE(found(1));
    ASSERT_TRUE(window().deviceSelectRun());
    ASSERT_TRUE(linkAnswers(screen()->link));
    // The instrument is lost; another family's comes in its place.
    instruments_.unplug({&first});
    shelltest::SimulatedInstrument& other = instruments_.plugIn(family::telmoOne);
    instruments_.environmentPublish();
    EXPECT_EQ(window().deviceSelect(deviceFamily::px420), nullptr);
    EXPECT_EQ(fixture_.dialog(), nullptr);

    instruments_.unplug({&other});
    instruments_.plugIn(family::px420);
    instruments_.environmentPublish();
    OvRpcMasterIntfPtr* replaced = window().deviceSelect(deviceFamily::px420);
    ASSERT_NE(replaced, nullptr);
    EXPECT_TRUE(linkAnswers(replaced));
    EXPECT_EQ(fixture_.dialog(), nullptr);
}

TEST_F(MainWindowConnection, AReconnectWithTwoInstrumentsOfItsFamilyGetsNoLink) {
    searchStart({{family::px420, mode::normal}, {family::px420, mode::normal}});
    EXPECT_TRUE(found(2));
    EXPECT_EQ(window().deviceSelect(deviceFamily::px420), nullptr);
}

// While the window searches it takes no input and shows the wait cursor; the program's other
// windows take theirs (its update notice, no box, is closed as ever).
TEST_F(MainWindowConnection, ASearchShowsTheWaitCursorAndLeavesTheOtherWindowsTheirClicks) {
    instruments_.plugIn(family::px420);
    instruments_.environmentPublish();
    window().show();
    QWidget notice;
    QPushButton close(&notice);
    int closes = 0;
    QObject::connect(&close, &QPushButton::clicked, [&] { ++closes; });
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    std::optional<Qt::CursorShape> cursor;
    const shelltest::DuringASearch during({[&] {
        uitest::displayClick(close);
        if (const QCursor* shown = QGuiApplication::overrideCursor(); shown != nullptr) {
            cursor = shown->shape();
        }
    }});
    EXPECT_NE(window().deviceSelect(deviceFamily::px420), nullptr);
    ASSERT_EQ(during.madeGet(), 1u);
    EXPECT_EQ(closes, 1) << "the other window's click was dropped";
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
}

TEST_F(MainWindowConnection, WithoutTheDialogThereIsNothingToWaitFor) {
    EXPECT_EQ(window().deviceSearchWait(), -1);
    EXPECT_FALSE(window().deviceSelectRun());
}

TEST_F(MainWindowConnection, AScreenOfNoFamilyIsNotMadeYetTheTableIsGivenUp) {
    ASSERT_TRUE(window().deviceFrameCreate(deviceFamily::px420, screenMode::device));
    EXPECT_EQ(window().defaultDeviceGet(), 1u);
    EXPECT_FALSE(window().deviceFrameCreate(deviceFamily::none, screenMode::device));
    EXPECT_EQ(window().defaultDeviceGet(), 0u);
}

// The start-up runs its steps from the event ticker, so the dialog comes up inside a tick:
// the finder's events must still reach its list there.
TEST(StartupWithInstruments, TheDialogListsWhatTheFinderFindsAndThePickConnects) {
    devicetest::classesRegister();
    const shelltest::EmptyEventQueue emptyQueue;
    const shelltest::TemporaryUserFolder folder;
    shelltest::PluggedInstruments instruments;
    instruments.plugIn(family::telmoOne);
    instruments.plugIn(family::px420);
    instruments.environmentPublish();
    const shelltest::RecordedScreens screens;
    const DialogScript script({DialogScript::pick("PX420"), DialogScript::press("btnOK_")});
    TDmMain module(nullptr, [](TDmMain& owner) {
        FrmMain = new TFrmMain(&owner);
        FrmMain->deviceSearchSet(shelltest::patientSearch());
        return FrmMain;
    });
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
    ASSERT_TRUE(uicoretest::spinUntil([] { return FrmMain != nullptr && FrmMain->isVisible(); },
                                      std::chrono::seconds(60)));
    const auto* screen = dynamic_cast<shelltest::RecordedScreen*>(FrmMain->screenGet());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->family, deviceFamily::px420);
    EXPECT_EQ(script.shownGet(), 1);
    FrmMain->close();
}

} // namespace
