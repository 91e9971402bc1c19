#include "framework/comm/OvProtocolAdapterCalls.h"

namespace protocolAdapter {

namespace {

// The slot's answer, or the fallback when the adapter or the slot is missing.
template <class R, class Slot, class... Args>
R slotCall(channelAdapter* adapter, Slot slot, R fallback, Args... args) {
    if (adapter == nullptr || adapter->*slot == nullptr) {
        return fallback;
    }
    return static_cast<R>((adapter->*slot)(adapter, args...));
}

template <class Slot, class... Args>
void slotRun(channelAdapter* adapter, Slot slot, Args... args) {
    if (adapter != nullptr && adapter->*slot != nullptr) {
        (adapter->*slot)(adapter, args...);
    }
}

} // namespace

bool isBreaking(channelAdapter* adapter) {
    if (adapter == nullptr || adapter->breakerHook == nullptr ||
        adapter->breakerHook->isBreaking == nullptr) {
        return false;
    }
    return adapter->breakerHook->isBreaking(adapter->breakerHook) != 0;
}

ovU32 bytesPut(channelAdapter* adapter, const ovU8* data, ovU32 count) {
    if (isBreaking(adapter)) {
        return 0;
    }
    return slotCall(adapter, &channelAdapter::bytesPut, ovU32{0}, data, count);
}

ovU32 bytesGet(channelAdapter* adapter, ovU8* buffer, ovU32 count, ovU32 timeoutMs) {
    if (isBreaking(adapter)) {
        return 0;
    }
    return slotCall(adapter, &channelAdapter::bytesGet, ovU32{0}, buffer, count, timeoutMs);
}

void reset(channelAdapter* adapter, std::int32_t afterFailure) {
    slotRun(adapter, &channelAdapter::reset, afterFailure);
}

bool txBegin(channelAdapter* adapter) {
    if (isBreaking(adapter)) {
        return true;
    }
    return slotCall(adapter, &channelAdapter::txBegin, std::int32_t{1}) != 0;
}

void txEnd(channelAdapter* adapter, bool sentOk) {
    slotRun(adapter, &channelAdapter::txEnd, std::int32_t{sentOk ? 1 : 0});
}

ovU32 txTimeEstimateGet(channelAdapter* adapter, ovU32 count) {
    return slotCall(adapter, &channelAdapter::txTimeEstimateGet, ovU32{0}, count);
}

ovU32 errorGet(channelAdapter* adapter) {
    return slotCall(adapter, &channelAdapter::errorGet, ovU32{0});
}

bool isRateSupported(channelAdapter* adapter, ovU32 rate) {
    return slotCall(adapter, &channelAdapter::isRateSupported, std::int32_t{0}, rate) != 0;
}

bool rateSet(channelAdapter* adapter, ovU32 rate) {
    return slotCall(adapter, &channelAdapter::rateSet, std::int32_t{0}, rate) != 0;
}

bool isOpen(channelAdapter* adapter) {
    return slotCall(adapter, &channelAdapter::isOpen, std::int32_t{0}) != 0;
}

bool open(channelAdapter* adapter) {
    return slotCall(adapter, &channelAdapter::open, std::int32_t{0}) != 0;
}

void close(channelAdapter* adapter) {
    slotRun(adapter, &channelAdapter::close);
}

} // namespace protocolAdapter
