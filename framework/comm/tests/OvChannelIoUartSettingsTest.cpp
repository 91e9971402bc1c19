// The channel object: defaults, the id, the guarded settings, the lock and destruction.

#include "CommTestSupport.h"

#include "framework/core/OvCoreHooks.h"

#include <future>
#include <thread>

using namespace commtest;

namespace {

struct NumericSetting {
    const char* name;
    std::int32_t (*get)(const OvChannelIoUart& uart);
    void (*set)(OvChannelIoUart& uart, std::int32_t value);
    std::int32_t other;
    const char16_t* refusal;
};

#define SETTING(name, getter, setter, other, refusal)                                              \
    {                                                                                              \
        name, [](const OvChannelIoUart& uart) { return uart.getter(); },                           \
            [](OvChannelIoUart& uart, std::int32_t value) { uart.setter(value); }, other, refusal  \
    }

const NumericSetting numericSettings[] = {
    SETTING("baud", baudGet, baudSet, 19200, u"Cannot change baud rate while channel is active."),
    SETTING("bits", bitsGet, bitsSet, 7, u"Cannot change data bit length while channel is active."),
    SETTING("parity", parityGet, paritySet, 2, u"Cannot change parity while channel is active."),
    SETTING("stopBits", stopBitsGet, stopBitsSet, 2,
            u"Cannot change stop bits while channel is active."),
    SETTING("rxBuffLen", rxBuffLenGet, rxBuffLenSet, 1024,
            u"Cannot change RX buffer length while channel is active."),
    SETTING("txBuffLen", txBuffLenGet, txBuffLenSet, 1024,
            u"Cannot change TX buffer length while channel is active."),
};

#undef SETTING

OvString translatedLoudly(const OvString& source) {
    return OvString(u"!") + source;
}

class TranslatedTexts : public ::testing::Test {
protected:
    void SetUp() override { OvCoreHooks::translatorSet(&translatedLoudly); }
    void TearDown() override { OvCoreHooks::translatorSet(nullptr); }
};

} // namespace

TEST(OvChannelIoUart, NewChannelIsClosedWithTheRegisteredDefaults) {
    UartHolder holder;
    OvChannelIoUart& uart = holder.uart;
    EXPECT_EQ(uart.portGet(), u"");
    EXPECT_EQ(uart.baudGet(), 9600);
    EXPECT_EQ(uart.bitsGet(), 8);
    EXPECT_EQ(uart.parityGet(), 0);
    EXPECT_EQ(uart.stopBitsGet(), 0);
    EXPECT_EQ(uart.rxBuffLenGet(), 8192);
    EXPECT_EQ(uart.txBuffLenGet(), 8192);
    EXPECT_FALSE(uart.resetOnRxTmoGet());
    EXPECT_FALSE(uart.isOpen());
    EXPECT_EQ(uart.errorGet(), 0);
    EXPECT_EQ(uart.errorStringGet(), u"");
    EXPECT_TRUE(uart.monitorGet().isNull());
    EXPECT_TRUE(uart.breakerGet().isNull());
    EXPECT_EQ(holder.channel.get()->refCountGet(), 1);
}

TEST(OvChannelIoUart, IdIsTheClassNameAHyphenAndThePort) {
    UartHolder holder;
    EXPECT_EQ(holder.uart.idGet(), u"OvChannelIoUart-");
    holder.uart.portSet(u"/dev/ttyUSB0");
    EXPECT_EQ(holder.uart.idGet(), u"OvChannelIoUart-/dev/ttyUSB0");
}

TEST(OvChannelIoUart, ClosedChannelStoresAnyValueWithoutCheckingTheRestrictions) {
    UartHolder holder;
    OvChannelIoUart& uart = holder.uart;
    for (const NumericSetting& setting : numericSettings) {
        SCOPED_TRACE(setting.name);
        setting.set(uart, setting.other);
        EXPECT_EQ(setting.get(uart), setting.other);
    }
    uart.bitsSet(9);
    uart.paritySet(7);
    uart.rxBuffLenSet(100);
    uart.baudSet(12345);
    EXPECT_EQ(uart.bitsGet(), 9);
    EXPECT_EQ(uart.parityGet(), 7);
    EXPECT_EQ(uart.rxBuffLenGet(), 100);
    EXPECT_EQ(uart.baudGet(), 12345);
}

TEST(OvChannelIoUart, BaudRateZeroIsRefusedOpenOrClosed) {
    UartHolder holder;
    EXPECT_EQ(ovThrownMessage([&] { holder.uart.baudSet(0); }), u"Baud rate 0 is not supported.");
    EXPECT_FALSE(holder.uart.baudTrySet(0, false));
    EXPECT_EQ(holder.uart.baudGet(), 9600);
    EXPECT_EQ(holder.uart.txTimeEstimateGet(12), 12u);
}

TEST_F(OpenUart, OpenChannelRefusesOtherValuesAndAcceptsTheCurrentOnes) {
    for (const NumericSetting& setting : numericSettings) {
        SCOPED_TRACE(setting.name);
        const std::int32_t current = setting.get(uart);
        setting.set(uart, current);
        const OvException refused = ovThrownBy([&] { setting.set(uart, setting.other); });
        EXPECT_EQ(refused.messageGet(), setting.refusal);
        EXPECT_EQ(refused.codeGet(), 0u);
        EXPECT_EQ(refused.severityGet(), 1u);
        EXPECT_EQ(refused.facilityGet(), OvException::facilityGeneric);
        EXPECT_EQ(setting.get(uart), current);
    }
    uart.portSet(pty.pathGet());
    // Port names are compared with their case.
    OvString otherCase = pty.pathGet();
    otherCase.unitSet(1, u'D');
    EXPECT_EQ(ovThrownMessage([&] { uart.portSet(otherCase); }),
              u"Cannot change port while channel is active.");
    EXPECT_EQ(uart.portGet(), pty.pathGet());
    EXPECT_TRUE(uart.isOpen());
    // These change at any time.
    uart.resetOnRxTmoSet(true);
    EXPECT_TRUE(uart.resetOnRxTmoGet());
    uart.breakerSet(Made<FlagBreaker>().ref);
    uart.monitorSet(OvBaseIntfPtr());
    EXPECT_TRUE(uart.monitorGet().isNull());
    // Once closed, the same change is taken.
    uart.close();
    uart.portSet(otherCase);
    EXPECT_EQ(uart.portGet(), otherCase);
}

TEST_F(TranslatedTexts, RefusalsAreTranslated) {
    Pty pty;
    UartHolder holder;
    holder.uart.portSet(pty.pathGet());
    ASSERT_TRUE(holder.uart.open());
    EXPECT_EQ(ovThrownMessage([&] { holder.uart.bitsSet(5); }),
              u"!Cannot change data bit length while channel is active.");
    EXPECT_EQ(ovThrownMessage([&] { holder.uart.baudSet(0); }), u"!Baud rate 0 is not supported.");
}

TEST_F(OpenUart, DestroyingAnOpenChannelClosesThePortAndTellsTheMonitorFirst) {
    {
        UartHolder other;
        other.uart.portSet(pty.pathGet());
        other.uart.monitorSet(monitor.ref);
        uart.close();
        monitor->log.clear();
        ASSERT_TRUE(other.uart.open());
        EXPECT_EQ(monitor->refCountGet(), 3);
        // A reference taken and given back while the channel is destroyed starts no second
        // destruction.
        OvBaseIntf* dying = other.channel.get();
        monitor->onEvent = [dying](const std::string&) {
            OvBaseIntfPtr(dying, true, true).reset();
        };
    }
    monitor->onEvent = nullptr;
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"opened", "closed"}));
    // The monitor reference went back after the notice; the port is free again.
    EXPECT_EQ(monitor->refCountGet(), 2);
    EXPECT_TRUE(uart.open());
}

TEST_F(OpenUart, MonitorThatThrowsOnCloseDoesNotEscapeTheDestructor) {
    uart.close();
    {
        UartHolder other;
        other.uart.portSet(pty.pathGet());
        ASSERT_TRUE(other.uart.open());
        monitor->onEvent = [](const std::string& event) {
            if (event == "closed") {
                OvException::Throw(u"monitor failed");
            }
        };
        other.uart.monitorSet(monitor.ref);
    }
    monitor->onEvent = nullptr;
    EXPECT_EQ(monitor->log.eventsGet().back(), "closed");
    EXPECT_TRUE(uart.open());
}

TEST_F(OpenUart, HolderOfTheLockReadsWithoutBlockingWhileOthersWait) {
    uart.resetOnRxTmoSet(true);
    std::promise<void> entered;
    std::promise<void> release;
    // A monitor's notification runs under the lock and may read the channel's settings.
    monitor->onEvent = [&](const std::string&) {
        EXPECT_EQ(uart.baudGet(), 9600);
        EXPECT_TRUE(uart.isOpen());
        entered.set_value();
        release.get_future().wait();
    };
    std::thread holderThread([&] { uart.bytesPut(patternBytes(1).data(), 1, 10); });
    entered.get_future().wait();
    auto waiting = std::async(std::launch::async, [&] { return uart.bitsGet(); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(waiting.get(), 8);
    holderThread.join();
    monitor->onEvent = nullptr;
}
