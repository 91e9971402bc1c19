#include "app/devices/px420DeviceSettings.h"

namespace {

// Bits of the flags word at offset 0.
constexpr ovU16 soundBit = 1u << 0;
constexpr ovU16 threshold1Bit = 1u << 1;
constexpr ovU16 threshold2Bit = 1u << 2;
constexpr ovU16 backlightBit = 1u << 3;
constexpr ovU16 bqUnitBit = 1u << 8;
constexpr ovU16 celsiusBit = 1u << 9;

constexpr std::uint32_t flagsOffset = 0;
constexpr std::uint32_t screensOffset = 2;
constexpr std::uint32_t screenTimeoutOffset = 4;
constexpr std::uint32_t backlightTimeoutOffset = 5;
constexpr std::uint32_t threshold1Offset = 8;
constexpr std::uint32_t threshold2Offset = 12;

ovU16 bitIf(bool on, ovU16 bit) {
    return on ? bit : 0;
}

activityValue thresholdGet(float bq, ovU32 medium, bool curie) {
    activityValue threshold(bq, medium);
    threshold.curie = curie;
    return threshold;
}

float thresholdBq(float value, ovU32 medium, bool curie) {
    activityValue threshold;
    threshold.set(value, curie, medium);
    return static_cast<float>(threshold.valueIn(false));
}

} // namespace

void px420DeviceSettings::defaultsSet() {
    bqUnit = true;
    celsius = true;
    soundOn = true;
    backlightAlwaysOn = false;
    backlightTimeout = 60;
    threshold1On = true;
    threshold1 = 200.0f;
    threshold2On = true;
    threshold2 = 200.0f;
    screenTimeout = 3;
    screens.fill(OvVariant(true));
}

OvBinBuffer px420DeviceSettings::pack() const {
    const ovU16 flags = bitIf(soundOn, soundBit) | bitIf(threshold1On, threshold1Bit) |
                        bitIf(threshold2On, threshold2Bit) |
                        bitIf(backlightAlwaysOn, backlightBit) | bitIf(bqUnit, bqUnitBit) |
                        bitIf(celsius, celsiusBit);
    ovU16 screenBits = 0;
    for (std::uint32_t index = 0; index < screenCount; ++index) {
        screenBits |= bitIf(screens[index].asBool(), static_cast<ovU16>(1u << index));
    }
    OvBinBuffer block(packedSize);
    recordField::u16Put(block, flagsOffset, flags);
    recordField::u16Put(block, screensOffset, screenBits);
    recordField::u8Put(block, screenTimeoutOffset, static_cast<ovU8>(screenTimeout));
    recordField::u8Put(block, backlightTimeoutOffset, static_cast<ovU8>(backlightTimeout));
    recordField::f32Put(block, threshold1Offset, threshold1);
    recordField::f32Put(block, threshold2Offset, threshold2);
    return block;
}

bool px420DeviceSettings::unpack(recordBytes block) {
    if (!isPackedValid(block)) {
        return false;
    }
    const ovU16 flags = recordField::u16At(block, flagsOffset);
    const ovU16 screenBits = recordField::u16At(block, screensOffset);
    bqUnit = (flags & bqUnitBit) != 0;
    soundOn = (flags & soundBit) != 0;
    backlightAlwaysOn = (flags & backlightBit) != 0;
    threshold1On = (flags & threshold1Bit) != 0;
    threshold2On = (flags & threshold2Bit) != 0;
    celsius = (flags & celsiusBit) != 0;
    screenTimeout = recordField::u8At(block, screenTimeoutOffset);
    backlightTimeout = recordField::u8At(block, backlightTimeoutOffset);
    threshold1 = recordField::f32At(block, threshold1Offset);
    threshold2 = recordField::f32At(block, threshold2Offset);
    // Each flag keeps its bit in place, so flag 2 of a set bit holds 4.
    for (std::uint32_t index = 0; index < screenCount; ++index) {
        screens[index] = OvVariant(static_cast<int>(screenBits & (1u << index)));
    }
    return true;
}

activityValue px420DeviceSettings::threshold1Get() const {
    return thresholdGet(threshold1, activityValue::airSample, isCurieUnit());
}

void px420DeviceSettings::threshold1Set(float value) {
    threshold1 = thresholdBq(value, activityValue::airSample, isCurieUnit());
}

activityValue px420DeviceSettings::threshold2Get() const {
    return thresholdGet(threshold2, activityValue::waterSample, isCurieUnit());
}

void px420DeviceSettings::threshold2Set(float value) {
    threshold2 = thresholdBq(value, activityValue::waterSample, isCurieUnit());
}
