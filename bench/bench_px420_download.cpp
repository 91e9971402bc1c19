// The PX420 worker downloads 1,000 stored records from the instrument simulator pacing its
// answers at 9600 bit/s, through the UART channel and the RPC master, from the queued command
// to the delivered dump. The wire sets the floor: every byte is 10 bits on the line. The
// counters give the run time, the floor of the answers (the simulator paces only those) and
// of the bytes of both directions, and the ratio to each. The cycle's fresh opening of the
// port (its settle pause) is part of the run.

#include "app/devices/deviceScreenTexts.h"
#include "app/devices/px420Events.h"
#include "app/devices/px420IoWorker.h"
#include "app/devices/px420WorkerCommand.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvCommMain.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventSubscriber.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/Px420Family.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>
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
// A request's data: RPC id, signature id, then the parameters with their fill.
constexpr double requestData = 4;

double floorMs(double bytes) {
    return bytes * 10 / lineRate * 1000;
}

// The bytes of the identity read, the record count and the pages, each way.
struct wireBytes {
    double answers = 0;
    double requests = 0;
};

wireBytes downloadBytes() {
    wireBytes bytes;
    // Identity: a byte array of 20; count: a 16-bit word.
    bytes.answers += frameBytes + answerData + 4 + 20;
    bytes.answers += frameBytes + answerData + 2;
    bytes.requests += 2 * (frameBytes + requestData);
    for (std::uint32_t first = 0; first < recordCount; first += recordsPerPage) {
        const std::uint32_t records = std::min(recordsPerPage, recordCount - first);
        bytes.answers += frameBytes + answerData + 4 + records * recordLength;
        // The page index and its fill byte.
        bytes.requests += frameBytes + requestData + 2;
    }
    return bytes;
}

// Waits for the connection, then for the end of each download.
class WorkerWaiter : public OvEventSubscriber {
public:
    WorkerWaiter() : OvEventSubscriber(px420EventCategory, 0) {}
    void notify(const OvEventIntfPtr& event) override {
        const auto id = static_cast<px420Event>(event->idGet());
        if (id == px420Event::connected) {
            done = true;
        } else if (id == px420Event::dataDownloaded) {
            length = event->payloadGet().asBinBuffer().length();
            done = true;
        } else if (id == px420Event::downloadFailed || id == px420Event::disconnected) {
            done = true;
        }
    }
    // Runs the main loop until the awaited event came or the limit passed, then expects the
    // next one; true when it came.
    bool wait(std::chrono::milliseconds limit = std::chrono::minutes(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            while (OvEventDispatcher::eventProcess()) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::exchange(done, false);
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

    simulator::Simulator instrument;
    simulator::Px420Family px420(instrument);
    px420.stateChange([](simulator::Px420State& stored) {
        for (std::uint32_t index = 0; index < recordCount; ++index) {
            simulator::Px420StoredRecord record;
            record.reading.seriesId = static_cast<std::uint16_t>(index / 100);
            record.reading.pointIndex = static_cast<std::uint16_t>(index % 100);
            stored.records.push_back(simulator::px420StoredRecordEncode(record));
        }
    });
    const OvChannelIoIntfPtr channel = ovCreate<OvChannelIoIntf, OvChannelIoUart>();
    dynamic_cast<OvChannelIoUart&>(*channel.get())
        .portSet(OvString::fromUtf8(instrument.slavePath()));
    OvRpcMasterIntfPtr master = OvRpcMaster::create();
    master->channelSet(channel);
    master->activate();
    deviceScreenTexts texts;
    px420IoWorker worker(texts, &master);
    WorkerWaiter waiter;
    worker.start();
    if (!waiter.wait(std::chrono::seconds(5)) || !worker.connectedGet()) {
        state.SkipWithError("the instrument did not connect");
        return;
    }
    double elapsedMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        worker.queue().post(static_cast<std::int32_t>(px420WorkerCommand::dataDownload));
        waiter.wait();
        elapsedMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    worker.stop();
    if (waiter.length != recordCount * recordLength) {
        state.SkipWithError("the download failed");
        return;
    }
    const double runMs = elapsedMs / static_cast<double>(state.iterations());
    const wireBytes bytes = downloadBytes();
    state.counters["floorAnswersMs"] = floorMs(bytes.answers);
    state.counters["floorBothWaysMs"] = floorMs(bytes.answers + bytes.requests);
    state.counters["ratioAnswers"] = runMs / floorMs(bytes.answers);
    state.counters["ratioBothWays"] = runMs / floorMs(bytes.answers + bytes.requests);
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_Px420DownloadAt9600)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
