#pragma once
// PX420 sessions for the tests of the table, the chart and the session files, decoded from
// records that the instrument simulator encodes as the instrument stores them.

#include "app/devices/px420Session.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <vector>

namespace px420roadtest {

// One stored point: its series, its place in it and its values, valid unless told otherwise.
struct storedPoint {
    std::uint16_t seriesId = 0;
    std::uint16_t pointIndex = 0;
    float activity = 100;
    float temperature = 21.5f;
    float humidity = 40;
    bool activityValid = true;
    bool climateValid = true;
};

// Points 0 to count - 1 of the series, activity 100 + point.
std::vector<storedPoint> seriesPoints(std::uint16_t seriesId, int count);

// The session of the points under the instrument's factory settings (Bq/m3, degrees Celsius),
// in the date and time formats; the points start on 15 December 2026 at 14:00, an hour apart.
px420Session sessionOf(const std::vector<storedPoint>& points, dateTimeFormats formats = {});

} // namespace px420roadtest
