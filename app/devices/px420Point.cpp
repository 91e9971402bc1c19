#include "app/devices/px420Point.h"

#include "app/devices/px420RecordFlags.h"

namespace {

constexpr std::uint32_t seriesIdOffset = 0;
constexpr std::uint32_t pointIndexOffset = 2;
constexpr std::uint32_t expositionOffset = 4;
constexpr std::uint32_t byte7Offset = 7;
constexpr std::uint32_t activityOffset = 8;
constexpr std::uint32_t temperatureOffset = 12;
constexpr std::uint32_t humidityOffset = 16;
constexpr std::uint32_t timestampOffset = 20;

} // namespace

bool px420Point::parse(recordBytes record) {
    if (record.size() != packedSize) {
        activityValid = false;
        climateValid = false;
        flag0 = false;
        return false;
    }
    const px420RecordFlags flags(recordField::u8At(record, px420RecordFlags::offset));
    raw = OvBinBuffer(record.data(), packedSize);
    seriesId = recordField::u16At(record, seriesIdOffset);
    pointIndex = recordField::u16At(record, pointIndexOffset);
    activity = recordField::f32At(record, activityOffset);
    byte7 = recordField::u8At(record, byte7Offset);
    isWater = flags.isWater();
    temperature = recordField::f32At(record, temperatureOffset);
    humidity = recordField::f32At(record, humidityOffset);
    timestamp = recordField::i64At(record, timestampOffset);
    exposition = recordField::u16At(record, expositionOffset);
    activityValid = flags.activityValid();
    climateValid = flags.climateValid();
    flag0 = flags.flag0();
    return true;
}
