#pragma once
// The window manager's steps clock, held by a test for its life at the time it sets.
//
//   uitest::HeldStepsClock clock(0);
//   clock.set(ui::stepsClock::momentMs);

#include "platform/ui/StepsClock.h"

namespace uitest {

class HeldStepsClock {
public:
    explicit HeldStepsClock(std::int64_t ms) : previous_(ui::stepsClock::override(ms)) {}
    ~HeldStepsClock() { ui::stepsClock::override(previous_); }
    HeldStepsClock(const HeldStepsClock&) = delete;
    HeldStepsClock& operator=(const HeldStepsClock&) = delete;
    void set(std::int64_t ms) { ui::stepsClock::override(ms); }

private:
    std::optional<std::int64_t> previous_;
};

} // namespace uitest
