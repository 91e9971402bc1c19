// The flashing road through an instrument screen and its simulated instrument: the image
// downloaded, the warning, the screen's pause handing the instrument to its bootloader, the
// bootloader found on the instrument's channel, the flashing that the clients do not provide,
// the screen resumed; the instrument unplugged at each step, which ends in a box and a
// resumed screen, never in a hang; an image that does not decipher, found out before the
// instrument is touched; and the main window's close while the road is under way.

#include "app/devices/px420Events.h"
#include "app/devices/telmoOneEvents.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/TFramePX420.h"
#include "app/shell/TDmResources.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"
#include "app/update/dialog/tests/FirmwareFlashTestSupport.h"
#include "app/update/firmwareKeys.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rtti.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/OvMainThread.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"
#include "tools/simulator/families/Px420Bootloader.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneBootloader.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

using fwflashtest::ScreenEvents;
using posted = ScreenEvents::posted;

const OvString roadVersion = u"2.4";

// An identity of a region other than 0643, which would switch the interface to Russian.
std::vector<std::uint8_t> outsideRussia(std::uint32_t typeId) {
    simulator::DeviceIdentity identity = simulator::identityOf(typeId);
    identity.regionNumber = 49;
    return simulator::identityEncode(identity);
}

// An instrument family as the road meets it: its screen on a link, the simulated instrument's
// records, its events and its image key.
struct family {
    const char16_t* category;
    // The line rate of the instrument's bootloader.
    std::uint32_t bootloaderRate;
    std::uint32_t pauseId;
    std::uint32_t resumeId;
    // What the worker posts when it finds the line dead.
    std::uint32_t lostId;
    // The identity requests of one identification that finds no instrument.
    std::size_t identityRequests;
    std::function<OvString()> modelWord;
    std::uint32_t imageType;
    std::function<std::shared_ptr<void>(simulator::Simulator&)> install;
    deviceFamily shellFamily;
    std::function<deviceScreen*(QWidget* parent, OvRpcMasterIntfPtr*)> screenMake;
    std::function<TFrmFirmwareUpdt*(QWidget&)> dialogOf;
    std::function<deviceIoWorker&(QWidget&)> workerOf;
    // What the user presses to take the instrument up while the screen shows it offline.
    std::function<void(QWidget&)> connectPress;
    // How the port list describes its port.
    const char* portText;
    // Its bootloader as it answers the handshake.
    std::function<simulator::BootloaderPersonality()> bootloaderOwn;
};

const family px420{px420EventCategory,
                   simulator::px420BootloaderRate,
                   static_cast<std::uint32_t>(px420Event::pause),
                   static_cast<std::uint32_t>(px420Event::resume),
                   static_cast<std::uint32_t>(px420Event::disconnected),
                   1,
                   [] { return firmwareKeys::get().modelWordPx420; },
                   2,
                   [](simulator::Simulator& line) {
                       auto records = std::make_shared<simulator::Px420Family>(line);
                       records->stateChange([](simulator::Px420State& state) {
                           state.identity = outsideRussia(simulator::px420TypeId);
                       });
                       return records;
                   },
                   deviceFamily::px420,
                   [](QWidget* parent, OvRpcMasterIntfPtr* link) {
                       return new TFramePX420(parent, link, screenMode::device);
                   },
                   [](QWidget& screen) { return static_cast<TFramePX420&>(screen).firmwareDialogGet(); },
                   [](QWidget& screen) -> deviceIoWorker& { return static_cast<TFramePX420&>(screen).workerGet(); },
                   [](QWidget& screen) { static_cast<TFramePX420&>(screen).actBtnConnection_->execute(); },
                   "VELNIK PX420 Radon Monitor",
                   [] { return simulator::px420Bootloader([] { return simulator::px420InformationEncode({}); }); }};

const family telmoOne{telmoOneEventCategory,
                      simulator::telmoOneBootloaderRate,
                      static_cast<std::uint32_t>(telmoOneScreenEvent::pause),
                      static_cast<std::uint32_t>(telmoOneScreenEvent::resume),
                      static_cast<std::uint32_t>(telmoOneEvent::disconnected),
                      3,
                      [] { return firmwareKeys::get().modelWordTelmoOne; },
                      1,
                      [](simulator::Simulator& line) {
                          auto records = std::make_shared<simulator::TelmoOneFamily>(line);
                          records->stateChange([](simulator::TelmoOneState& state) {
                              state.identity = outsideRussia(simulator::telmoOneTypeId);
                          });
                          return records;
                      },
                      deviceFamily::telmoOne,
                      [](QWidget* parent, OvRpcMasterIntfPtr* link) {
                          return new TFrameTelmoOne(parent, link, screenMode::device);
                      },
                      [](QWidget& screen) { return static_cast<TFrameTelmoOne&>(screen).firmwareDialogGet(); },
                      [](QWidget& screen) -> deviceIoWorker& {
                          return static_cast<TFrameTelmoOne&>(screen).workerGet();
                      },
                      // Its readings flow on while it waits: stopped, then started.
                      [](QWidget& screen) {
                          ui::Action& startStop = *static_cast<TFrameTelmoOne&>(screen).actBtnStartStopDataFlow_;
                          startStop.execute();
                          startStop.execute();
                      },
                      "VELNIK TELMO ONE Dosimeter",
                      [] { return simulator::telmoOneBootloader([] { return simulator::TelmoOneBootloaderSetup{}; }); }};

const QString notProvided = shelltest::firmwareErrorText(10);
const QString lost = QStringLiteral("The device has been disconnected");
const QString notConnected = QStringLiteral("The device is not connected. The firmware cannot be updated.");
const QString noBootloader = shelltest::firmwareErrorText(7);
const QString notDeciphered = shelltest::firmwareErrorText(6);

// told...: the screen's worker finds the line dead at that moment and the screen tells the
// user, so the road knows before it goes on; the other unplugging cases may or may not be
// noticed in time, as the worker polls on its own thread.
enum class unplug {
    never,
    // Just before the click on Update: the worker may notice it before the road pauses the
    // screen, which ends the road there, as a loss told during the download does.
    beforeUpdate,
    toldBeforeUpdate,
    toldDuringDownload,
    afterWarning,
    // While the warning is up and the pause not yet handled: queued behind the pause, which
    // finds the line dead.
    toldAtTheWarning,
    // The worker's own report queued beside the one the road makes, both behind the pause: the
    // order a busy machine gives when the worker notices before the screen has paused it.
    toldTwiceAtTheWarning,
    duringSearch,
    // After a road that wrote nothing, while the instrument is still in its bootloader.
    whileRestarting
};

// Where on the road the user presses the main window's close box.
enum class closeBoxAt { never, offer, warning, search, outcomeBox };

struct RoadCase {
    std::string name;
    const family* kind;
    unplug when;
    std::vector<QString> boxes;
    // The boxes told instead when the screen's worker may notice the loss first; empty if none.
    std::vector<QString> boxesIfNoticed;
    // Whether the screen was paused (and so warned about and resumed with failure).
    bool paused;
    // Whether the screen's handler switched the instrument to its bootloader.
    bool bootloaderEntered;
    bool imageDeciphers = true;
    // The instrument's bootloader takes the handshake and answers nothing.
    bool bootloaderSilent = false;
    closeBoxAt closeBox = closeBoxAt::never;
    // The user presses the screen's connect control while it waits for the restarting instrument.
    bool connectPressed = false;
};

void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << c.name;
}

// Answers every box, as many as come, and keeps their texts; a question whether to go on with
// the readings on show is answered yes and not kept.
class BoxesTold {
public:
    // Told of each box kept, before its answer. A question about unsaved readings is answered
    // No: they may go.
    explicit BoxesTold(std::function<void(const QString& text)> shown = {})
        : previous_(ui::messageBoxScriptSet([this, shown](const ui::BoxRequest& request) {
              if (request.buttons == ui::BoxButtons::yesNo) {
                  return ui::idYes;
              }
              texts.push_back(request.text);
              if (shown) {
                  shown(request.text);
              }
              return request.buttons == ui::BoxButtons::yesNoCancel ? ui::idNo : ui::idOk;
          })) {}
    ~BoxesTold() { ui::messageBoxScriptSet(std::move(previous_)); }
    BoxesTold(const BoxesTold&) = delete;
    BoxesTold& operator=(const BoxesTold&) = delete;

    std::vector<QString> texts;

private:
    ui::BoxScript previous_;
};

class FirmwareFlashRoad : public ::testing::TestWithParam<RoadCase> {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<fwflashtest::ImageServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    // With resumeShown the screen gets the resume and takes the instrument up again.
    explicit FirmwareFlashRoad(bool resumeShown = false)
        : events_{GetParam().kind->category, GetParam().kind->pauseId, GetParam().kind->resumeId, !resumeShown} {
        devicetest::classesRegister();
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        port_.activate();
    }
    ~FirmwareFlashRoad() override {
        screen_.reset();
        fwflashtest::eventsDeliver();
        if (mainLinked_) {
            unsetenv("TELMOLAB_EXTRA_PORTS");
        }
    }

    // Makes the screen on the instrument, on the test's link or the one the main window's
    // search opens; see connected().
    TFrmFirmwareUpdt& connect() {
        OvRpcMasterIntfPtr* link = &port_.master;
        if (mainLinked_) {
            link = main_.window().deviceSelect(GetParam().kind->shellFamily);
            EXPECT_NE(link, nullptr) << "the main window's search did not find the instrument";
        }
        screen_.reset(GetParam().kind->screenMake(nullptr, link));
        return connected(*screen_);
    }
    // The screen's link is the main window's, on the port its search lists, as the program runs
    // it: each search the screen runs lets that port go and asks the instrument.
    void mainLinkUse() {
        mainLinked_ = true;
        port_.channel->close();
        setenv("TELMOLAB_EXTRA_PORTS", (port_.instrument.slavePath() + "=" + GetParam().kind->portText).c_str(), 1);
        // A device test's wait, so that the requests the bootloader swallows cost little.
        deviceSearchOptions how = shelltest::patientSearch();
        how.answerWaitMs = devicetest::SimulatedPort::patientAnswerMs;
        main_.window().deviceSearchSet(how);
    }
    // Waits until the screen shows the instrument's serial and its first check has ended.
    TFrmFirmwareUpdt& connected(QWidget& screen) {
        auto* serial = ui::find<QLabel>(&screen, QStringLiteral("txtSerialNum_"));
        TFrmFirmwareUpdt& dialog = *GetParam().kind->dialogOf(screen);
        EXPECT_TRUE(uicoretest::spinUntil(
            [&] {
                fwflashtest::eventsDeliver();
                return serial->text().startsWith(QStringLiteral("S/N ")) &&
                       serial->text().size() > 4 && !dialog.checkRunningGet();
            },
            shelltest::patience));
        return dialog;
    }

    // The instrument's channel as the main window holds it; the line dropped first when the
    // case unplugs during the search, and the search kept until it has when the case unplugs
    // after the warning.
    OvReflectedClassIntfPtr channelRead() {
        if (GetParam().when == unplug::duringSearch && !dropped_) {
            lineDrop();
        }
        if (GetParam().when == unplug::afterWarning) {
            dropped_.wait(false);
        }
        return mainLinked_ ? main_.window().rpcChannelGet() : OvReflectedClassIntfPtr(port_.master->channelGet());
    }
    void lineDrop() {
        port_.instrument.lineDrop();
        dropped_ = true;
        dropped_.notify_all();
    }
    // Unplugs once the pause has switched the instrument, from a thread of its own: the pause
    // may come before or after the user's hand, and may be under way beneath the warning's
    // answer.
    void lineDropOnceSwitched() {
        unplugger_ = std::jthread([this] {
            const auto giveUp = std::chrono::steady_clock::now() + shelltest::patience;
            while (port_.instrument.modeGet() != simulator::SimulatorMode::bootloader &&
                   std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            lineDrop();
        });
    }
    void bootloaderSilence() {
        port_.instrument.bootloaderSet({.rate = GetParam().kind->bootloaderRate,
                                        .answer = [](std::vector<std::uint8_t>& pending) {
                                            pending.clear();
                                            return std::vector<std::uint8_t>{};
                                        }});
    }
    // The loss told as the pause reaches the screen, before the screen has it: the main loop may
    // bring the pause while the warning is up, or the road after its answer.
    void lossToldWithThePause(bool twice) {
        events_.pauseArrives = [this, twice] {
            lossNoticed();
            if (twice) {
                lossReport();
            }
        };
    }
    // The line dead and the screen's worker reporting it, from any thread.
    void lossNoticed() {
        lineDrop();
        lossReport();
    }
    void lossReport() {
        OvEventDispatcher::eventPost(GetParam().kind->category, GetParam().kind->lostId, OvVariant());
    }
    // The search's pauses short: the simulator switches at once.
    static void shortPausesSet(bootloaderSearchSetup& setup) {
        setup.pause = [](ovU32 ms) { OvThread::sleep(std::min<ovU32>(ms, 20)); };
    }
    firmwareOffer roadOffer() const {
        const family& kind = *GetParam().kind;
        if (GetParam().imageDeciphers) {
            return fwflashtest::imageOffer(*server_, kind.modelWord(), roadVersion, kind.imageType);
        }
        // Whole cipher blocks of the right length, but not enciphered under the image's key.
        constexpr std::uint32_t length = 64;
        return fwflashtest::offerOf(roadVersion, {{roadVersion, server_->imageUrl(length), length, kind.imageType}});
    }

    static inline std::unique_ptr<fwflashtest::ImageServer> server_;
    devicetest::SimulatedPort port_;
    std::shared_ptr<void> records_ = GetParam().kind->install(port_.instrument);
    shelltest::MainWindowFixture main_;
    TDmResources resources_{nullptr};
    // Ahead of the screen; unless the fixture shows it, the resume is the screen's reconnect,
    // which is not on this road.
    ScreenEvents events_;
    std::unique_ptr<QWidget> screen_;
    std::atomic<bool> dropped_ = false;
    bool mainLinked_ = false;
    std::jthread unplugger_;
};

TEST_P(FirmwareFlashRoad, EndsInABoxAResumedScreenAndAClosedOrWaitingDialog) {
    const RoadCase& c = GetParam();
    TFrmFirmwareUpdt& dialog = connect();
    // From here on neither the line nor the network is used on the main thread.
    const devicetest::TransferThreadWatch lineWatch(port_.uart());
    std::atomic<int> requests{0};
    std::atomic<int> requestsOnMain{0};
    net::HttpClient::requestWatchSet([&] {
        if (++requests == 1 && c.when == unplug::toldDuringDownload) {
            lossNoticed();
        }
        requestsOnMain += OvMainThread::isCurrent() ? 1 : 0;
    });
    dialog.offer = roadOffer();
    bootloaderSearchSetup setup;
    setup.channel = [this] { return channelRead(); };
    shortPausesSet(setup);
    dialog.flashSetupSet(std::move(setup));
    events_.seen.clear();
    BoxesTold boxes;
    if (c.bootloaderSilent) {
        bootloaderSilence();
    }
    if (c.when == unplug::toldAtTheWarning || c.when == unplug::toldTwiceAtTheWarning) {
        lossToldWithThePause(c.when == unplug::toldTwiceAtTheWarning);
    }
    if (c.when == unplug::toldBeforeUpdate) {
        lossNoticed();
        fwflashtest::eventsDeliver();
    }
    auto* const update = ui::find<ui::Button>(&dialog, QStringLiteral("btnUpdate_"));
    bool updateOffered = false;
    const auto offerAnswer = [&](ui::Form& form) {
        updateOffered = update->isEnabled();
        if (c.when == unplug::beforeUpdate) {
            // No event is delivered between this and the click.
            lineDrop();
        }
        if (!updateOffered) {
            // The click that came just as the button went off.
            dialog.btnUpdate_Click();
            fwtest::click("btnLater_")(form);
            return;
        }
        fwflashtest::updateClick(dialog)(form);
    };
    const auto warningAnswer = [&](ui::Form& warning) {
        if (c.when == unplug::afterWarning) {
            lineDropOnceSwitched();
        }
        fwtest::click("btn_")(warning);
    };
    using steps = std::initializer_list<fwtest::ScriptedForms::Step>;
    std::optional<fwtest::ScriptedForms> forms;
    forms.emplace(c.paused ? steps{offerAnswer, warningAnswer} : steps{offerAnswer});
    EXPECT_FALSE(dialog.offerShow());
    fwflashtest::eventsDeliver();
    const bool noticed = !c.boxesIfNoticed.empty() && boxes.texts == c.boxesIfNoticed;
    EXPECT_TRUE(boxes.texts == c.boxes || noticed)
        << boxes.texts.size() << " boxes, the first: " << (boxes.texts.empty() ? "" : boxes.texts.front().toStdString());
    // See unplug::beforeUpdate.
    const bool endedBeforeThePause = c.when == unplug::beforeUpdate && noticed && events_.seen.empty();
    const bool paused = c.paused && !endedBeforeThePause;
    if (endedBeforeThePause) {
        forms->stepsLeftDrop();
    }
    EXPECT_EQ(updateOffered, c.when != unplug::toldBeforeUpdate) << "Update on an offline screen";
    if (!boxes.texts.empty() && boxes.texts.back() == notConnected) {
        EXPECT_FALSE(update->isEnabled()) << "Update on an offline screen";
    }
    EXPECT_EQ(forms->seen().size(), paused ? 2u : 1u) << "the warning";
    const std::vector<posted> screenEvents{{c.kind->pauseId, -1}, {c.kind->resumeId, 2}};
    EXPECT_EQ(events_.seen, paused ? screenEvents : std::vector<posted>{});
    EXPECT_EQ(port_.instrument.modeGet() == simulator::SimulatorMode::bootloader, c.bootloaderEntered);
    net::HttpClient::requestWatchSet(nullptr);
    EXPECT_EQ(requests > 0, c.when != unplug::toldBeforeUpdate) << "the image downloaded";
    EXPECT_EQ(requestsOnMain, 0);
    EXPECT_EQ(lineWatch.monitor->onMainThread(), 0u);
}

RoadCase roadCase(const std::string& name, unplug when, std::vector<QString> boxes,
                  std::vector<QString> boxesIfNoticed, bool paused, bool bootloaderEntered,
                  bool imageDeciphers = true, bool bootloaderSilent = false) {
    return {name, nullptr, when, std::move(boxes), std::move(boxesIfNoticed), paused, bootloaderEntered,
            imageDeciphers, bootloaderSilent};
}

// Every road for both families.
std::vector<RoadCase> roadCases() {
    const std::vector<RoadCase> roads{
        roadCase("", unplug::never, {notProvided}, {}, true, true),
        // Mended: these three searched the vanished port and ended in error 7, the Internet text.
        roadCase("UnpluggedBeforeUpdate", unplug::beforeUpdate, {notConnected}, {lost, notConnected}, true, false),
        roadCase("LossToldBeforeUpdate", unplug::toldBeforeUpdate, {lost, notConnected}, {}, false, false),
        roadCase("LossToldDuringTheDownload", unplug::toldDuringDownload, {lost, notConnected}, {}, false, false),
        roadCase("UnpluggedAfterTheWarning", unplug::afterWarning, {notConnected}, {lost, notConnected}, true, true),
        roadCase("LossToldAtTheWarning", unplug::toldAtTheWarning, {lost, notConnected}, {}, true, false),
        // Mended: the loss was told twice.
        roadCase("LossToldTwiceAtTheWarning", unplug::toldTwiceAtTheWarning, {lost, notConnected}, {}, true, false),
        roadCase("UnpluggedDuringTheSearch", unplug::duringSearch, {notConnected}, {}, true, true),
        // The port is there and the instrument in its bootloader, which does not answer.
        roadCase("BootloaderThatDoesNotAnswer", unplug::never, {noBootloader}, {}, true, true, true, true),
        roadCase("ImageThatDoesNotDecipher", unplug::never, {notDeciphered}, {}, false, false, false)};
    std::vector<RoadCase> cases;
    for (const auto& [familyName, kind] : {std::pair{"Px420", &px420}, std::pair{"TelmoOne", &telmoOne}}) {
        for (RoadCase road : roads) {
            road.name = familyName + road.name;
            road.kind = kind;
            cases.push_back(std::move(road));
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, FirmwareFlashRoad, ::testing::ValuesIn(roadCases()), uitest::caseName<RoadCase>);

// The main window's close while the road runs aside: put off until the road has ended, then
// carried out, never freeing the screen and its dialog under the road.
class FirmwareRoadClose : public FirmwareFlashRoad {};

TEST_P(FirmwareRoadClose, TheWindowClosesOnceTheRoadHasEndedNotUnderIt) {
    const family& kind = *GetParam().kind;
    deviceScreenMakerSet(kind.shellFamily, [this, &kind](QWidget* parent, OvRpcMasterIntfPtr*, screenMode) {
        return kind.screenMake(parent, &port_.master);
    });
    TFrmMain& window = main_.window();
    ASSERT_TRUE(window.deviceFrameCreate(kind.shellFamily, screenMode::device));
    TFrmFirmwareUpdt& dialog = connected(*window.screenGet());
    dialog.offer = roadOffer();
    bootloaderSearchSetup setup;
    setup.channel = [&window, &dialog]() -> OvReflectedClassIntfPtr {
        // The user closes the offer by its title bar, then the main window by its own.
        OvMainThread::call([&window, &dialog] {
            dialog.close();
            window.close();
        });
        return nullptr;
    };
    shortPausesSet(setup);
    dialog.flashSetupSet(std::move(setup));
    BoxesTold boxes;
    const fwtest::ScriptedForms forms{fwtest::click("btnUpdate_"), fwtest::click("btn_")};
    EXPECT_FALSE(dialog.offerShow());
    EXPECT_EQ(boxes.texts, std::vector<QString>{notConnected}) << "the road ended as it would have";
    EXPECT_NE(window.screenGet(), nullptr) << "closed under the road";
    EXPECT_TRUE(shelltest::deliveredUntil([&] { return window.screenGet() == nullptr; }))
        << "the close asked meanwhile did not go through";
    EXPECT_EQ(window.autoUpdaterGet(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Families, FirmwareRoadClose,
                         ::testing::Values(RoadCase{"Px420", &px420, unplug::never, {}, {}, true, false},
                                           RoadCase{"TelmoOne", &telmoOne, unplug::never, {}, {}, true, false}),
                         uitest::caseName<RoadCase>);

// The road with its resume reaching the screen, which takes the instrument up again. A road that
// wrote nothing leaves the instrument in its bootloader for a while, here until the screen has
// asked for it in vain: the screen waits for its firmware meanwhile and tells no loss. A loss the
// road told is not told again; one after the road is told once.
class FirmwareRoadResumed : public FirmwareFlashRoad {
protected:
    FirmwareRoadResumed() : FirmwareFlashRoad(true) { mainLinkUse(); }

    bool deliveredUntil(const std::function<bool()>& condition) {
        return uicoretest::spinUntil(
            [&] {
                fwflashtest::eventsDeliver();
                return condition();
            },
            shelltest::patience);
    }
    deviceIoWorker& worker() { return GetParam().kind->workerOf(*screen_); }
    // Offline, and what the worker was asked has been reported and delivered.
    bool offlineSettled() {
        const bool settled = deliveredUntil([&] { return !worker().linkedGet() && worker().idleGet(); });
        fwflashtest::eventsDeliver();
        return settled;
    }
    // The client has let go of the bootloader, which stays, listened to, until let go; it
    // answers as its own does, and each answer keeps it waiting on for a client.
    void restartHold() {
        port_.instrument.modeSet(simulator::SimulatorMode::bootloader);
        restart_.emplace(port_.instrument, GetParam().kind->bootloaderOwn());
    }
    // Once the screen has sent the requests of an identification that can find no instrument:
    // the bootloader swallowed them all.
    bool askedInVain() {
        return restart_ && restart_->requestsHeard() >= GetParam().kind->identityRequests;
    }

    std::optional<devicetest::BootloaderListener> restart_;
};

TEST_P(FirmwareRoadResumed, TellsEachLossOnceAndTakesTheRestartedInstrumentUp) {
    const RoadCase& c = GetParam();
    TFrmFirmwareUpdt& dialog = connect();
    dialog.offer = roadOffer();
    bootloaderSearchSetup setup;
    setup.channel = [this] { return channelRead(); };
    shortPausesSet(setup);
    dialog.flashSetupSet(std::move(setup));
    const BoxesTold boxes([this](const QString& text) {
        if (text == notProvided) {
            restartHold();
        }
    });
    const auto warningAnswer = [&](ui::Form& warning) {
        if (c.when == unplug::afterWarning) {
            lineDropOnceSwitched();
        }
        fwtest::click("btn_")(warning);
    };
    {
        const fwtest::ScriptedForms forms{fwflashtest::updateClick(dialog), warningAnswer};
        EXPECT_FALSE(dialog.offerShow());
    }
    ASSERT_TRUE(deliveredUntil([&] { return events_.seen.size() == 2; })) << "no resume";
    if (c.when == unplug::never) {
        EXPECT_TRUE(deliveredUntil([&] { return askedInVain() || boxes.texts.size() > 1; }));
        if (c.connectPressed) {
            const std::size_t heard = restart_->requestsHeard();
            GetParam().kind->connectPress(*screen_);
            EXPECT_TRUE(deliveredUntil([&] { return restart_->requestsHeard() > heard || boxes.texts.size() > 1; }))
                << "the asking ended";
            EXPECT_FALSE(worker().connectedGet());
        }
        EXPECT_EQ(restart_->answersGiven(), 0u) << "a search asked the bootloader, which waits on for its client";
        port_.instrument.modeSet(simulator::SimulatorMode::normal);
        // Taken up, and done reading what a connection reads.
        EXPECT_TRUE(deliveredUntil(
            [&] { return (worker().connectedGet() && worker().idleGet()) || boxes.texts.size() > 1; }));
        EXPECT_EQ(uitest::plainTexts(boxes.texts), uitest::plainTexts({notProvided}))
            << "a loss told while the instrument restarted";
        EXPECT_TRUE(worker().connectedGet()) << "not taken up again";
    }
    if (c.when != unplug::afterWarning) {
        lineDrop();
    }
    EXPECT_TRUE(offlineSettled());
    EXPECT_EQ(uitest::plainTexts(boxes.texts), uitest::plainTexts(c.boxes));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FirmwareRoadResumed,
    ::testing::Values(
        // Mended: the screen told the loss again as it went offline.
        RoadCase{"Px420UnpluggedAtTheWarning", &px420, unplug::afterWarning, {notConnected}, {}, true, true},
        RoadCase{"TelmoOneUnpluggedAtTheWarning", &telmoOne, unplug::afterWarning, {notConnected}, {}, true, true},
        // Mended: the instrument still in its bootloader was told lost and never taken up again.
        RoadCase{"Px420UnpluggedOnceTakenUpAgain", &px420, unplug::never, {notProvided, lost}, {}, true, true},
        RoadCase{"TelmoOneUnpluggedOnceTakenUpAgain", &telmoOne, unplug::never, {notProvided, lost}, {}, true, true},
        // Mended: Connect, shown while the screen waited, ended the asking when pressed.
        RoadCase{"Px420ConnectPressedWhileItRestarts", &px420, unplug::never, {notProvided, lost}, {}, true, true,
                 true, false, closeBoxAt::never, true},
        // Passed before the mends too: a guard that the TelmoOne's pause and start in its wait go
        // on asking on the main window's link until it is back.
        RoadCase{"TelmoOneStartPressedWhileItRestarts", &telmoOne, unplug::never, {notProvided, lost}, {}, true, true,
                 true, false, closeBoxAt::never, true},
        RoadCase{"Px420UnpluggedWhileItRestarts", &px420, unplug::whileRestarting, {notProvided, lost}, {}, true,
                 true},
        RoadCase{"TelmoOneUnpluggedWhileItRestarts", &telmoOne, unplug::whileRestarting, {notProvided, lost}, {},
                 true, true}),
    uitest::caseName<RoadCase>);

// The main window's close box pressed while the road's forms block the window: the window
// manager's request, which Qt drops for a blocked window, is a close put off until the road has
// ended; the window then closes by itself. A TelmoOne's readings taken meanwhile are asked about
// as by any close, and the answer here lets them go.
class FirmwareRoadCloseBox : public FirmwareFlashRoad {};

TEST_P(FirmwareRoadCloseBox, TheWindowClosesByItselfOnceTheRoadHasEnded) {
    const RoadCase& c = GetParam();
    const family& kind = *c.kind;
    deviceScreenMakerSet(kind.shellFamily, [this, &kind](QWidget* parent, OvRpcMasterIntfPtr*, screenMode) {
        return kind.screenMake(parent, &port_.master);
    });
    TFrmMain& window = main_.window();
    ASSERT_TRUE(window.deviceFrameCreate(kind.shellFamily, screenMode::device));
    window.show();
    TFrmFirmwareUpdt& dialog = connected(*window.screenGet());
    dialog.offer = roadOffer();
    int pressed = 0;
    const auto closeBoxPress = [&](closeBoxAt at) {
        if (c.closeBox == at) {
            uitest::windowManagerCloseSend(window);
            ++pressed;
        }
    };
    bootloaderSearchSetup setup;
    setup.channel = [&] {
        OvMainThread::call([&] { closeBoxPress(closeBoxAt::search); });
        return channelRead();
    };
    shortPausesSet(setup);
    dialog.flashSetupSet(std::move(setup));
    std::vector<QString> texts;
    const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest& request) {
        texts.push_back(request.text);
        if (request.text == notProvided) {
            closeBoxPress(closeBoxAt::outcomeBox);
        }
        return request.buttons == ui::BoxButtons::yesNoCancel ? ui::idNo : ui::idOk;
    });
    const auto offerAnswer = [&](ui::Form& form) {
        closeBoxPress(closeBoxAt::offer);
        if (c.closeBox == closeBoxAt::offer) {
            fwtest::click("btnLater_")(form);
        } else {
            fwflashtest::updateClick(dialog)(form);
        }
    };
    const auto warningAnswer = [&](ui::Form& warning) {
        closeBoxPress(closeBoxAt::warning);
        fwtest::click("btn_")(warning);
    };
    {
        using steps = std::initializer_list<fwtest::ScriptedForms::Step>;
        const fwtest::ScriptedForms forms(c.closeBox == closeBoxAt::offer ? steps{offerAnswer}
                                                                          : steps{offerAnswer, warningAnswer});
        EXPECT_FALSE(dialog.offerShow());
    }
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(texts, c.closeBox == closeBoxAt::offer ? std::vector<QString>{} : std::vector<QString>{notProvided})
        << "the road ended as it would have";
    EXPECT_NE(window.screenGet(), nullptr) << "closed under the road";
    EXPECT_TRUE(shelltest::deliveredUntil([&] { return window.screenGet() == nullptr; }))
        << "the close box pressed during the road was dropped";
    EXPECT_EQ(window.autoUpdaterGet(), nullptr);
    ui::messageBoxScriptSet(previous);
}

std::vector<RoadCase> closeBoxCases() {
    const std::pair<const char*, closeBoxAt> moments[] = {{"OfferOpen", closeBoxAt::offer},
                                                         {"AtTheWarning", closeBoxAt::warning},
                                                         {"DuringTheSearch", closeBoxAt::search},
                                                         {"AsTheOutcomeBoxComes", closeBoxAt::outcomeBox}};
    std::vector<RoadCase> cases;
    for (const auto& [familyName, kind] : {std::pair{"Px420", &px420}, std::pair{"TelmoOne", &telmoOne}}) {
        for (const auto& [momentName, at] : moments) {
            RoadCase road{std::string(familyName) + momentName, kind, unplug::never, {}, {}, true, false};
            road.closeBox = at;
            cases.push_back(std::move(road));
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Moments, FirmwareRoadCloseBox, ::testing::ValuesIn(closeBoxCases()),
                         uitest::caseName<RoadCase>);

} // namespace
