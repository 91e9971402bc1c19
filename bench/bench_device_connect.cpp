// How long a PX420 takes from its port appearing to its screen being hosted in the main window:
// the device selection's finder lists the port, probes it, the one instrument found is opened
// and its screen made, without the dialog ever coming up. Beside it, on a fresh simulated
// instrument each time, the floor: the same probe exchanges on the same line alone, then the
// port opened once more, as the link needs it. The instrument answers at its real line rate of
// 9600 bit/s. The target is at most 1.5 times the floor plus one finder period.

#include "app/devices/devicePortAsk.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/deviceFinder.h"
#include "bench/benchShellMain.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/reflection/OvVariant.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/Px420Family.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* portDescription = "VELNIK PX420 Radon Monitor";

struct PluggedPx420 {
    PluggedPx420() : line(realLine()), family(line) {
        setenv("TELMOLAB_EXTRA_PORTS", (line.slavePath() + "=" + portDescription).c_str(), 1);
    }
    ~PluggedPx420() { unsetenv("TELMOLAB_EXTRA_PORTS"); }

    static simulator::SimulatorOptions realLine() {
        simulator::SimulatorOptions options;
        options.lineRateChecked = true;
        return options;
    }

    OvString path() const { return OvString::fromUtf8(line.slavePath()); }

    simulator::Simulator line;
    simulator::Px420Family family;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The probe exchanges and the opening of the port, with nothing around them.
double floorMeasure() {
    const PluggedPx420 instrument;
    const OvRpcMasterIntfPtr master = OvRpcMaster::create();
    const OvReflectedClassIntfPtr channel(OvChannelIoFactory::channelCreate(u"OvChannelIoUart"));
    const Clock::time_point start = Clock::now();
    const OvString portText = OvString::fromUtf8(std::string(portDescription) + " (" + instrument.line.slavePath() + ")");
    if (!devicePortAsk(channel, master, instrument.path(), portText)) {
        return -1;
    }
    channel->propertySet(u"port", OvVariant(instrument.path()));
    channel->propertySet(u"baud", OvVariant(9600));
    channel->call(u"open");
    return msSince(start);
}

// From the port appearing to the screen hosted.
double portToScreenMeasure() {
    auto* window = new TFrmMain(DmMain);
    FrmMain = window;
    const PluggedPx420 instrument;
    const Clock::time_point start = Clock::now();
    window->deviceSelectCreate();
    const bool hosted = window->deviceSearchWait() == 1 && window->deviceSelectRun() && window->screenGet() != nullptr;
    const double elapsed = msSince(start);
    window->close();
    delete window;
    FrmMain = nullptr;
    return hosted ? elapsed : -1;
}

void BM_PortToScreen(benchmark::State& state) {
    double floorTotal = 0;
    double runTotal = 0;
    for (auto _ : state) {
        const double floor = floorMeasure();
        const double run = portToScreenMeasure();
        if (floor < 0 || run < 0) {
            state.SkipWithError("the instrument was not found");
            return;
        }
        state.SetIterationTime(run / 1000);
        floorTotal += floor;
        runTotal += run;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double floor = floorTotal / iterations;
    const double run = runTotal / iterations;
    const double target = 1.5 * floor + deviceFinder::pauseMs;
    state.counters["floor_ms"] = floor;
    state.counters["run_ms"] = run;
    state.counters["target_ms"] = target;
    state.counters["ratio_to_floor"] = run / floor;
    state.counters["within_target"] = run <= target ? 1 : 0;
}
BENCHMARK(BM_PortToScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    return benchShellMain(argc, argv, "telmolab-bench-connect");
}
