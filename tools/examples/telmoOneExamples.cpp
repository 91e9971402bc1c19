#include "tools/examples/telmoOneExamples.h"

#include "app/devices/telmoOneLiveData.h"
#include "app/shell/chartAxisHelper.h"
#include "app/telmoone/telmoOneChart.h"
#include "app/telmoone/telmoOneReadingAppend.h"
#include "app/telmoone/telmoOneTable.h"
#include "app/telmoone/telmoOneTableFiles.h"
#include "framework/datetime/OvCalendar.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/LiveGrid.h"
#include "tools/examples/demoInstrument.h"
#include "tools/examples/exampleSave.h"
#include "tools/simulator/families/DemoReadings.h"

#include <vector>

namespace {

constexpr telmoOneShownQuantities allShown{true, true, true};
constexpr dateTimeFormats fileFormats{};

// The screen's table and chart without its form, as its constructor lays them out.
class SessionView {
public:
    SessionView() {
        grid_.dataGet()->columnCountSet(telmoOneColumnCount);
        telmoOneGridClear(grid_, allShown);
        telmoOneGridSortInstall(*grid_.dataGet(), [] { return fileFormats; });
        for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
            chart_.seriesAdd(chart_.customAxisAdd());
        }
        telmoOneChartSetup(chart_, axes_);
    }

    // The readings of the demo instrument from 1 March 2024, 09:00, one a second.
    bool readingsAppend(int count) {
        ovDT start = 0;
        if (!ovDTCompose(start, 2024, 3, 1, 9, 0, 0, 0)) {
            return false;
        }
        simulator::TelmoOneDemoReadings readings;
        for (int second = 0; second < count; ++second) {
            telmoOneLiveData reading;
            if (!reading.unpack(recordBufferOf(simulator::telmoOneLiveRecordEncode(readings.next())))) {
                return false;
            }
            telmoOneReadingAppend({grid_, chart_, axes_}, OvDateTime(start + static_cast<ovDT>(second) * 1000), reading,
                                  fileFormats);
        }
        return true;
    }

    bool save(const std::filesystem::path& file) {
        const telmoOneSaveRequest request{demoSerialGet(simulator::telmoOneTypeId), u"en", OvString(), fileFormats};
        return exampleSave(file, [&] { telmoOneTableSave(*grid_.dataGet(), request); });
    }

private:
    ui::LiveGrid grid_;
    ui::Chart chart_;
    chartAxisHelper axes_{chart_};
};

bool readingsFileWrite(const std::filesystem::path& file, int seconds) {
    SessionView view;
    return view.readingsAppend(seconds) && view.save(file);
}

} // namespace

bool telmoOneExamplesWrite(const std::filesystem::path& folder) {
    return readingsFileWrite(folder / "TELMOOne-one-minute.telmoOne", 60) &&
           readingsFileWrite(folder / "TELMOOne-ten-minutes.telmoOne", 600);
}
