#pragma once
// Milliseconds per unit of time, shared by the calendar, spans and date-times.

#include <cstdint>

namespace OvTimeUnits {

inline constexpr std::int64_t msPerSecond = 1000;
inline constexpr std::int64_t msPerMinute = 60 * msPerSecond;
inline constexpr std::int64_t msPerHour = 60 * msPerMinute;
inline constexpr std::int64_t msPerDay = 24 * msPerHour;
inline constexpr std::int64_t msPerWeek = 7 * msPerDay;

} // namespace OvTimeUnits
