#pragma once
// Milliseconds on a monotonic 64-bit clock: it never wraps and never runs back, so a wait
// measured on it always ends. Tests put a clock of their own in its place.
//
//   const std::int64_t shown = monotonicMillisecondsGet();

#include <cstdint>
#include <functional>

std::int64_t monotonicMillisecondsGet();

using monotonicClock = std::function<std::int64_t()>;
// An empty clock gives the system's back. Returns the clock it replaces.
monotonicClock monotonicClockSet(monotonicClock clock);
