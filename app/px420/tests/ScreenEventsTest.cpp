// The screen's events, one case each: what the screen shows after it, which boxes it raises,
// and that its category, spelled exactly, is consumed whatever the id.

#include "app/data/px420table/px420SessionTable.h"
#include "app/data/valuetexts/deviceTimeTexts.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/families/Px420Bootloader.h"
#include "tools/simulator/families/Px420Family.h"

#include <QLabel>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using px420test::EventRecorder;
using px420test::ScreenFixture;

OvVariant textsOf(const char16_t* serial, const char16_t* version) {
    OvVariant texts;
    texts.typeReset(OvVariant::VAR_VARIANT_COLLECTION);
    texts.itemAdd(OvVariant(serial));
    texts.itemAdd(OvVariant(version));
    return texts;
}

px420DeviceSettings soundAndAlarmOn() {
    px420DeviceSettings settings;
    settings.defaultsSet();
    settings.soundOn = true;
    settings.threshold1On = true;
    return settings;
}

constexpr ovDT deviceTime = 536'000'000'000LL;

struct DispatchCase {
    const char* name;
    px420Event id;
    std::function<OvVariant()> payload;
    // What the screen shows before the event.
    std::function<void(ScreenFixture&)> prepare;
    // The boxes the event raises, each answered OK.
    std::vector<const char*> boxes;
    std::function<void(ScreenFixture&)> check;
};

void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.name;
}


QString labelText(const ScreenFixture& fixture, const char* name) {
    return fixture.control<QLabel>(name)->text();
}

void overlayShow(ScreenFixture& fixture) {
    fixture.screen().busyMessageGet()->show(u"Downloading...", 200, 0);
}

void overlayHidden(ScreenFixture& fixture) {
    EXPECT_FALSE(fixture.screen().busyMessageGet()->isVisible());
}

void lossTold(ScreenFixture&) {
    const uitest::ScriptedBoxes boxes{ui::idOk};
    ScreenFixture::post(px420Event::disconnected);
}

bool updateOffered(const ScreenFixture& fixture) {
    return ui::find<ui::Button>(fixture.screen().firmwareDialogGet(), QStringLiteral("btnUpdate_"))->isEnabled();
}

const DispatchCase dispatchCases[] = {
    {"Charging", px420Event::battery, [] { return OvVariant(true); }, {}, {},
     [](ScreenFixture& f) { EXPECT_EQ(labelText(f, "txtBattState_"), QStringLiteral("Charging")); }},
    {"Charged", px420Event::battery, [] { return OvVariant(false); }, {}, {},
     [](ScreenFixture& f) { EXPECT_EQ(labelText(f, "txtBattState_"), QStringLiteral("Charged")); }},
    {"SerialWithVersion", px420Event::serialShown, [] { return textsOf(u"010203-0643-001234", u"1.7"); }, {}, {},
     [](ScreenFixture& f) { EXPECT_EQ(labelText(f, "txtSerialNum_"), QStringLiteral("S/N 010203-0643-001234  v 1.7")); }},
    {"SerialAlone", px420Event::serialShown, [] { return textsOf(u"42", u""); }, {}, {},
     [](ScreenFixture& f) { EXPECT_EQ(labelText(f, "txtSerialNum_"), QStringLiteral("S/N 42")); }},
    {"Settings", px420Event::settingsRead, [] { return OvVariant(soundAndAlarmOn().pack()); }, {}, {},
     [](ScreenFixture& f) {
         EXPECT_TRUE(f.control<ui::Slider>("sliderSound_")->stateGet());
         EXPECT_TRUE(f.control<ui::Slider>("sliderAirThld_")->stateGet());
         EXPECT_TRUE(f.control<ui::Layout>("laySettings_")->isEnabled());
         EXPECT_TRUE(f.screen().sessionGet().settings.soundOn);
     }},
    {"SettingsOfAWrongLength", px420Event::settingsRead, [] { return OvVariant(OvBinBuffer(3U)); }, {}, {},
     [](ScreenFixture& f) {
         px420DeviceSettings defaults;
         defaults.defaultsSet();
         EXPECT_EQ(f.control<ui::Slider>("sliderSound_")->stateGet(), defaults.soundOn);
         EXPECT_TRUE(f.control<ui::Layout>("laySettings_")->isEnabled());
     }},
    {"SettingsFailed", px420Event::settingsReadFailed, [] { return OvVariant(); }, {}, {"Failure to download settings."},
     [](ScreenFixture& f) { EXPECT_TRUE(f.control<ui::Layout>("laySettings_")->isEnabled()); }},
    {"LiveBlockWhileNotConnected", px420Event::liveData, [] { return OvVariant(OvBinBuffer(48U)); },
     [](ScreenFixture& f) { f.control<ui::HtmlText>("txtLiveRadVal_")->textSet(QStringLiteral("412")); }, {},
     [](ScreenFixture& f) { EXPECT_TRUE(f.control<ui::HtmlText>("txtLiveRadVal_")->textGet().isEmpty()); }},
    {"DeviceTime", px420Event::deviceTime, [] { return OvVariant(static_cast<long long>(deviceTime)); }, {}, {},
     [](ScreenFixture& f) { EXPECT_EQ(labelText(f, "txtDeviceDateTime_"), ui::qt(deviceTimestampFormat(deviceTime))); }},
    {"DumpThatDoesNotDecode", px420Event::dataDownloaded, [] { return OvVariant(OvBinBuffer(5U)); }, overlayShow, {},
     [](ScreenFixture& f) {
         overlayHidden(f);
         EXPECT_EQ(f.control<ui::ComboBox>("cbSeriesSelector_")->countGet(), 0);
         EXPECT_EQ(f.control<ui::ComboBox>("cbSeriesSelector_")->itemIndexGet(), -1);
         EXPECT_EQ(f.control<ui::LiveGrid>("dataGrid_")->dataGet()->rowCountGet(), 1);
     }},
    {"StorageErased", px420Event::storageErased, [] { return OvVariant(); },
     [](ScreenFixture& f) { f.control<ui::LiveGrid>("dataGrid_")->dataGet()->rowCountSet(4); }, {},
     [](ScreenFixture& f) {
         EXPECT_EQ(f.control<ui::ComboBox>("cbSeriesSelector_")->itemIndexGet(), -1);
         EXPECT_EQ(f.control<ui::LiveGrid>("dataGrid_")->dataGet()->rowCountGet(), 1);
         EXPECT_TRUE(f.screen().sessionGet().series.empty());
     }},
    {"DownloadFailed", px420Event::downloadFailed, [] { return OvVariant(); }, overlayShow, {"Failure to download data."},
     overlayHidden},
    {"StorageEmpty", px420Event::storageEmpty, [] { return OvVariant(); }, overlayShow, {"Device storage is empty."},
     overlayHidden},
    {"BootloaderMode", px420Event::bootloaderMode, [] { return OvVariant(); }, {}, {},
     [](ScreenFixture& f) {
         EXPECT_EQ(f.screen().deviceTextsGet().versionTextGet(), u"0.0");
         const TFrmFirmwareUpdt& dialog = *f.screen().firmwareDialogGet();
         EXPECT_EQ(dialog.serialNumberGet(), u"boot");
         EXPECT_EQ(dialog.currentVersionGet(), u"0.0");
         EXPECT_FALSE(dialog.silentGet());
         // Not silent: the feed that cannot be reached is reported.
         EXPECT_TRUE(shelltest::unreachableFeedReportAnswer());
     }},
    // Mended: the overlay of a download the worker never ran stayed up.
    {"InstrumentLost", px420Event::disconnected, [] { return OvVariant(); }, overlayShow,
     {"The device has been disconnected"},
     [](ScreenFixture& f) {
         overlayHidden(f);
         EXPECT_EQ(labelText(f, "txtDvcConnected_"), QStringLiteral("Offline"));
         EXPECT_FALSE(f.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
         EXPECT_FALSE(f.screen().workerGet().linkedGet());
         EXPECT_FALSE(updateOffered(f));
     }},
    // Mended: after a loss, Update stayed off until the next check, which a reconnect does not start.
    {"SameInstrumentBack", px420Event::connected, [] { return OvVariant(true); }, lossTold, {},
     [](ScreenFixture& f) { EXPECT_TRUE(updateOffered(f)); }},
    // An offer made before the loss is not for this instrument.
    {"AnotherInstrumentAfterALoss", px420Event::connected, [] { return OvVariant(false); }, lossTold, {},
     [](ScreenFixture& f) { EXPECT_FALSE(updateOffered(f)); }},
};

class ScreenDispatch : public ::testing::TestWithParam<DispatchCase> {
protected:
    ScreenDispatch() { fixture_.make(nullptr, screenMode::dataFile); }

    ScreenFixture fixture_;
};

TEST_P(ScreenDispatch, HandlesAndConsumesTheEvent) {
    const DispatchCase& c = GetParam();
    if (c.prepare) {
        c.prepare(fixture_);
    }
    EventRecorder after(px420EventCategory, EventRecorder::afterScreen);
    QList<ui::BoxRequest> asked;
    const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest& request) {
        asked.push_back(request);
        return ui::idOk;
    });
    ScreenFixture::post(c.id, c.payload());
    ui::messageBoxScriptSet(previous);
    ASSERT_EQ(static_cast<std::size_t>(asked.size()), c.boxes.size());
    for (std::size_t index = 0; index < c.boxes.size(); ++index) {
        EXPECT_EQ(asked[static_cast<qsizetype>(index)].text, QString::fromLatin1(c.boxes[index]));
    }
    EXPECT_TRUE(after.ids.empty());
    c.check(fixture_);
}

INSTANTIATE_TEST_SUITE_P(Events, ScreenDispatch, ::testing::ValuesIn(dispatchCases), uitest::caseName<DispatchCase>);

class ScreenCategory : public ::testing::Test {
protected:
    ScreenCategory() { fixture_.make(nullptr, screenMode::dataFile); }

    ScreenFixture fixture_;
};

TEST_F(ScreenCategory, AnIdBeyondTheListIsConsumedAndChangesNothing) {
    EventRecorder after(px420EventCategory, EventRecorder::afterScreen);
    const QString before = fixture_.control<QLabel>("txtDvcConnected_")->text();
    ScreenFixture::post(17U, OvVariant(true));
    EXPECT_TRUE(after.ids.empty());
    EXPECT_EQ(fixture_.control<QLabel>("txtDvcConnected_")->text(), before);
}

TEST_F(ScreenCategory, ACategoryInOtherLettersIsNeitherHandledNorConsumed) {
    EventRecorder after(u"PX420EVTCAT", EventRecorder::afterScreen);
    OvEventDispatcher::eventPost(u"PX420EVTCAT", static_cast<std::uint32_t>(px420Event::battery), OvVariant(true));
    ScreenFixture::deliver();
    EXPECT_EQ(after.ids, std::vector<std::uint32_t>{static_cast<std::uint32_t>(px420Event::battery)});
    EXPECT_TRUE(fixture_.control<QLabel>("txtBattState_")->text().isEmpty());
}

// The firmware dialog's pause hands the instrument to its bootloader, also while not polling.
TEST(ScreenPause, SwitchesTheInstrumentToItsBootloader) {
    shelltest::PatientPort port;
    simulator::Px420Family instrument(port.instrument);
    port.activate();
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(&port.master, screenMode::dataFile);
    ScreenFixture::post(px420Event::pause);
    EXPECT_FALSE(screen.pollingGet());
    // The entry runs beside the main loop: it is awaited, not assumed done.
    EXPECT_TRUE(uicoretest::spinUntil([&] { return instrument.stateGet().bootloaderRequestSeconds.has_value(); },
                                      shelltest::patience));
}

// The user reads the screen behind the loss box: it shows the instrument offline already.
TEST(ScreenLossBox, ComesOverAnOfflineScreen) {
    shelltest::PatientPort port;
    ScreenFixture fixture;
    fixture.make(&port.master, screenMode::dataFile);
    ScreenFixture::post(px420Event::connected, OvVariant(false));
    ASSERT_EQ(labelText(fixture, "txtDvcConnected_"), QStringLiteral("Connected"));
    std::string underTheBox;
    const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest&) {
        underTheBox = labelText(fixture, "txtDvcConnected_").toStdString();
        return ui::idOk;
    });
    ScreenFixture::post(px420Event::disconnected);
    ui::messageBoxScriptSet(previous);
    EXPECT_EQ(underTheBox, "Offline");
}

// After a flashing the screen asks the main window for the instrument again; none is found.
TEST(ScreenResume, WithNoInstrumentFoundShowsTheLoss) {
    ScreenFixture fixture;
    fixture.make(nullptr, screenMode::dataFile);
    uitest::ScriptedBoxes boxes{ui::idOk};
    ScreenFixture::post(px420Event::resume, OvVariant(0));
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("The device has been disconnected"));
    EXPECT_EQ(fixture.control<QLabel>("txtDvcConnected_")->text(), QStringLiteral("Offline"));
    EXPECT_FALSE(fixture.screen().pollingGet());
}

// What reaches the screen of its instrument, in order.
enum class report {
    // The worker's.
    loss,
    // The worker's, of another instrument.
    connection,
    // The firmware dialog's, after a flashing that wrote nothing: no instrument is found here.
    resume,
    // No event: the screen linked again, as Connect links it, to an instrument the worker
    // then fails to connect and reports lost.
    newLink
};

struct LossReportsCase {
    const char* name;
    std::vector<report> reports;
    // All queued before the first is delivered: the order a busy machine gives, a second
    // report of the loss queued beside the first while its box is up. Else each is delivered
    // before the next comes.
    bool queuedTogether;
    // The boxes that tell a loss.
    int told;
};

void PrintTo(const LossReportsCase& c, std::ostream* os) {
    *os << c.name;
}

// A screen on a link, as a loss finds it. Its boxes deliver the queue while they are up, as
// a real box's loop has the main loop's ticker do.
class ScreenLossReports : public ::testing::TestWithParam<LossReportsCase> {
protected:
    ScreenLossReports() { fixture_.make(&port_.master, screenMode::dataFile); }

    void reportQueue(report next) {
        switch (next) {
        case report::loss:
            OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(px420Event::disconnected),
                                         OvVariant());
            break;
        case report::connection:
            OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(px420Event::connected),
                                         OvVariant(false));
            break;
        case report::resume:
            OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(px420Event::resume),
                                         OvVariant(2U));
            break;
        case report::newLink:
            fixture_.screen().workerGet().linkSet(&port_.master);
            break;
        }
    }

    // First: it outlives the screen.
    shelltest::PatientPort port_;
    ScreenFixture fixture_;
};

// One loss, one box: reported again while the screen is offline (by the worker, by a report
// queued beside the first, or by the resume that finds no instrument), it is told once; a
// loss after the instrument came back, or after a new link, is new.
TEST_P(ScreenLossReports, TellEachLossOnce) {
    const LossReportsCase& c = GetParam();
    const uitest::ScriptedBoxes boxes(std::vector<int>(static_cast<std::size_t>(c.told), ui::idOk));
    for (const report next : c.reports) {
        reportQueue(next);
        if (!c.queuedTogether) {
            ScreenFixture::deliver();
        }
    }
    ScreenFixture::deliver();
    EXPECT_EQ(boxes.asked().size(), c.told);
    EXPECT_EQ(labelText(fixture_, "txtDvcConnected_"), QStringLiteral("Offline"));
    EXPECT_FALSE(fixture_.screen().workerGet().linkedGet());
}

constexpr report lost = report::loss;

INSTANTIATE_TEST_SUITE_P(
    Roads, ScreenLossReports,
    ::testing::Values(LossReportsCase{"ReportedTwice", {lost, lost}, false, 1},
                      // Mended: the second report, delivered inside the first box, found the link
                      // still held and opened a second box over the first.
                      LossReportsCase{"ReportedTwiceBesideEachOther", {lost, lost}, true, 1},
                      LossReportsCase{"ResumedWithoutTheInstrument", {lost, report::resume}, false, 1},
                      LossReportsCase{"LostAgainAfterAConnection", {lost, report::connection, lost}, false, 2},
                      LossReportsCase{"ReportedTwiceAfterAConnection", {lost, report::connection, lost, lost}, false,
                                      2},
                      LossReportsCase{"LostAgainAfterANewLink", {lost, report::newLink, lost}, false, 2}),
    uitest::caseName<LossReportsCase>);

// A PX420 of a region other than 0643, which would switch the interface to Russian.
void outsideRussia(simulator::Px420Family& instrument) {
    instrument.stateChange([](simulator::Px420State& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
        identity.regionNumber = 49;
        state.identity = simulator::identityEncode(identity);
    });
}

// Such a PX420 plugged in.
shelltest::SimulatedInstrument& px420PlugIn(shelltest::PluggedInstruments& plugged) {
    shelltest::SimulatedInstrument& instrument = plugged.plugIn(shelltest::family::px420);
    outsideRussia(*instrument.px420);
    plugged.environmentPublish();
    return instrument;
}

// A connected screen on the firmware road: its pause switches the instrument to its bootloader,
// and the resume after a flashing that wrote nothing asks the main window for it again.
struct RoadThroughTheBootloader {
    // Connects the screen and walks the pause; false unless the instrument was asked to switch.
    bool paused() {
        screen.actBtnConnection_->execute();
        if (!connectedShown()) {
            return false;
        }
        ScreenFixture::post(px420Event::pause);
        return uicoretest::spinUntil([&] { return instrument.px420->stateGet().bootloaderRequestSeconds.has_value(); },
                                     shelltest::patience);
    }
    static void resume() { ScreenFixture::post(px420Event::resume, OvVariant(2U)); }
    QString stateShown() const { return fixture.control<QLabel>("txtDvcConnected_")->text(); }
    bool connectedShown() const {
        return ScreenFixture::deliveredUntil([&] { return stateShown() == QStringLiteral("Connected"); });
    }

    shelltest::PluggedInstruments plugged;
    shelltest::SimulatedInstrument& instrument = px420PlugIn(plugged);
    ScreenFixture fixture;
    TFramePX420& screen = fixture.make(nullptr, screenMode::dataFile);
};

// A flashing that ends without writing leaves the instrument in its bootloader for a while: the
// search finds it on its port, but it does not answer the screen yet. Nothing on show passes
// for a connection meanwhile, and its first answer brings the connected state back.
TEST(ScreenResume, AnInstrumentStillInItsBootloaderShowsOfflineUntilItAnswers) {
    RoadThroughTheBootloader road;
    ASSERT_TRUE(road.paused());
    // Held there until the test lets it go.
    road.instrument.line.modeSet(simulator::SimulatorMode::bootloader);
    RoadThroughTheBootloader::resume();
    EXPECT_EQ(road.stateShown(), QStringLiteral("Offline"));
    EXPECT_FALSE(road.fixture.control<ui::Layout>("layLiveDataBtns_")->isEnabled());
    EXPECT_FALSE(road.fixture.control<ui::SpeedButton>("btnStartConnection_")->isHidden());

    road.instrument.line.modeSet(simulator::SimulatorMode::normal);
    EXPECT_TRUE(road.connectedShown());
}

// Without firmware the instrument leaves its bootloader on its own after a while, here a short
// one, and the screen takes it up again: the program need not be restarted.
TEST(ScreenResume, AnInstrumentBackFromItsBootloaderIsTakenUpAgain) {
    RoadThroughTheBootloader road;
    ASSERT_TRUE(road.paused());
    road.instrument.line.bootloaderEnter(std::chrono::seconds(2));
    RoadThroughTheBootloader::resume();
    EXPECT_EQ(road.stateShown(), QStringLiteral("Offline"));
    EXPECT_TRUE(road.connectedShown());
}

// The firmware road's end for a screen on an instrument whose port the device search lists: the
// screen connected through the main window's link as Connect connects it, then its pause switched
// the instrument to its bootloader, where the test holds it until it lets it go. The searches wait
// for an answer as long as a device test does, so that the requests the bootloader swallows cost
// little; each search lets the link's port go and so reaches the instrument.
class ScreenRestart : public ::testing::Test {
protected:
    ScreenRestart() {
        outsideRussia(instrument_);
        setenv("TELMOLAB_EXTRA_PORTS", (port_.instrument.slavePath() + "=PX420").c_str(), 1);
        deviceSearchOptions how;
        how.answerWaitMs = devicetest::SimulatedPort::patientAnswerMs;
        FrmMain->deviceSearchSet(how);
        screen_ = &fixture_.make(nullptr, screenMode::dataFile);
        screen_->actBtnConnection_->execute();
    }
    ~ScreenRestart() override { unsetenv("TELMOLAB_EXTRA_PORTS"); }

    // Connected, then paused: false unless the instrument was asked to switch. It stays in its
    // bootloader from then on.
    bool paused() {
        if (!connectedShown()) {
            return false;
        }
        ScreenFixture::post(px420Event::pause);
        const bool switched = uicoretest::spinUntil(
            [&] { return instrument_.stateGet().bootloaderRequestSeconds.has_value(); }, shelltest::patience);
        port_.instrument.modeSet(simulator::SimulatorMode::bootloader);
        return switched;
    }
    // The instrument's own bootloader, listened to.
    devicetest::BootloaderListener bootloaderListen() {
        return devicetest::BootloaderListener(
            port_.instrument, simulator::px420Bootloader([] { return simulator::px420InformationEncode({}); }));
    }
    void bootloaderLeave() { port_.instrument.modeSet(simulator::SimulatorMode::normal); }
    // Connect pressed in the wait: what it sends reaches the bootloader, which never answers.
    void connectPressedAsked(const devicetest::BootloaderListener& bootloader) const {
        screen_->actBtnConnection_->execute();
        const std::size_t heardByThePress = bootloader.requestsHeard();
        ASSERT_TRUE(ScreenFixture::deliveredUntil([&] { return bootloader.requestsHeard() > heardByThePress; }));
        EXPECT_EQ(bootloader.answersGiven(), 0u) << "a bootloader answered is a bootloader held";
    }
    static void resume() { ScreenFixture::post(px420Event::resume, OvVariant(2U)); }
    QString stateShown() const { return fixture_.control<QLabel>("txtDvcConnected_")->text(); }
    bool connectedShown() const {
        return ScreenFixture::deliveredUntil([&] { return stateShown() == QStringLiteral("Connected"); });
    }

    // First: it outlives the screen. Its own master is never opened.
    devicetest::SimulatedPort port_;
    simulator::Px420Family instrument_{port_.instrument};
    ScreenFixture fixture_;
    TFramePX420* screen_ = nullptr;
};

// Mended: the resume's one search asked the instrument for its identity while it was still in its
// bootloader, then asked its bootloader once it had left: it found nothing and told a loss.
TEST_F(ScreenRestart, AnInstrumentLeavingItsBootloaderAsTheSearchAsksIsTakenUpWithoutALoss) {
    ASSERT_TRUE(paused());
    // The bootloader leaves as the first request reaches it, and swallows it.
    port_.instrument.bootloaderSet({.rate = simulator::px420BootloaderRate,
                                    .answer = [this](std::vector<std::uint8_t>& pending) {
                                        pending.clear();
                                        bootloaderLeave();
                                        return std::vector<std::uint8_t>{};
                                    }});
    // Any box fails the test.
    const uitest::ScriptedBoxes boxes{};
    resume();
    EXPECT_TRUE(connectedShown());
}

// Mended: the resume's search asked the bootloader, which answered and so waited on for its client
// as long again; the instrument came back that much later.
TEST_F(ScreenRestart, WhatTheScreenSendsWhileItWaitsKeepsNoBootloaderWaiting) {
    ASSERT_TRUE(paused());
    const devicetest::BootloaderListener bootloader = bootloaderListen();
    const uitest::ScriptedBoxes boxes{};
    resume();
    // The search's request, then the screen's own, until the instrument answers.
    ASSERT_TRUE(ScreenFixture::deliveredUntil([&] { return bootloader.requestsHeard() >= 2; }));
    EXPECT_EQ(stateShown(), QStringLiteral("Offline"));
    EXPECT_EQ(bootloader.answersGiven(), 0u) << "a bootloader answered is a bootloader held";
    bootloaderLeave();
    EXPECT_TRUE(connectedShown());
}

// Mended: Connect, shown while the screen waited, stopped the asking when pressed: the instrument
// back from its bootloader was taken up only by a second press.
TEST_F(ScreenRestart, ConnectPressedWhileItWaitsGoesOnAskingUntilTheInstrumentIsBack) {
    ASSERT_TRUE(paused());
    const devicetest::BootloaderListener bootloader = bootloaderListen();
    const uitest::ScriptedBoxes boxes{};
    resume();
    ASSERT_TRUE(ScreenFixture::deliveredUntil([&] { return bootloader.requestsHeard() >= 2; }));
    ASSERT_FALSE(fixture_.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
    connectPressedAsked(bootloader);
    EXPECT_EQ(stateShown(), QStringLiteral("Offline"));
    bootloaderLeave();
    EXPECT_TRUE(connectedShown());
}

// Mended: with a data file opened in the wait, Connect pressed while the instrument was still in
// its bootloader searched with the bootloaders asked: its bootloader answered, and so waited on
// for its client.
TEST_F(ScreenRestart, ConnectPressedOverAFileOpenedWhileItWaitsAsksNoBootloader) {
    ASSERT_TRUE(paused());
    const devicetest::BootloaderListener bootloader = bootloaderListen();
    const uitest::ScriptedBoxes boxes{};
    resume();
    ASSERT_TRUE(ScreenFixture::deliveredUntil([&] { return bootloader.requestsHeard() >= 2; }));
    const shelltest::Px420DataFile file(
        px420TableBuild(px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 5)), px420NativeFileKind),
        u"010203-0049-001234");
    {
        const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(file.pathGet()), 1}};
        screen_->actFileLoad_->execute();
    }
    ASSERT_FALSE(screen_->pollingGet()) << "the asking went on over the opened file, whose series would vanish "
                                           "once the instrument answers";
    EXPECT_EQ(stateShown(), QStringLiteral("Offline"));
    EXPECT_EQ(screen_->sessionGet().series.size(), 1U);
    ASSERT_FALSE(fixture_.control<ui::SpeedButton>("btnStartConnection_")->isHidden());

    connectPressedAsked(bootloader);
    bootloaderLeave();
    EXPECT_TRUE(connectedShown());
}

// Mended: the worker took a port gone during the wait for a bootloader that did not answer yet,
// and the screen waited on without a word.
TEST_F(ScreenRestart, APortGoneWhileItWaitsIsToldOnce) {
    ASSERT_TRUE(paused());
    const devicetest::BootloaderListener bootloader = bootloaderListen();
    const uitest::ScriptedBoxes boxes{ui::idOk};
    resume();
    ASSERT_TRUE(ScreenFixture::deliveredUntil([&] { return bootloader.requestsHeard() >= 2; }));
    port_.instrument.lineDrop();
    EXPECT_TRUE(ScreenFixture::deliveredUntil([&] {
        return !boxes.asked().empty() && !screen_->workerGet().linkedGet() && screen_->workerGet().idleGet();
    }));
    ScreenFixture::deliver();
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("The device has been disconnected"));
    EXPECT_EQ(stateShown(), QStringLiteral("Offline"));
    EXPECT_FALSE(fixture_.control<ui::SpeedButton>("btnStartConnection_")->isHidden());
}

} // namespace
