#include "Px420RoadTestSupport.h"

#include "framework/datetime/OvCalendar.h"
#include "tools/simulator/families/Px420Records.h"

#include <gtest/gtest.h>

namespace px420roadtest {

namespace {

OvBinBuffer bufferOf(const std::vector<std::uint8_t>& bytes) {
    return OvBinBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

OvBinBuffer recordOf(const storedPoint& point) {
    ovDT start = 0;
    EXPECT_TRUE(ovDTCompose(start, 2026, 12, 15, 14, 0, 0, 0));
    simulator::Px420StoredRecord record;
    simulator::Px420Reading& reading = record.reading;
    reading.seriesId = point.seriesId;
    reading.pointIndex = point.pointIndex;
    reading.exposition = 3600;
    reading.flags = simulator::px420ReadingFlag::airSample;
    reading.flags |= point.activityValid ? simulator::px420ReadingFlag::activityValid : 0;
    reading.flags |= point.climateValid ? simulator::px420ReadingFlag::climateValid : 0;
    reading.activity = point.activity;
    reading.temperature = point.temperature;
    reading.humidity = point.humidity;
    reading.timestamp = start + static_cast<ovDT>(point.pointIndex) * 3'600'000;
    return bufferOf(simulator::px420StoredRecordEncode(record));
}

} // namespace

std::vector<storedPoint> seriesPoints(std::uint16_t seriesId, int count) {
    std::vector<storedPoint> points;
    for (int index = 0; index < count; ++index) {
        storedPoint point;
        point.seriesId = seriesId;
        point.pointIndex = static_cast<std::uint16_t>(index);
        point.activity = 100.0f + static_cast<float>(index);
        points.push_back(point);
    }
    return points;
}

px420Session sessionOf(const std::vector<storedPoint>& points, dateTimeFormats formats) {
    px420Session session;
    session.formats = formats;
    EXPECT_TRUE(session.settings.unpack(bufferOf(simulator::px420SettingsEncode(simulator::Px420Settings{}))));
    OvBinBuffer dump;
    for (const storedPoint& point : points) {
        dump.append(recordOf(point));
    }
    EXPECT_TRUE(session.decode(dump));
    return session;
}

} // namespace px420roadtest
