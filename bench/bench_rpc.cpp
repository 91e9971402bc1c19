// 200 RPC calls that each return a 48-byte block, through the UART channel to the instrument
// simulator pacing its answers at 9600 bit/s. The wire sets the floor: every byte is 10 bits
// on the line. The counters give the time per call, the floor of the bytes of both directions
// and of the answers alone (the simulator paces only its answers), and the ratio to each.

#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvRpcMaster.h"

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
// Header 12; data: RPC id, signature id; data checksum 2.
constexpr double requestBytes = 12 + 4 + 2;
// Header 12; data: RPC id, status, byte count, the block; data checksum 2.
constexpr double answerBytes = 12 + 4 + 4 + blockLength + 2;

double floorMs(double bytes) {
    return bytes * 10 / lineRate * 1000;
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
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < callCount; ++call) {
            if (master->ovBA_Call(liveBlockRpc).length() != blockLength) {
                state.SkipWithError("the block came back short");
                return;
            }
        }
        elapsedMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    const double runMs = elapsedMs / static_cast<double>(state.iterations());
    const double bothWaysMs = floorMs(requestBytes + answerBytes) * callCount;
    const double answersMs = floorMs(answerBytes) * callCount;
    state.counters["perCallMs"] = runMs / callCount;
    state.counters["floorBothWaysMs"] = bothWaysMs;
    state.counters["floorAnswersMs"] = answersMs;
    state.counters["ratioBothWays"] = runMs / bothWaysMs;
    state.counters["ratioAnswers"] = runMs / answersMs;
    state.SetItemsProcessed(state.iterations() * callCount);
}
BENCHMARK(BM_RpcCallsAt9600)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
