// The PX420 worker downloads 1,000 stored records from the instrument simulator pacing its
// answers at 9600 bit/s, through the UART channel and the RPC master, from the queued command
// to the delivered dump. The floor is what the simulator paces: the bytes of its answers, 10
// bits each on the line; it delivers the requests at once, so their bytes are no part of it.
// The counters give that floor, the ratio of the run time to it, and the downloads that failed
// (refused, lost or overdue), which are counted and timed, never the end of the run. The
// cycle's fresh opening of the port (its settle pause) is part of the run.

#include "app/devices/deviceScreenTexts.h"
#include "app/devices/px420Events.h"
#include "app/devices/px420IoWorker.h"
#include "app/devices/px420WorkerCommand.h"
#include "bench/benchPx420Line.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventSubscriber.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/Px420Family.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t recordCount = 1000;
constexpr std::uint32_t recordsPerPage = 15;
constexpr std::uint32_t recordLength = 32;
constexpr double lineRate = 9600;
// Frame header 12 and data checksum 2 around the data of every frame.
constexpr double frameBytes = 12 + 2;
// An RPC answer's data: RPC id, status, then the value.
constexpr double answerData = 4;
// The worker connects on its own thread; a start that has not connected by then failed.
constexpr auto connectDeadline = std::chrono::seconds(10);
// A download still running this many times its floor has failed.
constexpr double overdueFactor = 4;

double floorMs(double bytes) {
    return bytes * 10 / lineRate * 1000;
}

// The answer bytes of the identity read, the record count and the pages.
double downloadAnswerBytes() {
    // Identity: a byte array of 20; count: a 16-bit word.
    double bytes = frameBytes + answerData + 4 + 20;
    bytes += frameBytes + answerData + 2;
    for (std::uint32_t first = 0; first < recordCount; first += recordsPerPage) {
        const std::uint32_t records = std::min(recordsPerPage, recordCount - first);
        bytes += frameBytes + answerData + 4 + records * recordLength;
    }
    return bytes;
}

// Runs the main thread's share (timers, posted events) until the test holds or the deadline
// passes; the test's last answer.
template <class Test>
bool mainThreadRunUntil(Test test, std::chrono::steady_clock::time_point deadline) {
    while (!test() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        while (OvEventDispatcher::eventProcess()) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return test();
}

class DumpWaiter : public OvEventSubscriber {
public:
    DumpWaiter() : OvEventSubscriber(px420EventCategory, 0) {}
    void notify(const OvEventIntfPtr& event) override {
        const auto id = static_cast<px420Event>(event->idGet());
        if (id == px420Event::dataDownloaded) {
            length = event->payloadGet().asBinBuffer().length();
            done = true;
        } else if (id == px420Event::downloadFailed || id == px420Event::disconnected) {
            done = true;
        }
    }
    bool done = false;
    std::uint32_t length = 0;
};

void BM_Px420DownloadAt9600(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench_px420_download";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    ovCoreClassesRegister();
    ovCommClassesRegister();

    BenchPx420Worker line(recordCount);
    px420IoWorker& worker = line.worker;
    worker.start();
    if (!mainThreadRunUntil([&] { return worker.connectedGet(); },
                            std::chrono::steady_clock::now() + connectDeadline)) {
        worker.stop();
        state.SkipWithError("the instrument did not connect");
        return;
    }
    const double pacedAnswersMs = floorMs(downloadAnswerBytes());
    const auto overdue = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(pacedAnswersMs * overdueFactor));
    double elapsedMs = 0;
    std::int64_t failedDownloads = 0;
    DumpWaiter waiter;
    for (auto _ : state) {
        waiter.done = false;
        waiter.length = 0;
        const auto start = std::chrono::steady_clock::now();
        worker.queue().post(static_cast<std::int32_t>(px420WorkerCommand::dataDownload));
        const bool ended = mainThreadRunUntil([&] { return waiter.done; }, start + overdue);
        if (!ended || waiter.length != recordCount * recordLength) {
            ++failedDownloads;
        }
        elapsedMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    worker.stop();
    const double runMs = elapsedMs / static_cast<double>(state.iterations());
    state.counters["floorPacedAnswersMs"] = pacedAnswersMs;
    state.counters["ratioToFloor"] = runMs / pacedAnswersMs;
    state.counters["failedDownloads"] = static_cast<double>(failedDownloads);
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_Px420DownloadAt9600)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
