#include "Px420TableTestSupport.h"

#include "framework/datetime/OvCalendar.h"

#include <gtest/gtest.h>

namespace px420tabletest {

simulator::Px420StoredRecord recordOf(std::uint16_t seriesId, std::uint16_t pointIndex,
                                      std::uint8_t flags) {
    ovDT start = 0;
    EXPECT_TRUE(ovDTCompose(start, 2024, 1, 1, 0, 0, 0, 0));
    simulator::Px420StoredRecord record;
    record.reading.seriesId = seriesId;
    record.reading.pointIndex = pointIndex;
    record.reading.exposition = 3600;
    record.reading.flags = flags;
    record.reading.activity = 100.0f + pointIndex;
    record.reading.temperature = 21.5f;
    record.reading.humidity = 40.0f;
    record.reading.timestamp = start + static_cast<ovDT>(pointIndex) * 3'600'000;
    record.tail = 0xA5A5A5A5u;
    return record;
}

OvBinBuffer dumpOf(const std::vector<simulator::Px420StoredRecord>& records) {
    OvBinBuffer dump;
    for (const simulator::Px420StoredRecord& record : records) {
        const std::vector<std::uint8_t> bytes = simulator::px420StoredRecordEncode(record);
        dump.append(OvBinBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    }
    return dump;
}

px420Session threeSeriesSession(const std::vector<OvString>& descriptions) {
    simulator::Px420Settings wire;
    wire.flags = simulator::px420SettingsFlag::soundOn | simulator::px420SettingsFlag::threshold2On;
    wire.threshold1 = 150.0f;
    const std::vector<std::uint8_t> settingsBytes = simulator::px420SettingsEncode(wire);
    px420Session session;
    EXPECT_TRUE(session.settings.unpack(
        OvBinBuffer(settingsBytes.data(), static_cast<std::uint32_t>(settingsBytes.size()))));
    EXPECT_TRUE(session.decode(dumpOf({recordOf(2, 1), recordOf(5, 0), recordOf(0, 0),
                                       recordOf(2, 0), recordOf(5, 1), recordOf(5, 2)})));
    for (std::size_t index = 0; index < descriptions.size(); ++index) {
        session.seriesDescriptionSet(static_cast<std::int32_t>(index), descriptions[index]);
    }
    return session;
}

} // namespace px420tabletest
