#pragma once
// The TelmoOne's alarm settings and their 2-byte wire word: vibration and sound alarms and the
// dose-rate threshold.

#include "app/devices/recordBytes.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

class telmoOneDeviceSettings {
public:
    static constexpr std::uint32_t packedSize = 2;

    static bool isWordValid(recordBytes word) { return word.size() == packedSize; }
    // Fills every field from exactly 2 bytes; false, record unchanged, for any other length.
    bool unpack(recordBytes word);
    // Byte 0: 2 for sound plus 1 for vibration; byte 1: the threshold's low 8 bits.
    OvBinBuffer pack() const;

    bool sound = false;
    bool vibration = false;
    // In 0.01 µSv/h; 0 switches the alarm off.
    ovU32 threshold = 0;
};
