#pragma once
// The table of plain callbacks through which the procedural frame engine drives a byte
// channel. The channel fills it (OvChannelIoIntf::channelAdapterGet) and finds itself again
// through owner; whoever embeds the record keeps the channel alive. Flags and boolean results
// are 0 or 1; counts, rates and times are unsigned 32-bit. A callback never throws.

#include "framework/core/OvTypes.h"

#include <cstdint>

struct channelAdapter;

// Engine-level cancellation: a nonzero isBreaking asks the running exchange to stop.
struct channelBreakerHook {
    std::int32_t (*isBreaking)(channelBreakerHook* hook);
};

struct channelAdapter {
    // The channel's lock, waited for at most timeoutMs; 1 only when taken by this call.
    std::int32_t (*lock)(channelAdapter* adapter, ovU32 timeoutMs);
    void (*unlock)(channelAdapter* adapter);
    std::int32_t (*open)(channelAdapter* adapter);
    void (*close)(channelAdapter* adapter);
    std::int32_t (*isOpen)(channelAdapter* adapter);
    ovU32 (*bytesPut)(channelAdapter* adapter, const ovU8* data, ovU32 count);
    ovU32 (*bytesGet)(channelAdapter* adapter, ovU8* buffer, ovU32 count, ovU32 timeoutMs);
    // Drops queued data and pending line errors; the flag tells a reset after a failure.
    void (*reset)(channelAdapter* adapter, std::int32_t afterFailure);
    // Waits until the output queue is empty; 0 when cancelled.
    std::int32_t (*txEmptyWait)(channelAdapter* adapter);
    // May a frame be sent now; an empty slot means "go".
    std::int32_t (*txBegin)(channelAdapter* adapter);
    // A frame was sent (1) or not (0).
    void (*txEnd)(channelAdapter* adapter, std::int32_t sentOk);
    std::int32_t (*isRateSupported)(channelAdapter* adapter, ovU32 rate);
    ovU32 (*rateGet)(channelAdapter* adapter);
    std::int32_t (*rateSet)(channelAdapter* adapter, ovU32 rate);
    // Milliseconds the line needs for count bytes.
    ovU32 (*txTimeEstimateGet)(channelAdapter* adapter, ovU32 count);
    // The line error flags of the channel's last error query.
    ovU32 (*errorGet)(channelAdapter* adapter);
    // 1 once a channel has filled the record.
    ovU32 isFilled;
    // The channel object the callbacks act on; holds no reference.
    void* owner;
    channelBreakerHook* breakerHook;
};

// Empties every callback and isFilled, stores the owner and removes the breaker hook.
void channelAdapterInit(channelAdapter* adapter, void* owner);
