#pragma once
// The texts of instrument times: durations and timestamps.

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

// "h:mm": whole hours without leading zeros, ":", two-digit minutes; seconds left over are
// dropped.
OvString durationFormat(std::uint64_t seconds);

// The date and the time (without seconds) of an instrument timestamp, joined by one blank:
// day.month.year and 24-hour time, "20.12.2016 12:34".
OvString deviceTimestampFormat(ovDT value);
