// Every road on which the screen's handlers talk to the radon monitor leaves the serial line to
// other threads, so that the window never waits for the instrument: the sound switch, the
// advanced settings' Apply, the clock setting, the erase, start and stop, the download and the
// firmware dialog's pause, each with the instrument answering, silent, and unplugged on the way.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/TFrmPX420AdvStngs.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/LineRoadTestSupport.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tools/simulator/families/Px420Family.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <tuple>

namespace {

using px420test::ScreenFixture;
using shelltest::lineState;

// Apply in the advanced settings dialog once it is up.
void advancedSettingsApplied(ScreenFixture& fixture) {
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<TFrmPX420AdvStngs*>(window); dialog != nullptr && dialog->isVisible()) {
                ui::find<ui::Button>(dialog, QStringLiteral("btnApply_"))->click();
            }
        }
    });
    fixture.screen().actBtnAdvStngs_->execute();
}

struct ScreenRoad {
    const char* name;
    std::function<void(ScreenFixture&)> step;
    // The request by which the road reaches the instrument.
    std::uint16_t rpcId;
    // The road's whole conversation runs inside the step: the instrument is unplugged before it.
    bool talksWithinStep = false;
};

const ScreenRoad roads[] = {
    {"SoundSwitch",
     [](ScreenFixture& f) { QTest::mouseClick(f.control<ui::Slider>("sliderSound_"), Qt::LeftButton); },
     simulator::px420Rpc::settingsWrite},
    {"AdvancedSettingsApply", advancedSettingsApplied, simulator::px420Rpc::settingsWrite},
    {"ClockSet", [](ScreenFixture& f) { f.screen().actBtnClockSync_->execute(); }, simulator::px420Rpc::clockWrite},
    {"Erase", [](ScreenFixture& f) { f.screen().actBtnDelete_->execute(); }, simulator::px420Rpc::erase},
    {"StartStop", [](ScreenFixture& f) { f.screen().actBtnStartStop_->execute(); },
     simulator::px420Rpc::measurementControl},
    {"Download", [](ScreenFixture& f) { f.control<ui::Button>("btnDataDownload_")->click(); },
     simulator::px420Rpc::recordPage},
    {"FirmwarePause", [](ScreenFixture&) { ScreenFixture::post(px420Event::pause); },
     simulator::px420Rpc::bootloaderRequest, true},
};

using RoadCase = std::tuple<ScreenRoad, lineState>;

std::string roadCaseName(const ::testing::TestParamInfo<RoadCase>& info) {
    return std::string(std::get<0>(info.param).name) + shelltest::lineStateName(std::get<1>(info.param));
}

class ScreenLineThread : public ::testing::TestWithParam<RoadCase> {
protected:
    ScreenLineThread() {
        instrument_.stateChange([](simulator::Px420State& state) {
            // A region other than 0643, which would switch the interface to Russian.
            simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
            identity.regionNumber = 49;
            state.identity = simulator::identityEncode(identity);
            state.measurementState = simulator::px420Measurement::running;
            for (std::uint16_t index = 0; index < 40; ++index) {
                simulator::Px420StoredRecord record;
                record.reading.seriesId = 1;
                record.reading.pointIndex = index;
                state.records.push_back(simulator::px420StoredRecordEncode(record));
            }
        });
        port_.activate();
    }

    ~ScreenLineThread() override {
        fixture_.destroy();
        ScreenFixture::deliver();
    }

    void connect() {
        fixture_.make(&port_.master, screenMode::device);
        ASSERT_TRUE(until([&] { return fixture_.control<QLabel>("txtSerialNum_")->text().startsWith(QStringLiteral("S/N ")); }));
        ASSERT_TRUE(until([&] { return fixture_.screen().workerGet().connectedGet(); }));
    }

    // Generous: on a loaded machine the worker's cycles come late.
    static bool until(const std::function<bool()>& condition) {
        return ScreenFixture::deliveredUntil(condition, shelltest::patience);
    }

    // First, so that it outlives the screen: a loss the worker reports late is told and
    // answered within this test, never in the next one.
    shelltest::BoxesAccepted boxes_;
    devicetest::SimulatedPort port_;
    simulator::Px420Family instrument_{port_.instrument};
    ScreenFixture fixture_;
};

TEST_P(ScreenLineThread, NoTransferRunsOnTheMainThread) {
    const auto& [road, state] = GetParam();
    connect();
    shelltest::lineRoadWalk(port_, state,
                            {.step = [&] { road.step(fixture_); },
                             .rpcId = road.rpcId,
                             .talksWithinStep = road.talksWithinStep,
                             .until = [](const std::function<bool()>& condition) { return until(condition); },
                             .workerIdle = [&] { return fixture_.screen().workerGet().queue().isEmpty(); },
                             .connected = [&] { return fixture_.screen().workerGet().connectedGet(); }});
}

INSTANTIATE_TEST_SUITE_P(Roads, ScreenLineThread,
                         ::testing::Combine(::testing::ValuesIn(roads),
                                            ::testing::Values(lineState::answering, lineState::silent,
                                                              lineState::unplugged)),
                         roadCaseName);

} // namespace
