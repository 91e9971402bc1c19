#include "tools/simulator/families/DemoReadings.h"

#include "tools/simulator/families/Px420Records.h"

#include <cmath>
#include <utility>

namespace simulator {

DeviceIdentity demoIdentityOf(std::uint32_t typeId) {
    DeviceIdentity identity = identityOf(typeId);
    identity.regionNumber = 49;
    return identity;
}

std::vector<std::vector<std::uint8_t>> px420DemoSeriesRecords(std::uint16_t series) {
    constexpr std::int64_t hourMs = 3'600'000;
    constexpr std::uint8_t wholeReading =
        px420ReadingFlag::airSample | px420ReadingFlag::activityValid | px420ReadingFlag::climateValid;
    const bool first = series == 1;
    std::vector<std::vector<std::uint8_t>> records;
    for (int point = 0; point < (first ? 30 : 48); ++point) {
        Px420StoredRecord record;
        const double swing = std::sin(point * 0.26);
        record.reading = {.seriesId = series,
                          .pointIndex = static_cast<std::uint16_t>(point),
                          .exposition = 3600,
                          .flags = wholeReading,
                          .activity = static_cast<float>(180 + 120 * swing + 9 * (point % 5)),
                          .temperature = static_cast<float>(first ? -2.5 + 3 * swing : 19.5 + 2 * swing),
                          .humidity = static_cast<float>(first ? 35 + 5 * swing : 48 + 8 * swing),
                          .timestamp = demoStartMs + (first ? 0 : 40 * hourMs) + point * hourMs};
        records.push_back(px420StoredRecordEncode(record));
    }
    return records;
}

std::vector<std::vector<std::uint8_t>> px420DemoRecords() {
    std::vector<std::vector<std::uint8_t>> records = px420DemoSeriesRecords(1);
    for (std::vector<std::uint8_t>& record : px420DemoSeriesRecords(2)) {
        records.push_back(std::move(record));
    }
    return records;
}

TelmoOneLiveRecord TelmoOneDemoReadings::next() {
    // 0.01 µSv/h units: about 0.14 µSv/h with slow waves and a brief rise now and then.
    const double rate = 14.0 + 4.0 * std::sin(tick_ / 9.0) + 2.0 * std::sin(tick_ / 2.3) + (tick_ % 97 < 6 ? 25.0 : 0.0);
    dose_ += rate / 7200.0;
    ++tick_;
    return {static_cast<std::uint32_t>(rate), static_cast<std::uint32_t>(dose_), static_cast<std::uint32_t>(rate * 1.7)};
}

} // namespace simulator
