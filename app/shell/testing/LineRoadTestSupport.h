#pragma once
// Test equipment of the roads on which a screen talks to its instrument, walked with the
// instrument answering, silent, or unplugged on the way: whatever the road then tells the
// user, it goes on.

#include "app/devices/testing/DeviceTestSupport.h"
#include "platform/ui/MessageBox.h"

#include <cstdint>
#include <functional>
#include <string>

namespace shelltest {

enum class lineState { answering, silent, unplugged };

// The state's name for the test names: "Answering", "Silent", "Unplugged".
std::string lineStateName(lineState state);

// Answers Yes to every question and OK to every notice of its lifetime.
class BoxesAccepted {
public:
    BoxesAccepted();
    ~BoxesAccepted();
    BoxesAccepted(const BoxesAccepted&) = delete;
    BoxesAccepted& operator=(const BoxesAccepted&) = delete;

private:
    ui::BoxScript previous_;
};

// A road and what the test sees of its screen.
struct LineRoadWalk {
    std::function<void()> step;
    // The request by which the road reaches the instrument.
    std::uint16_t rpcId = 0;
    // The road's whole conversation runs inside the step: the instrument is unplugged before it.
    bool talksWithinStep = false;
    // Runs the main loop, events delivered, until the condition holds; false when it did not.
    std::function<bool(const std::function<bool()>&)> until;
    std::function<bool()> workerIdle;
    std::function<bool()> connected;
};

// Walks the road with the line in the state, watching the instrument's channel: silenced before
// the step, or unplugged before it or once its first request is on the line; then until the
// request went out and the worker is idle, or until the screen has let the instrument go. Checks
// that no transfer ran on the main thread.
void lineRoadWalk(devicetest::SimulatedPort& port, lineState state, const LineRoadWalk& road);

} // namespace shelltest
