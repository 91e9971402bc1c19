#include "framework/comm/OvProtocolLineDrain.h"

#include "framework/comm/OvProtocolAdapterCalls.h"

#include <algorithm>
#include <chrono>

namespace {

namespace adapterCall = protocolAdapter;
using Clock = std::chrono::steady_clock;

// Quiet for this many characters ends the drain...
constexpr ovU32 quietCharacters = 4;
// ...but never for less than this share of the packet time-out, so that a scheduling pause on
// either side of the line does not pass for the end of the answer.
constexpr ovU32 quietShareOfPacketTimeout = 4;

// Dropped bytes are read through this much stack at a time: the frame buffer holds the
// request that is about to be sent.
constexpr ovU32 chunkSize = 64;

} // namespace

void protocolLineDrain(protocolContext* ctx) {
    channelAdapter* adapter = ctx->adapter;
    const ovU32 quietMs = std::max(adapterCall::txTimeEstimateGet(adapter, quietCharacters),
                                   ctx->packetTimeout / quietShareOfPacketTimeout);
    // A whole frame whose header was refused can still be on its way.
    const ovU32 boundMs = adapterCall::txTimeEstimateGet(
                              adapter, protocolFrame::headerSize + protocolFrame::lengthFieldMax) +
                          ctx->packetTimeout;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(boundMs);
    ovU8 chunk[chunkSize];
    // A read that ends short of the chunk ended on a quiet line.
    while (adapterCall::bytesGet(adapter, chunk, chunkSize, quietMs) == chunkSize &&
           Clock::now() < deadline) {
    }
}
