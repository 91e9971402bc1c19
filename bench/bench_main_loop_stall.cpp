// The longest stall of the main loop while a road that talks to an instrument runs: a 10 ms
// timer on the main thread notes the largest gap between two of its ticks, from the road's
// first step on the main thread to its end. The instrument is the simulator pacing its answers
// at 9600 bit/s. Each road reports its stall as the counter longest_stall_ms; the
// reference beside it is the timer's own period, and the target is a stall under 100 ms.
//
// Roads: the first device search of the start on a silent port (the program waits for it up
// to 20 s), and a download of 1,000 stored records that the user stops half-way by opening a
// file (the screen stops polling: the worker let go of the instrument).

#include "app/devices/deviceScreenTexts.h"
#include "app/devices/px420IoWorker.h"
#include "app/devices/px420WorkerCommand.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "bench/benchPx420Line.h"
#include "bench/benchShellMain.h"
#include "framework/events/OvEventIntf.h"
#include "framework/events/OvEventSubscriber.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int tickMs = 10;
constexpr const char* portDescription = "VELNIK PX420 Radon Monitor";
constexpr std::uint32_t storedRecords = 1000;
constexpr std::uint16_t recordPageRpc = 2056;
// Pages read before the user opens a file: about a third of the 67.
constexpr std::size_t pagesBeforeOpen = 20;
// A road that has not ended by then failed.
constexpr auto roadDeadline = std::chrono::seconds(120);

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes the largest gap between two ticks of its timer while it lives.
class StallMeter {
public:
    StallMeter() : last_(Clock::now()) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const Clock::time_point now = Clock::now();
            longestMs_ = std::max(longestMs_, msBetween(last_, now));
            last_ = now;
        });
        timer_.start(tickMs);
    }
    // The gap up to now counts too: a road that ends in a stall shows it.
    double longestMs() const { return std::max(longestMs_, msBetween(last_, Clock::now())); }

private:
    QTimer timer_;
    Clock::time_point last_;
    double longestMs_ = 0;
};

// Runs the main loop until the test holds or the deadline passes; the road's steps run from
// the loop, as the program's handlers do.
bool loopUntil(const std::function<bool()>& test, Clock::time_point deadline) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (test() || Clock::now() >= deadline) {
            loop.quit();
        }
    });
    check.start(1);
    loop.exec();
    return test();
}

// Runs the step from the main loop, as a click would.
void stepPost(std::function<void()> step) {
    QTimer::singleShot(0, std::move(step));
}

simulator::SimulatorOptions realLine() {
    simulator::SimulatorOptions options;
    options.lineRateChecked = true;
    return options;
}

std::size_t pagesAsked(const simulator::Simulator& instrument) {
    constexpr std::uint16_t rpcCommand = 0x20;
    std::size_t count = 0;
    for (const simulator::ReceivedFrame& request : instrument.requestsGet()) {
        if (request.header.command == rpcCommand && request.data.size() >= 2 &&
            (request.data[0] | request.data[1] << 8) == recordPageRpc) {
            ++count;
        }
    }
    return count;
}

void stallReport(benchmark::State& state, double longestMs, bool ended) {
    state.counters["longest_stall_ms"] = longestMs;
    state.counters["timer_period_ms"] = tickMs;
    state.counters["within_target"] = longestMs < 100 ? 1 : 0;
    if (!ended) {
        state.SkipWithError("the road did not end");
    }
}

void BM_StartOnASilentPort(benchmark::State& state) {
    for (auto _ : state) {
        simulator::Simulator line(realLine());
        line.faultSet({.silentRequests = simulator::AnswerFaults::unlimited});
        setenv("TELMOLAB_EXTRA_PORTS", (line.slavePath() + "=" + portDescription).c_str(), 1);
        auto* window = new TFrmMain(DmMain);
        FrmMain = window;
        bool ended = false;
        const StallMeter meter;
        stepPost([&] {
            window->deviceSelectCreate();
            window->deviceSearchWait();
            ended = true;
        });
        loopUntil([&] { return ended; }, Clock::now() + roadDeadline);
        const double longest = meter.longestMs();
        delete window;
        FrmMain = nullptr;
        unsetenv("TELMOLAB_EXTRA_PORTS");
        stallReport(state, longest, ended);
    }
}
BENCHMARK(BM_StartOnASilentPort)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_DownloadStoppedByOpen(benchmark::State& state) {
    for (auto _ : state) {
        simulator::Simulator instrument;
        simulator::Px420Family px420(instrument);
        benchRecordsStore(px420, storedRecords);
        OvRpcMasterIntfPtr master = benchMasterOn(instrument);
        deviceScreenTexts texts;
        px420IoWorker worker(texts, &master);
        const Clock::time_point deadline = Clock::now() + roadDeadline;
        worker.start();
        if (!loopUntil([&] { return worker.connectedGet(); }, deadline)) {
            state.SkipWithError("the instrument did not connect");
            return;
        }
        const StallMeter meter;
        stepPost([&] {
            worker.queue().post(static_cast<std::int32_t>(px420WorkerCommand::dataDownload));
            worker.start();
        });
        loopUntil([&] { return pagesAsked(instrument) >= pagesBeforeOpen; }, deadline);
        bool ended = false;
        // What opening a file does to the worker first.
        stepPost([&] {
            worker.measuringSet(false);
            worker.pollStop();
            worker.disconnect();
            ended = true;
        });
        loopUntil([&] { return ended; }, deadline);
        const double longest = meter.longestMs();
        worker.stop();
        // Whether the worker let go before the last page.
        state.counters["stopped_early"] = pagesAsked(instrument) < (storedRecords + 14) / 15 ? 1 : 0;
        stallReport(state, longest, ended);
    }
}
BENCHMARK(BM_DownloadStoppedByOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The roads run the main loop, in which the main data module would go through its start-up
// steps: those are no part of any road, and are held off here.
class StartupHeldOff : public OvEventSubscriber {
public:
    StartupHeldOff() : OvEventSubscriber(u"appInit", 0) {}
    void notify(const OvEventIntfPtr& event) override { event->consume(); }
};

} // namespace

int main(int argc, char** argv) {
    const StartupHeldOff startupHeldOff;
    return benchShellMain(argc, argv, "telmolab-bench-stall");
}
