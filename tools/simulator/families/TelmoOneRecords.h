#pragma once

// The TelmoOne pocket dosimeter's records, field by field as the instrument sends them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace simulator {

// Alarm bits of the settings word's first byte; bits 2-7 are the test's to set as noise.
namespace telmoOneAlarm {
inline constexpr std::uint8_t vibration = 0x01;
inline constexpr std::uint8_t sound = 0x02;
} // namespace telmoOneAlarm

inline constexpr std::size_t telmoOneSettingsSize = 2;

// The 2-byte settings word (RPCs 2049 and 2050).
struct TelmoOneSettings {
    std::uint8_t alarms = 0;
    // Dose-rate alarm threshold in 0.01 µSv/h; 0: alarm off.
    std::uint8_t threshold = 0;
};

// The 12-byte live record (RPC 2048).
struct TelmoOneLiveRecord {
    // 0.01 µSv/h.
    std::uint32_t doseRate = 0;
    // 0.01 µSv, accumulated since the last dose reset.
    std::uint32_t dose = 0;
    std::uint32_t countsPerMinute = 0;
};

// Where the accumulated dose lies in the live record, for the dose reset.
inline constexpr std::size_t telmoOneDoseOffset = 4;
inline constexpr std::size_t telmoOneDoseSize = 4;

std::vector<std::uint8_t> telmoOneSettingsEncode(const TelmoOneSettings& settings);
std::vector<std::uint8_t> telmoOneLiveRecordEncode(const TelmoOneLiveRecord& record);

} // namespace simulator
