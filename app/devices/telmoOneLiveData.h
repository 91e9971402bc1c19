#pragma once
// The TelmoOne's 12-byte live reading: dose rate, accumulated dose and counts per minute,
// with the texts the screen shows.

#include "app/devices/recordBytes.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

class telmoOneLiveData {
public:
    static constexpr std::uint32_t packedSize = 12;

    static bool isRecordValid(recordBytes record) { return record.size() == packedSize; }
    // Fills every field from exactly 12 bytes; false, record unchanged, for any other length.
    bool unpack(recordBytes record);

    // Scaled to a fitting prefix with the unit, or the number alone in µSv/h and µSv.
    OvString doseRateText() const;
    OvString doseRateNumberText() const;
    OvString doseText() const;
    OvString doseNumberText() const;
    OvString cpmTextWithUnit() const;
    OvString cpmText() const;
    // The units of the unscaled numbers, whatever the reading.
    static OvString doseRateUnitText();
    static OvString doseUnitText();
    static OvString cpmUnitText();

    // µSv/h.
    double doseRate = 0.0;
    // µSv.
    double dose = 0.0;
    ovU32 cpm = 0;
};
