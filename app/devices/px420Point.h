#pragma once
// One 32-byte stored record of the PX420 ("point"): one measuring interval of a series,
// decoded, with its raw bytes kept for saving.

#include "app/devices/recordBytes.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

class px420Point {
public:
    static constexpr std::uint32_t packedSize = 32;

    // Fills every field from exactly 32 bytes; any other length clears the three flags, leaves
    // the rest as it was and gives false.
    bool parse(recordBytes record);

    OvBinBuffer raw;
    ovU32 seriesId = 0;
    ovU32 pointIndex = 0;
    double activity = 0.0;
    ovU32 byte7 = 0;
    bool isWater = false;
    double temperature = 0.0;
    double humidity = 0.0;
    ovDT timestamp = 0;
    // Length of the measuring interval in seconds.
    ovU32 exposition = 0;
    bool activityValid = false;
    // Temperature and humidity.
    bool climateValid = false;
    bool flag0 = false;
};
