// Byte transfer: chunked reads and their notifications, time-out accounting, partial and
// stalled writes, line errors, cancellation, closed ports, and transfers that race a close.

#include "CommTestSupport.h"

#include "framework/comm/OvChannelAdapter.h"
#include "framework/comm/OvCommErrorFlags.h"
#include "framework/containers/OvRange.h"
#include "framework/core/OvOsErrorText.h"

#include <cerrno>
#include <future>
#include <thread>

using namespace commtest;
using Access = OvChannelIoUartTestAccess;
using std::chrono::milliseconds;

namespace {

// Sends the chunks to the channel, each after a pause.
std::thread chunksSend(const Pty& pty, std::vector<Bytes> chunks, int pauseMs) {
    return std::thread([&pty, chunks = std::move(chunks), pauseMs] {
        for (const Bytes& chunk : chunks) {
            std::this_thread::sleep_for(milliseconds(pauseMs));
            pty.send(chunk);
        }
    });
}

// More than a pseudo-terminal's queue holds, so that a write takes several passes.
constexpr std::size_t largeCount = 256 * 1024;

} // namespace

TEST_F(ScriptedUart, BytesArrivingInChunksAreNotifiedChunkByChunk) {
    const Bytes sent = patternBytes(10);
    std::thread sender = chunksSend(
        pty, {Bytes(sent.begin(), sent.begin() + 4), Bytes(sent.begin() + 4, sent.end())}, 50);
    const OvBinBuffer received = uart.bytesGet(10, 1000);
    sender.join();
    EXPECT_EQ(bytesOf(received), sent);
    EXPECT_EQ(monitor->log.chunksGet("received"), (std::vector<std::uint32_t>{4, 6}));
    EXPECT_EQ(monitor->log.bytesGet("received"), sent);
    EXPECT_EQ(monitor->log.entriesGet()[0].id, uart.idGet());
}

TEST_F(ScriptedUart, ReadTimeOutCountsIdlePassesAndRestartsWhenBytesArrive) {
    ovU8 buffer[8] = {};
    // Time-out 0: one look at an empty queue, no sleep.
    EXPECT_LT(elapsedMs([&] { EXPECT_EQ(uart.bytesGet(buffer, 8, 0), 0u); }), 200);
    // Time-out 0 with 5 of 8 queued: the 5.
    pty.send(patternBytes(5));
    arrived(5);
    EXPECT_EQ(uart.bytesGet(buffer, 8, 0), 5u);
    // 100 idle passes of at least 1 ms each.
    const long long silent = elapsedMs([&] { EXPECT_EQ(uart.bytesGet(buffer, 8, 100), 0u); });
    EXPECT_GE(silent, 100);
    EXPECT_LT(silent, 3000);
    // A byte after about 90 passes starts the count again.
    std::thread late = chunksSend(pty, {{7}}, 90);
    const long long restarted = elapsedMs([&] { EXPECT_EQ(uart.bytesGet(buffer, 8, 100), 1u); });
    late.join();
    EXPECT_GE(restarted, 185);
    EXPECT_EQ(buffer[0], 7);
}

TEST_F(ScriptedUart, ReadTimeOutEmptiesTheInputOnlyWithResetOnRxTmo) {
    ovU8 buffer[4] = {};
    for (const bool resetOnTimeOut : {false, true}) {
        SCOPED_TRACE(resetOnTimeOut);
        uart.resetOnRxTmoSet(resetOnTimeOut);
        // Bytes the driver has not reported yet when the read times out.
        port->inputHidden = true;
        pty.send({1, 2});
        arrived(2);
        EXPECT_EQ(uart.bytesGet(buffer, 4, 5), 0u);
        port->inputHidden = false;
        EXPECT_EQ(uart.bytesGet(buffer, 4, 0), resetOnTimeOut ? 0u : 2u);
    }
}

TEST_F(ScriptedUart, LineErrorEndsATransferWithTheErrorTextAndTheCountSoFar) {
    port->lineFlags = OvCommErrorFlags::frame;
    // The first query clears; the first pass reports the framing error.
    port->flaggedFromQuery = 2;
    const Bytes data = patternBytes(largeCount);
    const ovU32 written = uart.bytesPut(data.data(), largeCount, 1000);
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, largeCount);
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"sent", "error"}));
    EXPECT_EQ(monitor->log.entriesGet()[1].text, u"The hardware detected a framing error.");
    EXPECT_EQ(uart.errorGet(), static_cast<std::int32_t>(OvCommErrorFlags::frame));
    EXPECT_EQ(uart.errorStringGet(), u"The hardware detected a framing error.");

    monitor->log.clear();
    port->lineFlags = OvCommErrorFlags::overrun | OvCommErrorFlags::rxParity;
    pty.receive(largeCount, 100);
    pty.send(patternBytes(3));
    arrived(3);
    ovU8 buffer[8] = {};
    EXPECT_EQ(uart.bytesGet(buffer, 8, 1000), 3u);
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"received", "error"}));
}

TEST_F(ScriptedUart, PartialWritesContinueFromTheFirstUnsentByte) {
    const Bytes data = patternBytes(largeCount);
    auto drained = std::async(std::launch::async, [&] { return pty.receive(largeCount, 2000); });
    EXPECT_EQ(uart.bytesPut(data.data(), largeCount, 2000), largeCount);
    EXPECT_EQ(drained.get(), data);
    EXPECT_GT(monitor->log.chunksGet("sent").size(), 1u);
    EXPECT_EQ(monitor->log.bytesGet("sent"), data);
}

TEST_F(ScriptedUart, WriteThatMakesNoProgressEndsAfterItsTimeOut) {
    const Bytes data = patternBytes(largeCount);
    ovU32 written = 0;
    const long long took = elapsedMs([&] { written = uart.bytesPut(data.data(), largeCount, 50); });
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, largeCount);
    EXPECT_GE(took, 50);
    EXPECT_LT(took, 2000);
    EXPECT_EQ(monitor->log.bytesGet("sent"), Bytes(data.begin(), data.begin() + written));
    EXPECT_EQ(uart.errorGet(), 0);
}

TEST_F(ScriptedUart, BreakerAlreadyBreakingStopsBothTransfersBeforeTheirFirstPass) {
    Made<FlagBreaker> breaker;
    breaker->breaking = true;
    uart.breakerSet(breaker.ref);
    EXPECT_TRUE(uart.breakerGet() == breaker.ref);
    const Bytes data = patternBytes(4);
    // The write holds the line in break for the time of 10 bytes (10 ms at 9600).
    const long long took = elapsedMs([&] { EXPECT_EQ(uart.bytesPut(data.data(), 4, 100), 0u); });
    EXPECT_GE(took, 10);
    EXPECT_TRUE(pty.receive(4, 50).empty());
    pty.send(data);
    arrived(4);
    ovU8 buffer[4] = {};
    EXPECT_EQ(uart.bytesGet(buffer, 4, 100), 0u);
    EXPECT_TRUE(monitor->log.eventsGet().empty());
    // A zero-length write still holds the break.
    EXPECT_GE(elapsedMs([&] { EXPECT_EQ(uart.bytesPut(data.data(), 0, 0), 0u); }), 10);
    uart.breakerSet(OvBaseIntfPtr());
    EXPECT_EQ(uart.bytesGet(buffer, 4, 100), 4u);
}

TEST_F(ScriptedUart, BreakerFromAnotherThreadEndsAWaitingRead) {
    Made<FlagBreaker> breaker;
    uart.breakerSet(breaker.ref);
    std::thread stopper([&] {
        std::this_thread::sleep_for(milliseconds(100));
        breaker->breaking = true;
    });
    ovU8 buffer[4] = {};
    const long long took = elapsedMs([&] { EXPECT_EQ(uart.bytesGet(buffer, 4, 5000), 0u); });
    stopper.join();
    EXPECT_GE(took, 90);
    EXPECT_LT(took, 2500);
}

TEST_F(ScriptedUart, BreakersReachedByNameAnswerAnyValueReadAsBool) {
    Made<NamedBreaker> named;
    uart.breakerSet(named.ref);
    ovU8 buffer[1] = {};
    pty.send({9});
    arrived(1);
    named->answerSet(OvVariant(0));
    EXPECT_EQ(uart.bytesGet(buffer, 1, 10), 1u);
    named->answerSet(OvVariant(7));
    EXPECT_LT(elapsedMs([&] { EXPECT_EQ(uart.bytesGet(buffer, 1, 5000), 0u); }), 2500);

    // An object of neither kind never asks to stop.
    uart.breakerSet(Made<PlainObject>().ref);
    EXPECT_EQ(uart.bytesGet(buffer, 1, 5), 0u);

    // A reflected object without "isBreaking" fails the transfer.
    uart.breakerSet(OvRange::createMinInclMaxIncl(1, 2).asObject());
    EXPECT_EQ(ovThrownMessage([&] { uart.bytesGet(buffer, 1, 5); }),
              u"Method isBreaking, taking 0 parameters, is not found in class OvRange");
    EXPECT_EQ(ovThrownMessage([&] { uart.bytesPut(buffer, 1, 5); }),
              u"Method isBreaking, taking 0 parameters, is not found in class OvRange");
}

TEST(OvChannelIoUartTransfer, ClosedPortMovesNothing) {
    UartHolder holder;
    OvChannelIoUart& uart = holder.uart;
    Made<FlagBreaker> breaker;
    breaker->breaking = true;
    uart.breakerSet(breaker.ref);
    const Bytes data = patternBytes(4);
    ovU8 buffer[4] = {};
    EXPECT_EQ(uart.bytesPut(data.data(), 4, 100), 0u);
    EXPECT_EQ(uart.bytesGet(buffer, 4, 100), 0u);
    EXPECT_EQ(uart.bytesPut(bufferOf(data), 100), 0u);
    EXPECT_TRUE(uart.bytesGet(4, 100).empty());
    // Never asked, so no break was held either.
    EXPECT_EQ(breaker->asked, 0);
}

TEST_F(ScriptedUart, EmptyRequestsTouchNeitherThePortNorTheLock) {
    channelAdapter adapter{};
    uart.channelAdapterGet(adapter);
    std::promise<void> taken;
    std::promise<void> release;
    std::thread holder([&] {
        adapter.lock(&adapter, 1000);
        taken.set_value();
        release.get_future().wait();
        adapter.unlock(&adapter);
    });
    taken.get_future().wait();
    EXPECT_EQ(uart.bytesPut(OvBinBuffer(), 100), 0u);
    EXPECT_TRUE(uart.bytesGet(0, 100).empty());
    release.set_value();
    holder.join();
    ovU8 buffer[1] = {};
    EXPECT_EQ(uart.bytesGet(buffer, 0, 100), 0u);
    pty.send({5});
    arrived(1);
    EXPECT_EQ(bytesOf(uart.bytesGet(4, 50)), Bytes{5});
}

TEST_F(ScriptedUart, TransferRacingACloseEndsWithTheClosedHandlesError) {
    channelAdapter adapter{};
    uart.channelAdapterGet(adapter);
    ovU8 buffer[4] = {};
    auto reading = std::async(std::launch::async, [&] {
        return elapsedMs([&] { EXPECT_EQ(adapter.bytesGet(&adapter, buffer, 4, 5000), 0u); });
    });
    std::this_thread::sleep_for(milliseconds(100));
    uart.close();
    EXPECT_LT(reading.get(), 2500);
    // The reader's error and the closing's notice come from two threads, in either order.
    std::vector<MonitorEntry> entries = monitor->log.entriesGet();
    ASSERT_EQ(entries.size(), 2u);
    if (entries[0].event == "error") {
        std::swap(entries[0], entries[1]);
    }
    EXPECT_EQ(entries[0].event, "closed");
    EXPECT_EQ(entries[1].event, "error");
    EXPECT_EQ(entries[1].text, osErrorStringGet(EBADF));
}
