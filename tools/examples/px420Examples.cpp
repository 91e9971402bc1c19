#include "tools/examples/px420Examples.h"

#include "app/devices/px420Session.h"
#include "app/px420/px420SessionFiles.h"
#include "tools/examples/demoInstrument.h"
#include "tools/examples/exampleSave.h"
#include "tools/simulator/families/DemoReadings.h"
#include "tools/simulator/families/Px420Records.h"

#include <vector>

namespace {

OvBinBuffer dumpOf(const std::vector<std::vector<std::uint8_t>>& records) {
    OvBinBuffer dump;
    for (const std::vector<std::uint8_t>& record : records) {
        dump.append(recordBufferOf(record));
    }
    return dump;
}

bool seriesFileWrite(const std::filesystem::path& file, const OvBinBuffer& dump) {
    px420Session session;
    if (!session.settings.unpack(recordBufferOf(simulator::px420SettingsEncode(simulator::Px420Settings{}))) ||
        !session.decode(dump)) {
        return false;
    }
    return exampleSave(file, [&] { px420SessionSave(session, demoSerialGet(simulator::px420TypeId), OvString()); });
}

} // namespace

bool px420ExamplesWrite(const std::filesystem::path& folder) {
    return seriesFileWrite(folder / "PX420-two-series.px420", dumpOf(simulator::px420DemoRecords())) &&
           seriesFileWrite(folder / "PX420-one-series.px420", dumpOf(simulator::px420DemoSeriesRecords(2)));
}
