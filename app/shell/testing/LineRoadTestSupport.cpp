#include "app/shell/testing/LineRoadTestSupport.h"

#include <utility>

namespace shelltest {

std::string lineStateName(lineState state) {
    switch (state) {
    case lineState::answering:
        return "Answering";
    case lineState::silent:
        return "Silent";
    case lineState::unplugged:
        return "Unplugged";
    }
    return "Unknown";
}

void lineRoadWalk(devicetest::SimulatedPort& port, lineState state, const LineRoadWalk& road) {
    const devicetest::TransferThreadWatch watch(port.uart());
    const auto requests = [&] { return devicetest::rpcRequestCount(port.instrument, road.rpcId); };
    const std::size_t before = requests();
    const bool unplugged = state == lineState::unplugged;
    if (state == lineState::silent) {
        port.silence();
    }
    if (unplugged && road.talksWithinStep) {
        port.instrument.lineDrop();
    }
    road.step();
    if (unplugged && !road.talksWithinStep) {
        EXPECT_TRUE(road.until([&] { return requests() > before; }));
        port.instrument.lineDrop();
    }
    if (state == lineState::answering) {
        EXPECT_TRUE(road.until([&] { return requests() > before && road.workerIdle(); }));
        EXPECT_GT(watch.monitor->transfers(), 0u);
    } else {
        // The screen learns that the instrument is gone, or has let it go for its bootloader.
        EXPECT_TRUE(road.until([&] { return !road.connected(); }));
    }
    road.until([] { return true; });
    EXPECT_EQ(watch.monitor->onMainThread(), 0u);
}

BoxesAccepted::BoxesAccepted()
    : previous_(ui::messageBoxScriptSet([](const ui::BoxRequest& request) {
          return request.buttons == ui::BoxButtons::yesNo ? ui::idYes : ui::idOk;
      })) {}

BoxesAccepted::~BoxesAccepted() {
    ui::messageBoxScriptSet(std::move(previous_));
}

} // namespace shelltest
