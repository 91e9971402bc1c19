#include "framework/comm/OvProtocolLink.h"

#include "framework/comm/OvProtocolAdapterCalls.h"
#include "framework/comm/OvProtocolFrame.h"

namespace {

// Puts a context setting back however the exchange ends (a monitor hook may throw).
template <class T> class SettingRestorer {
public:
    explicit SettingRestorer(T& setting) : setting_(setting), saved_(setting) {}
    ~SettingRestorer() { setting_ = saved_; }
    SettingRestorer(const SettingRestorer&) = delete;
    SettingRestorer& operator=(const SettingRestorer&) = delete;

private:
    T& setting_;
    const T saved_;
};

bool hasAdapter(const protocolContext* ctx) {
    return ctx != nullptr && ctx->adapter != nullptr;
}

int addressChangeSend(protocolContext* ctx, ovU8 newAddress) {
    ovU8* data = ctx->frame + protocolFrame::headerSize;
    data[0] = newAddress;
    data[1] = 0;
    const SettingRestorer<ovU32> timeout(ctx->packetTimeout);
    ctx->packetTimeout = addressChangeTimeoutMs;
    return frameTransact(ctx, protocolCommand::addressChange, 2);
}

// Switches the local channel; a channel that only switches while closed is reopened after.
bool localRateSwitch(channelAdapter* adapter, ovU32 rate) {
    if (protocolAdapter::rateSet(adapter, rate)) {
        return true;
    }
    if (!protocolAdapter::isOpen(adapter)) {
        return false;
    }
    protocolAdapter::close(adapter);
    const bool switched = protocolAdapter::rateSet(adapter, rate);
    return protocolAdapter::open(adapter) && switched;
}

// The instrument at address answers now, configured or newly given the address.
bool instrumentFound(protocolContext* ctx, ovU8 address) {
    ctx->deviceAddress = address;
    if (frameTransact(ctx, protocolCommand::ping, 0) == 1) {
        return true;
    }
    ctx->deviceAddress = protocolFrame::unconfiguredAddress;
    if (addressChangeSend(ctx, address) != 1) {
        return false;
    }
    ctx->deviceAddress = address;
    return true;
}

} // namespace

int protoPing(protocolContext* ctx) {
    if (ctx == nullptr) {
        return 0;
    }
    return frameTransact(ctx, protocolCommand::ping, 0);
}

int protoAddrChange(protocolContext* ctx, ovU8 newAddress) {
    if (!hasAdapter(ctx)) {
        return 0;
    }
    return addressChangeSend(ctx, newAddress);
}

int protoRateSet(protocolContext* ctx, ovU32 rate) {
    if (!hasAdapter(ctx) || !protocolAdapter::isRateSupported(ctx->adapter, rate)) {
        return 0;
    }
    ovU8* data = ctx->frame + protocolFrame::headerSize;
    frameWordPut(data, static_cast<ovU16>(rate));
    frameWordPut(data + 2, static_cast<ovU16>(rate >> 16));
    if (frameTransact(ctx, protocolCommand::rateSet, 4) != 1 ||
        ctx->lastError != protocolError::none) {
        return 0;
    }
    // The device runs at the new rate from here on: the acknowledgement came at the old one.
    return localRateSwitch(ctx->adapter, rate) ? 1 : 0;
}

ovU8 addressRangeScan(protocolContext* ctx, ovU8 first, ovU8 last, addressScanCallback callback,
                      void* user) {
    if (!hasAdapter(ctx)) {
        return 0;
    }
    const int lastScanned = last == protocolFrame::unconfiguredAddress ? last - 1 : last;
    const SettingRestorer<ovU8> address(ctx->deviceAddress);
    ovU8 found = 0;
    for (int scanned = first; scanned <= lastScanned; ++scanned) {
        const auto current = static_cast<ovU8>(scanned);
        if (!instrumentFound(ctx, current) ||
            (callback != nullptr && callback(ctx, current, user) == 0)) {
            break;
        }
        ++found;
    }
    return found;
}
