// 200 RPC calls that each return a 48-byte block, through the UART channel to the instrument
// simulator pacing its answers at 9600 bit/s. The floor is what the simulator paces: the bytes
// of its answers, 10 bits each on the line; it delivers the requests at once, so their bytes
// are no part of it. The counters give the time per call, that floor and the ratio to it, and
// the calls that failed (raised or came back short), which are counted and timed, never the
// end of the run.

#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/core/OvException.h"

#include "tools/simulator/Simulator.h"
#include "tools/simulator/WireWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int callCount = 200;
constexpr std::uint16_t liveBlockRpc = 2052;
constexpr std::uint32_t blockLength = 48;
constexpr double lineRate = 9600;
// Header 12; data: RPC id, status, byte count, the block; data checksum 2.
constexpr double answerBytes = 12 + 4 + 4 + blockLength + 2;

double floorMs(double bytes) {
    return bytes * 10 / lineRate * 1000;
}

// True when the call brought the whole block back.
bool blockCall(OvRpcMasterIntf& master) {
    try {
        return master.ovBA_Call(liveBlockRpc).length() == blockLength;
    } catch (const OvException&) {
        return false;
    }
}

void BM_RpcCallsAt9600(benchmark::State& state) {
    simulator::Simulator instrument;
    const std::vector<std::uint8_t> block(blockLength, 0x5A);
    instrument.procedureSet(liveBlockRpc, 12, [&block](const simulator::RpcCall&) {
        return simulator::RpcAnswer::success(simulator::WireWriter().byteArray(block).bytes());
    });
    const OvChannelIoIntfPtr channel = ovCreate<OvChannelIoIntf, OvChannelIoUart>();
    dynamic_cast<OvChannelIoUart&>(*channel.get())
        .portSet(OvString::fromUtf8(instrument.slavePath()));
    const OvRpcMasterIntfPtr master = OvRpcMaster::create();
    master->channelSet(channel);
    master->activate();
    double elapsedMs = 0;
    std::int64_t failedCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < callCount; ++call) {
            if (!blockCall(*master.get())) {
                ++failedCalls;
            }
        }
        elapsedMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    const double runMs = elapsedMs / static_cast<double>(state.iterations());
    const double pacedAnswersMs = floorMs(answerBytes) * callCount;
    state.counters["perCallMs"] = runMs / callCount;
    state.counters["floorPacedAnswersMs"] = pacedAnswersMs;
    state.counters["ratioToFloor"] = runMs / pacedAnswersMs;
    state.counters["failedCalls"] = static_cast<double>(failedCalls);
    state.SetItemsProcessed(state.iterations() * callCount);
}
BENCHMARK(BM_RpcCallsAt9600)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
