#include "tools/simulator/families/Px420Records.h"

#include "tools/simulator/WireWriter.h"

namespace simulator {

namespace {

WireWriter& readingWrite(WireWriter& out, const Px420Reading& reading) {
    return out.u16(reading.seriesId)
        .u16(reading.pointIndex)
        .u16(reading.exposition)
        .u8(reading.flags)
        .u8(reading.byte7)
        .f32(reading.activity)
        .f32(reading.temperature)
        .f32(reading.humidity)
        .u64(static_cast<std::uint64_t>(reading.timestamp));
}

} // namespace

std::vector<std::uint8_t> px420StoredRecordEncode(const Px420StoredRecord& record) {
    WireWriter out;
    return readingWrite(out, record.reading).u32(record.tail).bytes();
}

std::vector<std::uint8_t> px420LiveBlockEncode(const Px420LiveBlock& block) {
    WireWriter out;
    return readingWrite(out, block.latest)
        .u32(block.reserved)
        .f32(block.average)
        .f32(block.maximum)
        .f32(block.minimum)
        .u32(block.elapsedSeconds)
        .bytes();
}

std::vector<std::uint8_t> px420StatusEncode(const Px420Status& status) {
    return WireWriter().u32(status.doubleWord).u16(status.word).u8(status.powerFlags).bytes();
}

std::vector<std::uint8_t> px420SettingsEncode(const Px420Settings& settings) {
    return WireWriter()
        .u16(settings.flags)
        .u16(settings.screens)
        .u8(settings.screenTimeout)
        .u8(settings.backlightTimeout)
        .u16(settings.reserved)
        .f32(settings.threshold1)
        .f32(settings.threshold2)
        .bytes();
}

} // namespace simulator
