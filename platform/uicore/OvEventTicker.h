#pragma once
// The main loop's event ticker: every 50 ms, on the main thread, it has the event dispatcher
// deliver the oldest queued event, so that events posted by any thread reach their
// subscribers on the main thread, one event per tick. A subscriber that throws loses only
// its event; the ticker goes on. While a handler waits in OvMainThread::waitLooping the
// events stay queued, in their order, until it returns.
//
//   OvEventTicker ticker;
//   ticker.start();

#include "platform/uicore/OvUiTimer.h"

#include <cstdint>

class OvEventTicker {
public:
    static constexpr std::uint32_t interval = 50;

    // Stopped until started.
    OvEventTicker();

    void start() { timer_.enabledSet(true); }
    void stop() { timer_.enabledSet(false); }
    bool isRunning() const { return timer_.enabledGet(); }

    // What one tick does, on the main thread: the oldest queued event delivered, unless a
    // handler waits in OvMainThread::waitLooping. False when none was delivered. A box in a
    // test calls it while it is up, as a real box's loop has the ticks run.
    static bool tick();

private:
    OvUiTimer timer_;
};
