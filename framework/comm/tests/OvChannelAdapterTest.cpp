// The frame engine's callback table as the serial channel fills it.

#include "CommTestSupport.h"

#include "framework/comm/OvChannelAdapter.h"
#include "framework/containers/OvRange.h"

#include <cstring>
#include <thread>

using namespace commtest;

namespace {

bool lockedByAnotherThread(channelAdapter& adapter) {
    std::int32_t taken = -1;
    std::thread([&] {
        taken = adapter.lock(&adapter, 50);
        if (taken) {
            adapter.unlock(&adapter);
        }
    }).join();
    return taken == 0;
}

} // namespace

TEST(OvChannelAdapter, InitEmptiesTheRecordAndTheChannelFillsItsCallbacks) {
    channelAdapter adapter;
    std::memset(&adapter, 0xA5, sizeof adapter);
    int owner = 0;
    channelAdapterInit(&adapter, &owner);
    EXPECT_EQ(adapter.owner, &owner);
    EXPECT_EQ(adapter.isFilled, 0u);
    EXPECT_EQ(adapter.bytesGet, nullptr);
    EXPECT_EQ(adapter.breakerHook, nullptr);
    channelAdapterInit(nullptr, &owner);

    UartHolder holder;
    holder.uart.channelAdapterGet(adapter);
    EXPECT_EQ(adapter.isFilled, 1u);
    EXPECT_EQ(adapter.owner, static_cast<void*>(&holder.uart));
    // The engine then sends without asking and informs nobody.
    EXPECT_EQ(adapter.txBegin, nullptr);
    EXPECT_EQ(adapter.txEnd, nullptr);
    EXPECT_EQ(adapter.breakerHook, nullptr);
    for (const bool filled :
         {adapter.lock != nullptr, adapter.unlock != nullptr, adapter.open != nullptr,
          adapter.close != nullptr, adapter.isOpen != nullptr, adapter.bytesPut != nullptr,
          adapter.bytesGet != nullptr, adapter.reset != nullptr, adapter.txEmptyWait != nullptr,
          adapter.isRateSupported != nullptr, adapter.rateGet != nullptr,
          adapter.rateSet != nullptr, adapter.txTimeEstimateGet != nullptr,
          adapter.errorGet != nullptr}) {
        EXPECT_TRUE(filled);
    }
    EXPECT_EQ(adapter.rateGet(&adapter), 9600u);
    EXPECT_EQ(adapter.isRateSupported(&adapter, 115200), 1);
    EXPECT_EQ(adapter.isRateSupported(&adapter, 12345), 0);
}

TEST(OvChannelAdapter, LockIsTakenOnceAndRefusedToItsHolder) {
    UartHolder holder;
    channelAdapter adapter{};
    holder.uart.channelAdapterGet(adapter);
    EXPECT_EQ(adapter.lock(&adapter, 100), 1);
    EXPECT_EQ(adapter.lock(&adapter, 100), 0);
    EXPECT_TRUE(lockedByAnotherThread(adapter));
    adapter.unlock(&adapter);
    EXPECT_FALSE(lockedByAnotherThread(adapter));
}

TEST_F(ScriptedUart, CallbacksMoveBytesWithoutTheLockAndNeverThrow) {
    channelAdapter adapter{};
    uart.channelAdapterGet(adapter);
    EXPECT_EQ(adapter.isOpen(&adapter), 1);
    const Bytes data = patternBytes(12);
    EXPECT_EQ(adapter.bytesPut(&adapter, data.data(), 12), 12u);
    EXPECT_EQ(pty.receive(12), data);
    EXPECT_EQ(adapter.txEmptyWait(&adapter), 1);
    pty.send({1, 2, 3});
    arrived(3);
    ovU8 buffer[3] = {};
    EXPECT_EQ(adapter.bytesGet(&adapter, buffer, 1, 0), 1u);
    adapter.reset(&adapter, 1);
    EXPECT_EQ(adapter.bytesGet(&adapter, buffer, 3, 0), 0u);
    EXPECT_EQ(adapter.errorGet(&adapter), 0u);

    // A breaker that cannot be asked: the exception becomes a result of 0.
    uart.breakerSet(OvRange::createMinInclMaxIncl(1, 2).asObject());
    EXPECT_EQ(adapter.bytesPut(&adapter, data.data(), 12), 0u);
    EXPECT_EQ(adapter.bytesGet(&adapter, buffer, 3, 10), 0u);
    EXPECT_EQ(adapter.txEmptyWait(&adapter), 0);
    Made<FlagBreaker> breaker;
    breaker->breaking = true;
    uart.breakerSet(breaker.ref);
    EXPECT_EQ(adapter.txEmptyWait(&adapter), 0);
    uart.breakerSet(OvBaseIntfPtr());

    adapter.close(&adapter);
    EXPECT_EQ(adapter.isOpen(&adapter), 0);
    EXPECT_EQ(adapter.bytesPut(&adapter, data.data(), 12), 0u);
    EXPECT_EQ(adapter.txEmptyWait(&adapter), 1);
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"sent", "received", "closed"}));
}

TEST_F(ScriptedUart, RateCallbackFollowsTheChannelsRateChange) {
    channelAdapter adapter{};
    uart.channelAdapterGet(adapter);
    EXPECT_EQ(adapter.rateSet(&adapter, 9600), 1);
    EXPECT_EQ(adapter.rateSet(&adapter, 0), 0);
    EXPECT_TRUE(monitor->log.eventsGet().empty());
    EXPECT_EQ(adapter.rateSet(&adapter, 115200), 1);
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"closed", "opened"}));
    EXPECT_EQ(adapter.rateGet(&adapter), 115200u);
    EXPECT_EQ(adapter.isOpen(&adapter), 1);
    // Run on a held port, the open callback keeps it.
    EXPECT_EQ(adapter.open(&adapter), 1);
    adapter.close(&adapter);
    EXPECT_EQ(adapter.rateSet(&adapter, 19200), 1);
    EXPECT_EQ(adapter.isOpen(&adapter), 0);
    EXPECT_EQ(uart.rateGet(), 19200u);
}
