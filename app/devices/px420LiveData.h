#pragma once
// The PX420's 48-byte live block decoded: the running series' latest, average, maximum and
// minimum activity, temperature, humidity, result number, start time and time counter, with
// the texts and alarm colours of its live tiles. The settings copy chooses units and
// thresholds.

#include "app/devices/px420DeviceSettings.h"
#include "app/devices/recordBytes.h"
#include "app/data/valuetexts/activityValue.h"
#include "app/data/valuetexts/temperatureValue.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

class px420LiveData {
public:
    static constexpr std::uint32_t packedSize = 48;
    static constexpr ovU32 black = 0xFF000000u;
    static constexpr ovU32 red = 0xFFFF0000u;

    static bool isPackedValid(recordBytes block) { return block.size() == packedSize; }
    // Decodes exactly 48 bytes and applies the settings' units. Any other length clears both
    // valid flags, leaves every other field as it was and gives false.
    bool unpack(recordBytes block);
    // Copies the settings and applies their units to the values already decoded.
    void settingsSet(const px420DeviceSettings& newSettings);

    // "-" while the values are flagged not valid.
    OvString currentText() const;
    OvString averageText() const;
    OvString maximumText() const;
    OvString minimumText() const;
    OvString temperatureText() const;
    OvString humidityText() const;
    OvString resultNumberText() const;
    OvString sinceText() const;
    // The time counter with any started minute counted whole: 1 s gives "0:01".
    OvString elapsedText() const;

    // Red for an activity above the enabled threshold of its medium, else black.
    ovU32 currentColor() const { return thresholdColor(current); }
    ovU32 averageColor() const { return thresholdColor(average); }
    ovU32 maximumColor() const { return thresholdColor(maximum); }
    ovU32 minimumColor() const { return thresholdColor(minimum); }
    ovU32 textColor() const { return black; }

    // No result yet: the series is still waiting for its first one.
    bool isEmpty() const { return resultNumber == 0 && !activityValid; }
    // 1 when the activities show in the curie unit, else 0.
    std::int32_t activityUnitGet() const { return current.curie ? 1 : 0; }
    // 0 air sample, 1 water sample.
    std::int32_t mediumGet() const { return static_cast<std::int32_t>(current.medium); }

    px420DeviceSettings settings;
    bool activityValid = false;
    bool climateValid = false;
    activityValue current;
    activityValue maximum;
    activityValue minimum;
    activityValue average;
    temperatureValue temperature;
    double humidity = 0.0;
    ovU32 byte7 = 0;
    ovU32 resultNumber = 0;
    ovDT since = 0;
    ovU32 elapsedSeconds = 0;

private:
    void unitsApply();
    OvString activityText(const activityValue& value) const;
    ovU32 thresholdColor(const activityValue& value) const;
};
