#pragma once
// A main-thread timer with the Interval, Enabled and OnTimer of the class library's timer.
// It ticks on the main thread every Interval milliseconds while Enabled and Interval is not
// 0, inside modal and other nested loops too. A new Interval while enabled starts the count
// again; setting the same Interval, or enabling an enabled timer, changes nothing.
//
// The setters may be called from any thread: off the main thread they are posted to it in
// calling order and return at once. The getters answer the value last set, from any thread.
// Every tick runs the handler through the guard.
//
//   OvUiTimer poll;
//   poll.onTimerSet([this] { onPollTimer(); });
//   poll.intervalSet(5000);
//   poll.enabledSet(true);

#include "platform/uicore/OvMainThreadContext.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class OvUiTimer {
public:
    static constexpr std::uint32_t defaultInterval = 1000;

    // Disabled, with the default interval and no handler.
    OvUiTimer();
    // Ticks queued or running meanwhile are dropped or waited for; may be called from the
    // timer's own handler.
    ~OvUiTimer();
    OvUiTimer(const OvUiTimer&) = delete;
    OvUiTimer& operator=(const OvUiTimer&) = delete;

    std::uint32_t intervalGet() const { return interval_; }
    // Milliseconds between ticks; 0 holds the timer still.
    void intervalSet(std::uint32_t milliseconds);

    bool enabledGet() const { return enabled_; }
    void enabledSet(bool enabled);

    // The work of each tick; an empty handler ticks without doing anything.
    void onTimerSet(std::function<void()> handler);

private:
    class Engine;

    // On the main thread at once, from any other thread through a post.
    void apply(std::function<void()> change);
    void tick();

    std::atomic<std::uint32_t> interval_{defaultInterval};
    std::atomic<bool> enabled_{false};
    std::mutex handlerLock_;
    std::function<void()> handler_;
    std::unique_ptr<Engine> engine_;
    // Declared last so that it goes first: no tick or posted change reaches the engine once
    // its destruction has begun.
    OvMainThreadContext context_;
};
