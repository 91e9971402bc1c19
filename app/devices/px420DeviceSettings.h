#pragma once
// The PX420 radon monitor's user settings and their 16-byte wire form: units, audio, the two
// activity alarm thresholds and their switches, backlight, and the display screens it cycles
// through. Thresholds are stored in Bq; their accessors convert to the chosen unit.

#include "app/devices/recordBytes.h"
#include "app/data/valuetexts/activityValue.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvVariant.h"

#include <array>
#include <cstdint>

class px420DeviceSettings {
public:
    static constexpr std::uint32_t packedSize = 16;
    static constexpr std::uint32_t screenCount = 13;

    // Every flag off, every number zero: for records filled by unpack or a copy.
    px420DeviceSettings() = default;
    // The instrument's factory settings ("Restore defaults").
    void defaultsSet();

    static bool isPackedValid(recordBytes block) { return block.size() == packedSize; }
    // The wire form; time-outs above 255 lose their high bits.
    OvBinBuffer pack() const;
    // Fills every field from exactly 16 bytes; false, record unchanged, for any other length.
    bool unpack(recordBytes block);

    bool isCurieUnit() const { return !bqUnit; }
    bool isFahrenheit() const { return !celsius; }

    // Threshold 1 belongs to air samples, threshold 2 to water samples; both are read and
    // written in the chosen unit and stored, narrowed to float, in Bq.
    activityValue threshold1Get() const;
    void threshold1Set(float value);
    activityValue threshold2Get() const;
    void threshold2Set(float value);

    bool bqUnit = false;
    bool soundOn = false;
    bool backlightAlwaysOn = false;
    ovU32 backlightTimeout = 0;
    bool threshold1On = false;
    bool threshold2On = false;
    bool celsius = false;
    // Display screen i is shown when flag i converts to true.
    std::array<OvVariant, screenCount> screens;
    ovU32 screenTimeout = 0;
    float threshold1 = 0.0f;
    float threshold2 = 0.0f;
};
