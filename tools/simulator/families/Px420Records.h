#pragma once

// The PX420 radon monitor's records, field by field as the instrument sends them. Every field is
// the test's to choose, invalid flags and reserved bits included.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace simulator {

// Flags byte of a reading (byte 6 of the live block and of a stored record).
namespace px420ReadingFlag {
inline constexpr std::uint8_t flag0 = 0x01;
// Set for an air sample, clear for a water sample.
inline constexpr std::uint8_t airSample = 0x02;
inline constexpr std::uint8_t activityValid = 0x04;
// Temperature and humidity valid.
inline constexpr std::uint8_t climateValid = 0x08;
} // namespace px420ReadingFlag

// The first 28 bytes, which the live block and a stored record share.
struct Px420Reading {
    std::uint16_t seriesId = 0;
    // In the live block: the result number of the running series.
    std::uint16_t pointIndex = 0;
    // Seconds of the measuring interval.
    std::uint16_t exposition = 0;
    std::uint8_t flags = 0;
    std::uint8_t byte7 = 0;
    // Bq/m³ for an air sample, Bq/kg for a water sample.
    float activity = 0;
    // °C.
    float temperature = 0;
    float humidity = 0;
    // Milliseconds since 2000-01-01 local time; in the live block: the start of the series.
    std::int64_t timestamp = 0;
};

// One 32-byte stored record (RPC 2056 pages).
struct Px420StoredRecord {
    Px420Reading reading;
    // Bytes 28-31, kept by the instrument and not read by the program.
    std::uint32_t tail = 0;
};

// The 48-byte live block (RPC 2052).
struct Px420LiveBlock {
    Px420Reading latest;
    std::uint32_t reserved = 0;
    float average = 0;
    float maximum = 0;
    float minimum = 0;
    std::uint32_t elapsedSeconds = 0;
};

// Power flags of the status record: either bit set means charging.
inline constexpr std::uint8_t px420ChargingMask = 0x0C;

// The 7-byte status record (RPC 11); the program reads only the power flags.
struct Px420Status {
    std::uint32_t doubleWord = 0;
    std::uint16_t word = 0;
    std::uint8_t powerFlags = 0;
};

// Flags word of the settings record.
namespace px420SettingsFlag {
inline constexpr std::uint16_t soundOn = 0x0001;
inline constexpr std::uint16_t threshold1On = 0x0002;
inline constexpr std::uint16_t threshold2On = 0x0004;
inline constexpr std::uint16_t backlightAlwaysOn = 0x0008;
inline constexpr std::uint16_t bqUnit = 0x0100;
inline constexpr std::uint16_t celsius = 0x0200;
} // namespace px420SettingsFlag

inline constexpr std::size_t px420SettingsSize = 16;

// The 16-byte settings record (RPCs 2057 and 2058); a new one holds the instrument's defaults.
struct Px420Settings {
    std::uint16_t flags = px420SettingsFlag::soundOn | px420SettingsFlag::threshold1On |
                          px420SettingsFlag::threshold2On | px420SettingsFlag::bqUnit |
                          px420SettingsFlag::celsius;
    // Bit i: display screen i (0 to 12) shown.
    std::uint16_t screens = 0x1FFF;
    std::uint8_t screenTimeout = 3;
    std::uint8_t backlightTimeout = 60;
    std::uint16_t reserved = 0;
    // Bq/m³ (air samples).
    float threshold1 = 200;
    // Bq/kg (water samples).
    float threshold2 = 200;
};

std::vector<std::uint8_t> px420StoredRecordEncode(const Px420StoredRecord& record);
std::vector<std::uint8_t> px420LiveBlockEncode(const Px420LiveBlock& block);
std::vector<std::uint8_t> px420StatusEncode(const Px420Status& status);
std::vector<std::uint8_t> px420SettingsEncode(const Px420Settings& settings);

} // namespace simulator
