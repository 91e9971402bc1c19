// The frame engine's callbacks of OvChannelIoUart. They run without the channel lock (only
// lock and unlock take it) and turn every exception into a result of 0.

#include "framework/comm/OvChannelAdapter.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvSerialPort.h"
#include "framework/core/OvThread.h"

struct OvChannelIoUartAdapter {
    static OvChannelIoUart& channelOf(channelAdapter* adapter) {
        return *static_cast<OvChannelIoUart*>(adapter->owner);
    }

    // The call's result, or the fallback when it throws.
    template <class R, class Call> static R guarded(R fallback, Call call) {
        try {
            return call();
        } catch (...) {
            return fallback;
        }
    }

    static std::int32_t lock(channelAdapter* adapter, ovU32 timeoutMs) {
        return guarded(0, [&] {
            return channelOf(adapter).channelLock_.lock(timeoutMs) == OvMutex::done ? 1 : 0;
        });
    }

    static void unlock(channelAdapter* adapter) { channelOf(adapter).channelLock_.unlock(); }

    static std::int32_t open(channelAdapter* adapter) {
        return guarded(0, [&] { return channelOf(adapter).portOpen() ? 1 : 0; });
    }

    static void close(channelAdapter* adapter) {
        guarded(0, [&] {
            channelOf(adapter).portClose();
            return 0;
        });
    }

    static std::int32_t isOpen(channelAdapter* adapter) {
        return channelOf(adapter).handleGet() ? 1 : 0;
    }

    // A write gives up when the line takes nothing for as long as the bytes need.
    static ovU32 bytesPut(channelAdapter* adapter, const ovU8* data, ovU32 count) {
        return guarded(0u, [&] {
            OvChannelIoUart& channel = channelOf(adapter);
            return channel.bytesPutUnlocked(data, count, channel.txTimeEstimateGet(count));
        });
    }

    static ovU32 bytesGet(channelAdapter* adapter, ovU8* buffer, ovU32 count, ovU32 timeoutMs) {
        return guarded(
            0u, [&] { return channelOf(adapter).bytesGetUnlocked(buffer, count, timeoutMs); });
    }

    static void reset(channelAdapter* adapter, std::int32_t) {
        guarded(0, [&] {
            channelOf(adapter).ioReset();
            return 0;
        });
    }

    static std::int32_t txEmptyWait(channelAdapter* adapter) {
        return guarded(0, [&] {
            OvChannelIoUart& channel = channelOf(adapter);
            while (!channel.isBreaking()) {
                const std::shared_ptr<OvSerialPort> port = channel.handleGet();
                ovU32 queued = 0;
                if (port) {
                    const int error = port->outputQueuedGet(queued);
                    if (error != 0) {
                        channel.lastOsError_ = static_cast<ovU32>(error);
                    }
                }
                if (queued == 0) {
                    return 1;
                }
                OvThread::sleep(4);
            }
            return 0;
        });
    }

    static std::int32_t isRateSupported(channelAdapter* adapter, ovU32 rate) {
        return guarded(0, [&] { return channelOf(adapter).isRateSupported(rate) ? 1 : 0; });
    }

    static ovU32 rateGet(channelAdapter* adapter) {
        return static_cast<ovU32>(channelOf(adapter).baud_.load());
    }

    // Follows rateSet: a held port is closed and reopened at the new rate.
    static std::int32_t rateSet(channelAdapter* adapter, ovU32 rate) {
        return guarded(0, [&] { return channelOf(adapter).rateChange(rate) ? 1 : 0; });
    }

    // The whole count divided at once, without the per-character floor of the channel's own
    // estimate.
    static ovU32 txTimeEstimateGet(channelAdapter* adapter, ovU32 count) {
        const OvChannelIoUart& channel = channelOf(adapter);
        const ovU32 frameBits = OvChannelIoUart::frameBitsGet(
            static_cast<ovU32>(channel.bits_.load()), channel.parity_ != 0,
            static_cast<ovU32>(channel.stopBits_.load()));
        return count * 1500 * frameBits / static_cast<ovU32>(channel.baud_.load());
    }

    static ovU32 errorGet(channelAdapter* adapter) { return channelOf(adapter).errorFlagsGet(); }
};

void OvChannelIoUart::channelAdapterGet(channelAdapter& adapter) {
    channelAdapterInit(&adapter, this);
    adapter.isFilled = 1;
    adapter.lock = &OvChannelIoUartAdapter::lock;
    adapter.unlock = &OvChannelIoUartAdapter::unlock;
    adapter.open = &OvChannelIoUartAdapter::open;
    adapter.close = &OvChannelIoUartAdapter::close;
    adapter.isOpen = &OvChannelIoUartAdapter::isOpen;
    adapter.bytesPut = &OvChannelIoUartAdapter::bytesPut;
    adapter.bytesGet = &OvChannelIoUartAdapter::bytesGet;
    adapter.reset = &OvChannelIoUartAdapter::reset;
    adapter.txEmptyWait = &OvChannelIoUartAdapter::txEmptyWait;
    adapter.isRateSupported = &OvChannelIoUartAdapter::isRateSupported;
    adapter.rateGet = &OvChannelIoUartAdapter::rateGet;
    adapter.rateSet = &OvChannelIoUartAdapter::rateSet;
    adapter.txTimeEstimateGet = &OvChannelIoUartAdapter::txTimeEstimateGet;
    adapter.errorGet = &OvChannelIoUartAdapter::errorGet;
}
