#pragma once
// PX420 sessions for the table tests, decoded from records that the instrument simulator
// encodes as the instrument stores them.

#include "app/devices/px420Session.h"
#include "tools/simulator/families/Px420Records.h"

#include <cstdint>
#include <vector>

namespace px420tabletest {

// A record of the series at 1 January 2024 plus the point index in hours: air sample,
// activity and climate valid unless the flags say otherwise.
simulator::Px420StoredRecord recordOf(std::uint16_t seriesId, std::uint16_t pointIndex,
                                      std::uint8_t flags = simulator::px420ReadingFlag::airSample |
                                                           simulator::px420ReadingFlag::activityValid |
                                                           simulator::px420ReadingFlag::climateValid);

OvBinBuffer dumpOf(const std::vector<simulator::Px420StoredRecord>& records);

// Three series (ids 5, 2 and 0, stored out of order) under settings that are not the
// defaults, each series with its description.
px420Session threeSeriesSession(const std::vector<OvString>& descriptions);

} // namespace px420tabletest
