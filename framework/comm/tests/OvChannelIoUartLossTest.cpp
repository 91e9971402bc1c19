// A device that vanishes under a transfer (unplugged, hung up): the channel closes itself,
// keeps the system error where its error getters report it, and leaves the dead device alone;
// it tells a device that is gone, on a transfer or at the open, from other failures.

#include "CommTestSupport.h"

#include "framework/comm/OvChannelAdapter.h"
#include "framework/comm/OvCommErrorFlags.h"
#include "framework/core/OvOsErrorText.h"

#include <cerrno>
#include <functional>
#include <ostream>
#include <string>

using namespace commtest;
using Access = OvChannelIoUartTestAccess;

namespace {

// One transfer of four bytes on the channel; the number of bytes moved.
using Transfer = std::function<ovU32(OvChannelIoUart& uart)>;

struct LossCase {
    std::string name;
    Transfer transfer;
};

void PrintTo(const LossCase& lossCase, std::ostream* out) {
    *out << lossCase.name;
}

ovU32 interfaceRead(OvChannelIoUart& uart) {
    ovU8 buffer[4] = {};
    return uart.bytesGet(buffer, 4, 5000);
}

ovU32 interfaceWrite(OvChannelIoUart& uart) {
    const Bytes data = patternBytes(4);
    return uart.bytesPut(data.data(), 4, 5000);
}

// The frame engine's road: the callbacks, without the channel lock.
ovU32 engineRead(OvChannelIoUart& uart) {
    channelAdapter adapter{};
    uart.channelAdapterGet(adapter);
    ovU8 buffer[4] = {};
    return adapter.bytesGet(&adapter, buffer, 4, 5000);
}

ovU32 engineWrite(OvChannelIoUart& uart) {
    channelAdapter adapter{};
    uart.channelAdapterGet(adapter);
    const Bytes data = patternBytes(4);
    return adapter.bytesPut(&adapter, data.data(), 4);
}

class DeviceLoss : public ScriptedUart, public ::testing::WithParamInterface<LossCase> {};

const std::int32_t ioErrorFlag = static_cast<std::int32_t>(OvCommErrorFlags::ioError);

} // namespace

TEST_P(DeviceLoss, TransferOnAHungUpDeviceClosesTheChannelAndKeepsTheError) {
    const Transfer& transfer = GetParam().transfer;
    pty.hangUp();
    EXPECT_LT(elapsedMs([&] { EXPECT_EQ(transfer(uart), 0u); }), 2500);
    EXPECT_FALSE(uart.isOpen());
    EXPECT_EQ(uart.errorGet(), ioErrorFlag);
    EXPECT_EQ(uart.errorStringGet(), osErrorStringGet(EIO));
    const std::vector<MonitorEntry> entries = monitor->log.entriesGet();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].event, "error");
    EXPECT_EQ(entries[0].text, osErrorStringGet(EIO));
    EXPECT_EQ(entries[1].event, "closed");
    EXPECT_EQ(entries[1].id, uart.idGet());

    // Later transfers, resets and closes leave the dead device alone: nothing is told, the
    // error stays until the next open.
    for (int attempt = 0; attempt < 100; ++attempt) {
        EXPECT_EQ(transfer(uart), 0u);
    }
    uart.reset();
    uart.close();
    EXPECT_EQ(monitor->log.entriesGet().size(), 2u);
    EXPECT_EQ(uart.errorStringGet(), osErrorStringGet(EIO));
    EXPECT_EQ(port.use_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Transfers, DeviceLoss,
                         ::testing::Values(LossCase{"InterfaceRead", interfaceRead},
                                           LossCase{"InterfaceWrite", interfaceWrite},
                                           LossCase{"EngineRead", engineRead},
                                           LossCase{"EngineWrite", engineWrite}),
                         [](const ::testing::TestParamInfo<LossCase>& info) {
                             return info.param.name;
                         });

TEST_F(ScriptedUart, ErrorsOfALiveDeviceKeepTheChannelOpen) {
    // A closed handle (a close racing the transfer) or a line error is no lost device.
    port->lineFlags = OvCommErrorFlags::frame;
    EXPECT_EQ(interfaceRead(uart), 0u);
    EXPECT_TRUE(uart.isOpen());
    port->release();
    EXPECT_EQ(interfaceWrite(uart), 0u);
    EXPECT_EQ(Access::lastOsErrorGet(uart), static_cast<ovU32>(EBADF));
    EXPECT_TRUE(uart.isOpen());
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"error", "error"}));
}

TEST_F(OpenUart, ReopeningAfterTheLossClearsTheError) {
    EXPECT_FALSE(uart.isDeviceLost());
    pty.hangUp();
    EXPECT_EQ(interfaceRead(uart), 0u);
    ASSERT_FALSE(uart.isOpen());
    EXPECT_TRUE(uart.isDeviceLost());
    uart.close();
    EXPECT_TRUE(uart.isDeviceLost()) << "the loss forgotten before the next open";
    Pty replugged;
    uart.portSet(replugged.pathGet());
    ASSERT_TRUE(uart.open());
    EXPECT_FALSE(uart.isDeviceLost());
    EXPECT_EQ(uart.errorGet(), 0);
    EXPECT_EQ(uart.errorStringGet(), u"");
    replugged.send({1, 2, 3, 4});
    arrived(4);
    EXPECT_EQ(interfaceRead(uart), 4u);
}

TEST_F(OpenUart, AClosedLiveDeviceIsNotLost) {
    uart.close();
    EXPECT_FALSE(uart.isDeviceLost());
}

// A port that cannot be opened is lost only when its device is not there; the answer is reached
// by name, as the firmware road asks it.
TEST(OvChannelIoUartLost, AnOpenTellsAMissingDeviceFromOtherFailures) {
    struct OpenCase {
        const char16_t* port;
        bool lost;
    };
    const OpenCase cases[] = {
        // Unplugged: the device's node went with it.
        {u"/nonexistent/ttyUSB9", true},
        // There, but no terminal.
        {u"/dev/null", false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(ovTestText(c.port));
        const UartHolder holder;
        const OvReflectedClassIntfPtr channel(holder.channel);
        EXPECT_FALSE(channel->call(u"isDeviceLost").asBool()) << "never opened";
        channel->propertySet(u"port", OvVariant(OvString(c.port)));
        EXPECT_FALSE(channel->call(u"open").asBool());
        EXPECT_EQ(channel->call(u"isDeviceLost").asBool(), c.lost);
    }
}
