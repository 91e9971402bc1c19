#pragma once
// The clock a window manager's steps are told by. A window manager takes a moment over the steps
// of one maximise or restore, even on a busy machine: a place the window stood at, or a fit the
// program made, longer ago than that is no longer among them. A test may hold the clock.
//
//   if (ui::stepsClock::isWithinMoment(fittedMs)) { ... }

#include <cstdint>
#include <optional>

namespace ui::stepsClock {

inline constexpr std::int64_t momentMs = 1000;

// Milliseconds since the program's start, or what a test set.
std::int64_t nowMs();
bool isWithinMoment(std::int64_t sinceMs);
// A test's clock; none gives it back to the system's. Returns the one it replaces.
std::optional<std::int64_t> override(std::optional<std::int64_t> ms);

} // namespace ui::stepsClock
