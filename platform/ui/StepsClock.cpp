#include "platform/ui/StepsClock.h"

#include <QElapsedTimer>

#include <utility>

namespace ui::stepsClock {

namespace {

std::optional<std::int64_t>& overridden() {
    static std::optional<std::int64_t> ms;
    return ms;
}

} // namespace

std::int64_t nowMs() {
    if (overridden()) {
        return *overridden();
    }
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

bool isWithinMoment(std::int64_t sinceMs) {
    return nowMs() - sinceMs < momentMs;
}

std::optional<std::int64_t> override(std::optional<std::int64_t> ms) {
    return std::exchange(overridden(), ms);
}

} // namespace ui::stepsClock
