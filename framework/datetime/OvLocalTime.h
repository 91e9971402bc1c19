#pragma once
// The operating system's local clock and time zone, as the date-time class needs them.

#include "framework/core/OvTypes.h"

#include <cstdint>
#include <ctime>

namespace OvLocalTime {

struct Zone {
    // The standard offset in minutes, UTC = local time + bias: negative east of Greenwich.
    std::int32_t biasMinutes;
    // The clock is off its standard offset (daylight saving time).
    bool daylightSaving;
};

// The local wall-clock time now.
ovDT nowGet();
// The zone at a moment of UTC. The standard offset is the smaller of the offsets of January
// and July of that year, which holds in both hemispheres and where the zone database counts
// winter as the daylight-saving part (Europe/Dublin). Reads TZ again on every call.
Zone zoneAt(std::time_t moment);
Zone zoneNow();

} // namespace OvLocalTime
