#pragma once
// How the frame engine calls a channel adapter: a null adapter or an empty slot gives a
// neutral result (no bytes, no error, an estimate of 0, "go"), and the transfers and txBegin
// first ask the breaker hook, answering without the channel while it reports a break.

#include "framework/comm/OvChannelAdapter.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

namespace protocolAdapter {

// True when a breaker hook is installed and asks for the exchange to stop.
bool isBreaking(channelAdapter* adapter);
ovU32 bytesPut(channelAdapter* adapter, const ovU8* data, ovU32 count);
ovU32 bytesGet(channelAdapter* adapter, ovU8* buffer, ovU32 count, ovU32 timeoutMs);
void reset(channelAdapter* adapter, std::int32_t afterFailure);
bool txBegin(channelAdapter* adapter);
void txEnd(channelAdapter* adapter, bool sentOk);
ovU32 txTimeEstimateGet(channelAdapter* adapter, ovU32 count);
ovU32 errorGet(channelAdapter* adapter);
bool isRateSupported(channelAdapter* adapter, ovU32 rate);
bool rateSet(channelAdapter* adapter, ovU32 rate);
bool isOpen(channelAdapter* adapter);
bool open(channelAdapter* adapter);
void close(channelAdapter* adapter);

} // namespace protocolAdapter
