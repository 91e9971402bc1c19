#pragma once
// The flags byte shared by the PX420's stored records and its live block (byte 6): sample
// medium and the validity of the activity and of temperature and humidity.

#include "app/data/valuetexts/activityValue.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

// True when bit 1 (air sample) is clear.
inline bool isWaterSample(ovU8 flags) {
    return (flags & 0x02u) == 0;
}

class px420RecordFlags {
public:
    static constexpr std::uint32_t offset = 6;

    explicit px420RecordFlags(ovU8 flags) : flags_(flags) {}

    bool flag0() const { return (flags_ & 0x01u) != 0; }
    bool isWater() const { return isWaterSample(flags_); }
    ovU32 medium() const {
        return isWater() ? activityValue::waterSample : activityValue::airSample;
    }
    bool activityValid() const { return (flags_ & 0x04u) != 0; }
    // Temperature and humidity.
    bool climateValid() const { return (flags_ & 0x08u) != 0; }

private:
    ovU8 flags_;
};
