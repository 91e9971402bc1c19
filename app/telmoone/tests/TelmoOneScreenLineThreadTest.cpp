// Every road on which the screen's handlers talk to the pocket dosimeter leaves the serial line
// to other threads, so that the window never waits for the instrument: the alarm settings'
// save, the dose reset, a new refresh period, the flow stopped and started again and the
// firmware dialog's pause, each with the instrument answering, silent, and unplugged on the way.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/testing/LineRoadTestSupport.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "platform/ui/Action.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Slider.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <QLabel>

#include <tuple>

namespace {

using shelltest::lineState;
using telmoonetest::ScreenFixture;

void alarmSettingsSaved(TFrameTelmoOne& screen) {
    screen.sliderSound_->stateSet(!screen.sliderSound_->stateGet());
    screen.actBtnSaveDeviceSettings_->execute();
}

void refreshPeriodTyped(TFrameTelmoOne& screen) {
    screen.txtDataRefreshPeriod_->textSet(QStringLiteral("2"));
    screen.txtDataRefreshPeriod_->onChange();
}

void flowStoppedAndStarted(TFrameTelmoOne& screen) {
    screen.actBtnStartStopDataFlow_->execute();
    screen.actBtnStartStopDataFlow_->execute();
}

struct TelmoOneRoad {
    const char* name;
    std::function<void(TFrameTelmoOne&)> step;
    // The request by which the road reaches the instrument.
    std::uint16_t rpcId;
    // The road's whole conversation runs inside the step: the instrument is unplugged before it.
    bool talksWithinStep = false;
    // Its button is usable only once readings came in.
    bool waitsForReadings = false;
};

const TelmoOneRoad telmoOneRoads[] = {
    {"AlarmSettingsSave", alarmSettingsSaved, simulator::telmoOneRpc::settingsWrite},
    {"DoseReset", [](TFrameTelmoOne& screen) { screen.actBtnResetDose_->execute(); },
     simulator::telmoOneRpc::doseReset, false, true},
    {"RefreshPeriod", refreshPeriodTyped, simulator::telmoOneRpc::liveRecord},
    {"FlowStoppedAndStarted", flowStoppedAndStarted, simulator::telmoOneRpc::liveRecord},
    {"FirmwarePause", [](TFrameTelmoOne&) { ScreenFixture::post(static_cast<std::uint32_t>(telmoOneScreenEvent::pause)); },
     simulator::telmoOneRpc::bootloaderRequest, true},
};

using TelmoOneRoadCase = std::tuple<TelmoOneRoad, lineState>;

std::string telmoOneRoadCaseName(const ::testing::TestParamInfo<TelmoOneRoadCase>& info) {
    return std::string(std::get<0>(info.param).name) + shelltest::lineStateName(std::get<1>(info.param));
}

class TelmoOneLineThread : public ::testing::TestWithParam<TelmoOneRoadCase> {
protected:
    TelmoOneLineThread() {
        instrument_.stateChange([](simulator::TelmoOneState& state) {
            // A region other than 0643, which would switch the interface to Russian.
            simulator::DeviceIdentity identity = simulator::identityOf(simulator::telmoOneTypeId);
            identity.regionNumber = 49;
            state.identity = simulator::identityEncode(identity);
            // A dose to reset: a reading of none would take the reset button away again as soon
            // as it came in, which on a loaded machine can be before the test looks for it.
            state.liveRecord = simulator::telmoOneLiveRecordEncode({12, 2500, 31});
        });
        port_.activate();
    }

    ~TelmoOneLineThread() override {
        fixture_.destroy();
        ScreenFixture::deliver();
    }

    // Connected, and the road's button usable.
    void connect() {
        fixture_.make(&port_.master, screenMode::device);
        fixture_.screen().show();
        ASSERT_TRUE(until([&] {
            const QString serial = fixture_.control<QLabel>("txtSerialNum_")->text();
            return serial != QStringLiteral("S/N ") && !serial.isEmpty();
        }));
        ASSERT_TRUE(until([&] { return fixture_.screen().actMenuFirmwareUpdate_->enabledGet(); }));
        if (std::get<0>(GetParam()).waitsForReadings) {
            ASSERT_TRUE(until([&] { return fixture_.screen().actBtnResetDose_->enabledGet(); }));
        }
    }

    // Generous: on a loaded machine the worker's cycles come late.
    static bool until(const std::function<bool()>& condition) {
        return uicoretest::spinUntil(
            [&] {
                ScreenFixture::deliver();
                return condition();
            },
            shelltest::patience);
    }

    // First, so that it outlives the screen: a loss the worker reports late is told and
    // answered within this test, never in the next one.
    shelltest::BoxesAccepted boxes_;
    devicetest::SimulatedPort port_;
    simulator::TelmoOneFamily instrument_{port_.instrument};
    ScreenFixture fixture_;
};

TEST_P(TelmoOneLineThread, NoTransferRunsOnTheMainThread) {
    const auto& [road, state] = GetParam();
    connect();
    shelltest::lineRoadWalk(port_, state,
                            {.step = [&] { road.step(fixture_.screen()); },
                             .rpcId = road.rpcId,
                             .talksWithinStep = road.talksWithinStep,
                             .until = [](const std::function<bool()>& condition) { return until(condition); },
                             .workerIdle = [&] { return fixture_.screen().workerGet().queue().isEmpty(); },
                             .connected = [&] { return fixture_.screen().workerGet().connectedGet(); }});
}

INSTANTIATE_TEST_SUITE_P(Roads, TelmoOneLineThread,
                         ::testing::Combine(::testing::ValuesIn(telmoOneRoads),
                                            ::testing::Values(lineState::answering, lineState::silent,
                                                              lineState::unplugged)),
                         telmoOneRoadCaseName);

} // namespace
