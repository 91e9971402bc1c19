// Error texts, the error check, and how each kind of monitor is reached.

#include "CommTestSupport.h"

#include "framework/comm/OvCommErrorFlags.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvOsErrorText.h"

#include <cerrno>
#include <thread>

using namespace commtest;
using Access = OvChannelIoUartTestAccess;
namespace Flags = OvCommErrorFlags;

namespace {

const OvString framingText = u"The hardware detected a framing error.";
const OvString parityText = u"The hardware detected a parity error.";

OvString lines(std::initializer_list<OvString> texts) {
    return OvString::fromStringArray(OvStringArray(texts), u"\n", OvString(), OvString());
}

OvString translatedLoudly(const OvString& source) {
    return OvString(u"!") + source;
}

} // namespace

TEST(OvChannelIoUartErrors, FlagTextsFollowTheTableOrderOneALine) {
    struct Case {
        ovU32 flags;
        OvString text;
    };
    OvStringArray all;
    for (const Flags::Text& entry : Flags::texts) {
        all.push_back(entry.text);
    }
    const Case cases[] = {
        {0, u""},
        {Flags::frame | Flags::rxParity, lines({framingText, parityText})},
        {0xFFFF, OvString::fromStringArray(all, u"\n", OvString(), OvString())},
        // A bit without a text.
        {0x0020, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(OvChannelIoUart::commErrorsStringGet(c.flags), c.text);
    }
    EXPECT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0], u"The requested mode is not supported, or the file handle is invalid.");
}

TEST(OvChannelIoUartErrors, FlagTextsAreTranslated) {
    OvCoreHooks::translatorSet(&translatedLoudly);
    const OvString text = OvChannelIoUart::commErrorsStringGet(Flags::frame | Flags::rxParity);
    OvCoreHooks::translatorSet(nullptr);
    EXPECT_EQ(text, lines({OvString(u"!") + framingText, OvString(u"!") + parityText}));
}

TEST(OvChannelIoUartErrors, ErrorCheckJoinsTheOsTextAndTheFlagTexts) {
    struct Case {
        ovU32 osError;
        ovU32 flags;
        bool reported;
        OvString text;
    };
    const OvString ioText = osErrorStringGet(EIO);
    const Case cases[] = {
        {0, 0, false, u""},
        {0, 0x0020, false, u""},
        {EIO, 0, true, ioText},
        {0, Flags::frame, true, framingText},
        {EIO, Flags::frame | Flags::rxParity, true, lines({ioText, framingText, parityText})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.osError * 0x10000 + c.flags);
        UartHolder holder;
        Made<TypedMonitor> monitor;
        holder.uart.portSet(u"/dev/ttyS7");
        holder.uart.monitorSet(monitor.ref);
        Access::errorsSet(holder.uart, c.osError, c.flags);
        EXPECT_EQ(Access::errorCheck(holder.uart), c.reported);
        // The fields stay, so a second check reports the same again.
        EXPECT_EQ(Access::errorCheck(holder.uart), c.reported);
        // A system error shows in the flags as an I/O error, and in the text as itself.
        const ovU32 flags = c.flags | (c.osError != 0 ? Flags::ioError : 0u);
        EXPECT_EQ(holder.uart.errorGet(), static_cast<std::int32_t>(flags));
        EXPECT_EQ(holder.uart.errorStringGet(), c.text);
        const std::vector<MonitorEntry> entries = monitor->log.entriesGet();
        ASSERT_EQ(entries.size(), c.reported ? 2u : 0u);
        for (const MonitorEntry& entry : entries) {
            EXPECT_EQ(entry.event, "error");
            EXPECT_EQ(entry.id, u"OvChannelIoUart-/dev/ttyS7");
            EXPECT_EQ(entry.text, c.text);
        }
    }
}

TEST(OvChannelIoUartErrors, ErrorCheckWithoutAMonitorStillReports) {
    UartHolder holder;
    Access::errorsSet(holder.uart, EIO, 0);
    EXPECT_TRUE(Access::errorCheck(holder.uart));
    Access::errorsSet(holder.uart, 0, 0x0020);
    EXPECT_EQ(holder.uart.errorGet(), 0x20);
    EXPECT_EQ(holder.uart.errorStringGet(), u"");
}

TEST_F(ScriptedUart, MonitorReachedByNameGetsTheSameArguments) {
    Made<NamedMonitor> named;
    uart.monitorSet(named.ref);
    EXPECT_TRUE(uart.monitorGet() == named.ref);
    const Bytes data = patternBytes(3);
    ASSERT_EQ(uart.bytesPut(data.data(), 3, 100), 3u);
    pty.send({7, 8});
    arrived(2);
    port->lineFlags = Flags::frame;
    port->flaggedFromQuery = 4;
    ovU8 buffer[4] = {};
    EXPECT_EQ(uart.bytesGet(buffer, 4, 100), 2u);
    uart.close();
    const std::vector<MonitorEntry> entries = named->log.entriesGet();
    ASSERT_EQ(entries.size(), 4u);
    const OvString id = uart.idGet();
    EXPECT_EQ(entries[0].event, "sent");
    EXPECT_EQ(bytesOf(entries[0].bytes), data);
    EXPECT_EQ(entries[1].event, "received");
    EXPECT_EQ(bytesOf(entries[1].bytes), (Bytes{7, 8}));
    EXPECT_EQ(entries[2].event, "error");
    EXPECT_EQ(entries[2].text, framingText);
    EXPECT_EQ(entries[3].event, "closed");
    for (const MonitorEntry& entry : entries) {
        EXPECT_EQ(entry.id, id);
    }
}

TEST_F(ScriptedUart, TypedFaceWinsAndObjectsOfNeitherKindAreSkipped) {
    Made<DualMonitor> dual;
    uart.monitorSet(dual.ref);
    const Bytes data = patternBytes(2);
    uart.bytesPut(data.data(), 2, 100);
    EXPECT_EQ(dual->log.eventsGet(), std::vector<std::string>{"typed"});

    uart.monitorSet(Made<PlainObject>().ref);
    EXPECT_EQ(uart.bytesPut(data.data(), 2, 100), 2u);
    uart.monitorSet(OvBaseIntfPtr());
    EXPECT_TRUE(uart.monitorGet().isNull());
    EXPECT_EQ(uart.bytesPut(data.data(), 2, 100), 2u);
    EXPECT_TRUE(monitor->log.eventsGet().empty());
    EXPECT_EQ(pty.receive(6, 200).size(), 6u);
}

TEST_F(ScriptedUart, NamedMonitorLackingAMethodEndsTheTransferAfterItsBytesAreOut) {
    Made<NamedMonitorWithoutSent> partial;
    uart.monitorSet(partial.ref);
    const Bytes data = patternBytes(5);
    EXPECT_EQ(ovThrownMessage([&] { uart.bytesPut(data.data(), 5, 100); }),
              u"Method channelBytesSent, taking 2 parameters, is not found in class "
              u"NamedMonitorWithoutSent");
    EXPECT_EQ(pty.receive(5, 200), data);
    // The lock was released on the way out.
    std::thread other([&] { EXPECT_TRUE(uart.isOpen()); });
    other.join();
}
