#pragma once
// The texts of instrument times: durations and timestamps.

#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

// "h:mm": whole hours without leading zeros, ":", two-digit minutes; seconds left over are
// dropped.
OvString durationFormat(std::uint64_t seconds);

// The date and the time (without seconds) of an instrument timestamp in the given formats,
// joined by one blank: "20.12.2016 12:34" in the default ones.
OvString deviceTimestampFormat(ovDT value, dateTimeFormats formats = {});
