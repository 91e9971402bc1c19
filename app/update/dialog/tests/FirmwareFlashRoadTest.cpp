// The flashing road through an instrument screen and its simulated instrument: the image
// downloaded, the warning, the screen's pause handing the instrument to its bootloader, the
// bootloader found on the instrument's channel, the flashing that the clients do not provide,
// the screen resumed; and the instrument unplugged at each step, which ends in a box and a
// resumed screen, never in a hang.

#include "app/devices/px420Events.h"
#include "app/devices/telmoOneEvents.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/TFramePX420.h"
#include "app/shell/TDmResources.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"
#include "app/update/dialog/tests/FirmwareFlashTestSupport.h"
#include "app/update/firmwareKeys.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Rtti.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/OvMainThread.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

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
    std::uint32_t pauseId;
    std::uint32_t resumeId;
    // What the worker posts when it finds the line dead.
    std::uint32_t lostId;
    std::function<OvString()> modelWord;
    std::uint32_t imageType;
    std::function<std::shared_ptr<void>(simulator::Simulator&)> install;
    std::function<std::unique_ptr<QWidget>(OvRpcMasterIntfPtr*)> screenMake;
    std::function<TFrmFirmwareUpdt*(QWidget&)> dialogOf;
};

const family px420{px420EventCategory,
                   static_cast<std::uint32_t>(px420Event::pause),
                   static_cast<std::uint32_t>(px420Event::resume),
                   static_cast<std::uint32_t>(px420Event::disconnected),
                   [] { return firmwareKeys::get().modelWordPx420; },
                   2,
                   [](simulator::Simulator& line) {
                       auto records = std::make_shared<simulator::Px420Family>(line);
                       records->stateChange([](simulator::Px420State& state) {
                           state.identity = outsideRussia(simulator::px420TypeId);
                       });
                       return records;
                   },
                   [](OvRpcMasterIntfPtr* link) {
                       return std::make_unique<TFramePX420>(nullptr, link, screenMode::device);
                   },
                   [](QWidget& screen) { return static_cast<TFramePX420&>(screen).firmwareDialogGet(); }};

const family telmoOne{telmoOneEventCategory,
                      static_cast<std::uint32_t>(telmoOneScreenEvent::pause),
                      static_cast<std::uint32_t>(telmoOneScreenEvent::resume),
                      static_cast<std::uint32_t>(telmoOneEvent::disconnected),
                      [] { return firmwareKeys::get().modelWordTelmoOne; },
                      1,
                      [](simulator::Simulator& line) {
                          auto records = std::make_shared<simulator::TelmoOneFamily>(line);
                          records->stateChange([](simulator::TelmoOneState& state) {
                              state.identity = outsideRussia(simulator::telmoOneTypeId);
                          });
                          return records;
                      },
                      [](OvRpcMasterIntfPtr* link) {
                          return std::make_unique<TFrameTelmoOne>(nullptr, link, screenMode::device);
                      },
                      [](QWidget& screen) { return static_cast<TFrameTelmoOne&>(screen).firmwareDialogGet(); }};

// noticedAtTheWarning: the screen's worker finds the line dead while the warning is up, so
// the screen tells the user before the bootloader search.
enum class unplug { never, beforeUpdate, afterWarning, noticedAtTheWarning, duringSearch };

struct RoadCase {
    std::string name;
    const family* kind;
    unplug when;
    QString box;
    // The one box told instead when the screen's worker may notice the loss first (it polls on
    // its own thread, so the user can unplug just before or just after a poll); empty if none.
    QString boxIfNoticed;
    // Whether the screen's handler switched the instrument to its bootloader.
    bool bootloaderEntered;
};

class FirmwareFlashRoad : public ::testing::TestWithParam<RoadCase> {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<fwflashtest::ImageServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    FirmwareFlashRoad() {
        devicetest::classesRegister();
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        port_.activate();
    }
    ~FirmwareFlashRoad() override {
        screen_.reset();
        fwflashtest::eventsDeliver();
    }

    // Makes the screen on the instrument and waits until it shows the instrument's serial.
    TFrmFirmwareUpdt& connect() {
        screen_ = GetParam().kind->screenMake(&port_.master);
        auto* serial = ui::find<QLabel>(screen_.get(), QStringLiteral("txtSerialNum_"));
        EXPECT_TRUE(uicoretest::spinUntil(
            [&] {
                fwflashtest::eventsDeliver();
                return serial->text().startsWith(QStringLiteral("S/N ")) &&
                       serial->text().size() > 4;
            },
            shelltest::patience));
        return *GetParam().kind->dialogOf(*screen_);
    }

    // The instrument's channel as the main window holds it; the line dropped first when the
    // case unplugs during the search.
    OvReflectedClassIntfPtr channelRead() {
        if (GetParam().when == unplug::duringSearch && !dropped_) {
            lineDrop();
        }
        return OvReflectedClassIntfPtr(port_.master->channelGet());
    }
    void lineDrop() {
        dropped_ = true;
        port_.instrument.lineDrop();
    }

    static inline std::unique_ptr<fwflashtest::ImageServer> server_;
    devicetest::SimulatedPort port_;
    std::shared_ptr<void> records_ = GetParam().kind->install(port_.instrument);
    shelltest::MainWindowFixture main_;
    TDmResources resources_{nullptr};
    // Ahead of the screen; the resume is the screen's reconnect, which is not on this road.
    ScreenEvents events_{GetParam().kind->category, GetParam().kind->pauseId, GetParam().kind->resumeId, true};
    std::unique_ptr<QWidget> screen_;
    bool dropped_ = false;
};

TEST_P(FirmwareFlashRoad, EndsInABoxAResumedScreenAndAClosedOrWaitingDialog) {
    const RoadCase& c = GetParam();
    TFrmFirmwareUpdt& dialog = connect();
    // From here on neither the line nor the network is used on the main thread.
    const devicetest::TransferThreadWatch lineWatch(port_.uart());
    std::atomic<int> requests{0};
    std::atomic<int> requestsOnMain{0};
    net::HttpClient::requestWatchSet([&] {
        ++requests;
        requestsOnMain += OvMainThread::isCurrent() ? 1 : 0;
    });
    dialog.offer = fwflashtest::imageOffer(*server_, c.kind->modelWord(), roadVersion, c.kind->imageType);
    bootloaderSearchSetup setup;
    setup.channel = [this] { return channelRead(); };
    // The simulator switches at once: every wait short.
    setup.pause = [](ovU32 ms) { OvThread::sleep(std::min<ovU32>(ms, 20)); };
    dialog.flashSetupSet(std::move(setup));
    events_.seen.clear();
    if (c.when == unplug::beforeUpdate) {
        lineDrop();
    }
    const fwtest::ScriptedForms forms{fwflashtest::updateClick(dialog), [&](ui::Form& warning) {
                                          if (c.when == unplug::afterWarning) {
                                              lineDrop();
                                          }
                                          if (c.when == unplug::noticedAtTheWarning) {
                                              lineDrop();
                                              OvEventDispatcher::eventPost(c.kind->category, c.kind->lostId, OvVariant());
                                          }
                                          fwtest::click("btn_")(warning);
                                      }};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_FALSE(dialog.offerShow());
    fwflashtest::eventsDeliver();
    ASSERT_EQ(boxes.asked().size(), 1) << "one lost instrument, one box";
    const QString told = boxes.asked().front().text;
    EXPECT_TRUE(told == c.box || (!c.boxIfNoticed.isEmpty() && told == c.boxIfNoticed)) << told.toStdString();
    const std::vector<posted> screenEvents{{c.kind->pauseId, -1}, {c.kind->resumeId, 2}};
    EXPECT_EQ(events_.seen, screenEvents);
    EXPECT_EQ(port_.instrument.modeGet() == simulator::SimulatorMode::bootloader, c.bootloaderEntered);
    net::HttpClient::requestWatchSet(nullptr);
    EXPECT_GT(requests, 0);
    EXPECT_EQ(requestsOnMain, 0);
    EXPECT_EQ(lineWatch.monitor->onMainThread(), 0u);
}

const QString notProvided = shelltest::firmwareErrorText(10);
const QString lost = QStringLiteral("The device has been disconnected");
const QString noBootloader = shelltest::firmwareErrorText(7);

INSTANTIATE_TEST_SUITE_P(
    Roads, FirmwareFlashRoad,
    ::testing::Values(RoadCase{"Px420", &px420, unplug::never, notProvided, {}, true},
                      RoadCase{"TelmoOne", &telmoOne, unplug::never, notProvided, {}, true},
                      RoadCase{"Px420UnpluggedBeforeUpdate", &px420, unplug::beforeUpdate, noBootloader, lost, false},
                      RoadCase{"TelmoOneUnpluggedBeforeUpdate", &telmoOne, unplug::beforeUpdate, noBootloader, lost, false},
                      RoadCase{"Px420UnpluggedAfterTheWarning", &px420, unplug::afterWarning, noBootloader, lost, false},
                      RoadCase{"TelmoOneUnpluggedAfterTheWarning", &telmoOne, unplug::afterWarning, noBootloader, lost,
                               false},
                      RoadCase{"Px420LossNoticedAtTheWarning", &px420, unplug::noticedAtTheWarning, lost, {}, false},
                      RoadCase{"TelmoOneLossNoticedAtTheWarning", &telmoOne, unplug::noticedAtTheWarning, lost, {},
                               false},
                      RoadCase{"Px420UnpluggedDuringTheSearch", &px420, unplug::duringSearch, noBootloader, {}, true},
                      RoadCase{"TelmoOneUnpluggedDuringTheSearch", &telmoOne, unplug::duringSearch, noBootloader, {},
                               true}),
    uitest::caseName<RoadCase>);

} // namespace
