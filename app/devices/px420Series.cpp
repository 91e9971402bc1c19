#include "app/devices/px420Series.h"

#include "app/data/valuetexts/deviceTimeTexts.h"
#include "app/data/valuetexts/humidityText.h"
#include "app/data/valuetexts/temperatureValue.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvText.h"

#include <algorithm>
#include <limits>

namespace {

OvString decimalText(std::uint64_t value) {
    return OvString::fromUInt64(value, 10, OvLocale::defaultGet());
}

// The end of a point's interval; a corrupt timestamp at the top of the range stays there
// instead of overflowing.
ovDT intervalEnd(const px420Point& point) {
    const ovDT length = static_cast<ovDT>(point.exposition) * 1000;
    const ovDT latest = std::numeric_limits<ovDT>::max();
    return point.timestamp > latest - length ? latest : point.timestamp + length;
}

} // namespace

void px420Series::build(dateTimeFormats formats) {
    std::stable_sort(points.begin(), points.end(), [](const px420Point& a, const px420Point& b) {
        return a.pointIndex < b.pointIndex;
    });
    texts.numberText = decimalText(static_cast<std::uint64_t>(id) + 1);
    texts.pointCountText = decimalText(points.size());
    texts.mediumText = OvCoreHooks::translate(
        medium() == activityValue::waterSample ? ovText(u"WATER") : ovText(u"AIR"));
    activityStatisticsBuild();
    pointColumnsBuild();
    dateTimeTextsBuild(formats);
    valueTextsBuild();
}

void px420Series::activityStatisticsBuild() {
    double sum = 0.0;
    std::size_t count = 0;
    maxActivity = 0.0;
    for (const px420Point& point : points) {
        if (!point.activityValid) {
            continue;
        }
        sum += point.activity;
        ++count;
        if (point.activity > maxActivity) {
            maxActivity = point.activity;
        }
    }
    meanActivity = count == 0 ? 0.0 : sum / static_cast<double>(count);
}

void px420Series::pointColumnsBuild() {
    columns.numberColumn.clear();
    columns.expositionColumn.clear();
    columns.humidityColumn.clear();
    for (const px420Point& point : points) {
        columns.numberColumn.push_back(
            decimalText(static_cast<std::uint64_t>(point.pointIndex) + 1));
        columns.expositionColumn.push_back(durationFormat(point.exposition));
        columns.humidityColumn.push_back(point.climateValid ? humidityText(point.humidity)
                                                            : px420NotValidText);
    }
}

void px420Series::dateTimeTextsBuild(dateTimeFormats formats) {
    texts.startText.clear();
    texts.endText.clear();
    columns.dateTimeColumn.clear();
    if (points.empty()) {
        return;
    }
    texts.startText = deviceTimestampFormat(points.front().timestamp, formats);
    texts.endText = deviceTimestampFormat(intervalEnd(points.back()), formats);
    for (const px420Point& point : points) {
        columns.dateTimeColumn.push_back(deviceTimestampFormat(point.timestamp, formats));
    }
}

void px420Series::valueTextsBuild() {
    columns.activityColumn.clear();
    columns.temperatureColumn.clear();
    temperatureValue temperature;
    temperature.fahrenheitSet(settings->isFahrenheit());
    for (const px420Point& point : points) {
        columns.activityColumn.push_back(point.activityValid ? activityOf(point.activity).text()
                                                             : px420NotValidText);
        temperature.celsiusSet(point.temperature);
        columns.temperatureColumn.push_back(point.climateValid ? temperature.text() : px420NotValidText);
    }
}

px420SeriesTexts px420Series::summaryTextsGet() const {
    px420SeriesTexts summary = texts;
    summary.meanText = activityOf(meanActivity).text();
    summary.maxText = activityOf(maxActivity).text();
    return summary;
}

OvString px420Series::activityUnitText() const {
    return ::activityUnitText(settings->isCurieUnit(), medium());
}

OvString px420Series::temperatureUnitText() const {
    return ::temperatureUnitText(settings->isFahrenheit());
}

OvBinBuffer px420Series::dumpBuild() const {
    OvBinBuffer dump;
    for (const px420Point& point : points) {
        dump.append(point.raw);
    }
    return dump;
}

ovU32 px420Series::medium() const {
    const bool water = !points.empty() && points.front().isWater;
    return water ? activityValue::waterSample : activityValue::airSample;
}

activityValue px420Series::activityOf(double bq) const {
    activityValue value(bq, medium());
    value.curie = settings->isCurieUnit();
    return value;
}
