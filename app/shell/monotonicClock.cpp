#include "app/shell/monotonicClock.h"

#include <chrono>
#include <utility>

namespace {

monotonicClock& replacement() {
    static monotonicClock clock;
    return clock;
}

} // namespace

std::int64_t monotonicMillisecondsGet() {
    if (replacement()) {
        return replacement()();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

monotonicClock monotonicClockSet(monotonicClock clock) {
    return std::exchange(replacement(), std::move(clock));
}
