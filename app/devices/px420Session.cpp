#include "app/devices/px420Session.h"

#include <algorithm>
#include <unordered_map>

px420Session::px420Session(const px420Session& other)
    : series(other.series), settings(other.settings), formats(other.formats),
      recordCount(other.recordCount) {
    seriesAttach();
}

px420Session& px420Session::operator=(const px420Session& other) {
    series = other.series;
    settings = other.settings;
    formats = other.formats;
    recordCount = other.recordCount;
    seriesAttach();
    return *this;
}

bool px420Session::isDumpValid(recordBytes dump) {
    return !dump.empty() && dump.size() % px420Point::packedSize == 0;
}

bool px420Session::decode(recordBytes dump) {
    clear();
    if (!isDumpValid(dump)) {
        return false;
    }
    // Position of each series id in the list, so each record finds its series at once.
    std::unordered_map<ovU32, std::size_t> seriesPositions;
    for (std::size_t offset = 0; offset < dump.size(); offset += px420Point::packedSize) {
        px420Point point;
        point.parse(dump.subspan(offset, px420Point::packedSize));
        const auto [position, added] = seriesPositions.try_emplace(point.seriesId, series.size());
        if (added) {
            series.emplace_back(point.seriesId, settings);
        }
        series[position->second].points.push_back(std::move(point));
        ++recordCount;
    }
    std::sort(series.begin(), series.end(),
              [](const px420Series& a, const px420Series& b) { return a.id > b.id; });
    for (px420Series& one : series) {
        one.build(formats);
    }
    return !series.empty();
}

void px420Session::clear() {
    series.clear();
    recordCount = 0;
}

OvBinBuffer px420Session::dumpBuild() const {
    OvBinBuffer dump;
    for (const px420Series& one : series) {
        dump.append(one.dumpBuild());
    }
    return dump;
}

bool px420Session::seriesDescriptionSet(std::int32_t index, const OvString& text) {
    if (index < 0 || static_cast<std::size_t>(index) >= series.size()) {
        return false;
    }
    series[static_cast<std::size_t>(index)].texts.description = text;
    return true;
}

void px420Session::textsRefresh() {
    for (px420Series& one : series) {
        one.dateTimeTextsBuild(formats);
    }
}

void px420Session::valueTextsRefresh() {
    for (px420Series& one : series) {
        one.valueTextsBuild();
    }
}

void px420Session::seriesAttach() {
    for (px420Series& one : series) {
        one.settingsAttach(settings);
    }
}
