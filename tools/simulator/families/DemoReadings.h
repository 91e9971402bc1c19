#pragma once
// The demo instruments' readings, for looking at the program and for its example files: two
// stored PX420 series with a daily swing, and TelmoOne live readings about the natural
// background with a brief rise now and then.

#include "tools/simulator/families/DeviceIdentity.h"
#include "tools/simulator/families/TelmoOneRecords.h"

#include <cstdint>
#include <vector>

namespace simulator {

// 1 March 2024, 09:00, in the instrument's milliseconds since 2000.
inline constexpr std::int64_t demoStartMs = 8826LL * 24 * 3'600'000 + 9LL * 3'600'000;

// A demo instrument of the family: outside the region 0643, so that it measures.
DeviceIdentity demoIdentityOf(std::uint32_t typeId);

// Hourly results of two series from demoStartMs on, the first of them cooler and drier, as the
// PX420 stores them (32-byte records): series 1 or 2, and both in the order the instrument
// keeps them.
std::vector<std::vector<std::uint8_t>> px420DemoSeriesRecords(std::uint16_t series);
std::vector<std::vector<std::uint8_t>> px420DemoRecords();

// The TelmoOne's live readings one after the other, half a second apart: the dose rate moves a
// little at each, the dose adds up what it delivers.
class TelmoOneDemoReadings {
public:
    TelmoOneLiveRecord next();

private:
    int tick_ = 0;
    double dose_ = 1234.0;
};

} // namespace simulator
