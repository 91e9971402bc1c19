#include "tools/simulator/families/TelmoOneRecords.h"

#include "tools/simulator/WireWriter.h"

namespace simulator {

std::vector<std::uint8_t> telmoOneSettingsEncode(const TelmoOneSettings& settings) {
    return WireWriter().u8(settings.alarms).u8(settings.threshold).bytes();
}

std::vector<std::uint8_t> telmoOneLiveRecordEncode(const TelmoOneLiveRecord& record) {
    return WireWriter().u32(record.doseRate).u32(record.dose).u32(record.countsPerMinute).bytes();
}

} // namespace simulator
