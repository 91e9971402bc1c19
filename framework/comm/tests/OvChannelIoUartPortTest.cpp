// Opening, closing and resetting the port: failures, exclusive holding, the line settings
// the device receives, and the notifications of each step.

#include "CommTestSupport.h"

#include "framework/comm/OvCommErrorFlags.h"
#include "framework/core/OvOsErrorText.h"

// The kernel's termios2, to read back what the device was given.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

using namespace commtest;
using Access = OvChannelIoUartTestAccess;

namespace {

// The device side's settings, read through the master.
termios2 deviceSettingsGet(const Pty& pty) {
    termios2 settings{};
    EXPECT_EQ(ioctl(pty.masterGet(), TCGETS2, &settings), 0);
    return settings;
}

struct FailedOpen {
    const char16_t* port;
    int error;
};

} // namespace

TEST(OvChannelIoUartPort, FailedOpenRecordsTheOsErrorAndTellsOnlyTheError) {
    const FailedOpen cases[] = {
        {u"", ENOENT},
        // A lone surrogate has no file-system form.
        {u"/dev/tty\xD800", ENOENT},
        {u"/nonexistent/ttyUSB9", ENOENT},
        // A device that is no terminal.
        {u"/dev/null", ENOTTY},
    };
    for (const FailedOpen& failure : cases) {
        SCOPED_TRACE(ovTestText(failure.port));
        UartHolder holder;
        Made<TypedMonitor> monitor;
        holder.uart.portSet(failure.port);
        holder.uart.monitorSet(monitor.ref);
        EXPECT_FALSE(holder.uart.open());
        EXPECT_FALSE(holder.uart.isOpen());
        EXPECT_EQ(Access::lastOsErrorGet(holder.uart), static_cast<ovU32>(failure.error));
        const std::vector<MonitorEntry> entries = monitor->log.entriesGet();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].event, "error");
        EXPECT_EQ(entries[0].id, holder.uart.idGet());
        EXPECT_EQ(entries[0].text, osErrorStringGet(static_cast<ovU32>(failure.error)));
        // The reason stays readable from the channel itself.
        EXPECT_EQ(holder.uart.errorStringGet(), entries[0].text);
        EXPECT_EQ(holder.uart.errorGet(), static_cast<std::int32_t>(OvCommErrorFlags::ioError));
    }
}

TEST_F(OpenUart, PortHeldByAnotherChannelOrProgramIsBusy) {
    UartHolder other;
    Made<TypedMonitor> otherMonitor;
    other.uart.portSet(pty.pathGet());
    other.uart.monitorSet(otherMonitor.ref);
    EXPECT_FALSE(other.uart.open());
    EXPECT_EQ(Access::lastOsErrorGet(other.uart), static_cast<ovU32>(EBUSY));
    EXPECT_EQ(otherMonitor->log.eventsGet(), std::vector<std::string>{"error"});

    uart.close();
    const int program = ::open(OvString::toUtf8(pty.pathGet()).c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(program, 0);
    ASSERT_EQ(flock(program, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(other.uart.open());
    EXPECT_EQ(Access::lastOsErrorGet(other.uart), static_cast<ovU32>(EBUSY));
    ::close(program);
    EXPECT_TRUE(other.uart.open());
}

TEST_F(OpenUart, RepeatedOpenAndCloseActOnce) {
    EXPECT_LT(elapsedMs([&] { EXPECT_TRUE(uart.open()); }), 500);
    EXPECT_TRUE(monitor->log.eventsGet().empty());
    uart.close();
    uart.close();
    EXPECT_EQ(monitor->log.eventsGet(), std::vector<std::string>{"closed"});
    EXPECT_EQ(monitor->log.entriesGet()[0].id, OvString(u"OvChannelIoUart-") + pty.pathGet());
    EXPECT_FALSE(uart.isOpen());
    // A closed channel's reset changes nothing, not even the error fields.
    Access::errorsSet(uart, 5, 0x8);
    uart.reset();
    EXPECT_EQ(Access::lastOsErrorGet(uart), 5u);
    EXPECT_EQ(uart.errorGet(), static_cast<std::int32_t>(0x8 | OvCommErrorFlags::ioError));
    // Opening again takes the settle pause and tells the monitor.
    EXPECT_GE(elapsedMs([&] { EXPECT_TRUE(uart.open()); }), 590);
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"closed", "opened"}));
    EXPECT_EQ(Access::lastOsErrorGet(uart), 0u);
    EXPECT_EQ(uart.errorGet(), 0);
}

TEST_F(OpenUart, ResetDropsWhatArrivedAndClearsTheErrors) {
    pty.send({1, 2, 3});
    ovU8 byte = 0;
    ASSERT_EQ(uart.bytesGet(&byte, 1, 500), 1u);
    arrived(2);
    Access::errorsSet(uart, 5, 0x8);
    uart.reset();
    EXPECT_EQ(uart.errorGet(), 0);
    EXPECT_EQ(Access::lastOsErrorGet(uart), 0u);
    EXPECT_EQ(uart.bytesGet(&byte, 1, 0), 0u);
}

TEST(OvChannelIoUartPort, DeviceGetsRawModeAndTheLineSettings) {
    struct Line {
        std::int32_t baud;
        std::int32_t bits;
        std::int32_t parity;
        std::int32_t stopBits;
        tcflag_t parityFlags;
        tcflag_t stopFlag;
    };
    const Line lines[] = {
        {9600, 8, 0, 0, 0, 0},
        {14400, 7, 2, 2, PARENB, CSTOPB},
        {128000, 5, 1, 0, PARENB | PARODD, 0},
        {256000, 6, 3, 2, PARENB | PARODD | CMSPAR, CSTOPB},
        {921600, 8, 4, 0, PARENB | CMSPAR, 0},
    };
    Pty pty;
    UartHolder holder;
    OvChannelIoUart& uart = holder.uart;
    uart.portSet(pty.pathGet());
    for (const Line& line : lines) {
        SCOPED_TRACE(line.baud);
        uart.baudSet(line.baud);
        uart.bitsSet(line.bits);
        uart.paritySet(line.parity);
        uart.stopBitsSet(line.stopBits);
        ASSERT_TRUE(uart.open());
        const termios2 device = deviceSettingsGet(pty);
        // A pseudo-terminal forces 8 data bits without parity generation, and keeps the rest.
        EXPECT_EQ(device.c_cflag & (PARODD | CMSPAR), line.parityFlags & (PARODD | CMSPAR));
        EXPECT_EQ(device.c_cflag & CSTOPB, line.stopFlag);
        EXPECT_EQ(device.c_cflag & CRTSCTS, 0u);
        EXPECT_EQ(device.c_cflag & CBAUD, static_cast<tcflag_t>(BOTHER));
        EXPECT_EQ(device.c_ospeed, static_cast<speed_t>(line.baud));
        EXPECT_EQ(device.c_ispeed, static_cast<speed_t>(line.baud));
        EXPECT_EQ(device.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(device.c_oflag & OPOST, 0u);
        EXPECT_EQ(device.c_iflag & (IXON | IXOFF | ICRNL), 0u);
        EXPECT_EQ((device.c_iflag & INPCK) != 0, line.parity != 0);
        uart.close();
    }
}

TEST(OvChannelIoUartPort, SettingsTheLineCannotTakeFailTheOpen) {
    struct Refused {
        const char* what;
        void (*set)(OvChannelIoUart& uart);
        int error;
    };
    // One and a half stop bits are refused plainly, not approximated.
    const Refused cases[] = {
        {"1.5 stop bits", [](OvChannelIoUart& uart) { uart.stopBitsSet(1); }, ENOTSUP},
        {"9 data bits", [](OvChannelIoUart& uart) { uart.bitsSet(9); }, EINVAL},
        {"parity 7", [](OvChannelIoUart& uart) { uart.paritySet(7); }, EINVAL},
    };
    Pty pty;
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.what);
        UartHolder holder;
        Made<TypedMonitor> monitor;
        holder.uart.portSet(pty.pathGet());
        holder.uart.monitorSet(monitor.ref);
        refused.set(holder.uart);
        EXPECT_FALSE(holder.uart.open());
        EXPECT_FALSE(holder.uart.isOpen());
        EXPECT_EQ(Access::lastOsErrorGet(holder.uart), static_cast<ovU32>(refused.error));
        EXPECT_EQ(monitor->log.eventsGet(), std::vector<std::string>{"error"});
    }
}

TEST_F(OpenUart, MonitorMayCallBackIntoTheChannelWhileItIsNotified) {
    uart.close();
    bool sawOpen = false;
    monitor->onEvent = [&](const std::string& event) {
        if (event == "opened") {
            sawOpen =
                uart.isOpen() && uart.idGet() == OvString(u"OvChannelIoUart-") + pty.pathGet();
        }
    };
    ASSERT_TRUE(uart.open());
    monitor->onEvent = nullptr;
    EXPECT_TRUE(sawOpen);
}
