// Rate control: the supported rates, the default, and switching the rate of a closed and of
// an open port.

#include "CommTestSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

using namespace commtest;
using Access = OvChannelIoUartTestAccess;

TEST(OvChannelIoUartRate, SupportedRatesAreThirteenInAscendingOrder) {
    UartHolder holder;
    OvChannelIoUart& uart = holder.uart;
    for (const ovU32 rate : {2400u, 9600u, 14400u, 128000u, 256000u, 921600u}) {
        EXPECT_TRUE(uart.isRateSupported(rate)) << rate;
    }
    for (const ovU32 rate : {12800u, 25600u, 0u, 9601u, 4294967295u}) {
        EXPECT_FALSE(uart.isRateSupported(rate)) << rate;
    }
    OvVariant rates = uart.supportedRatesGet();
    ASSERT_EQ(rates.countGet(), 13);
    EXPECT_EQ(rates.itemGet(0).asLong(), 2400);
    EXPECT_EQ(rates.itemGet(12).asLong(), 921600);
    for (std::int32_t i = 0; i < 13; ++i) {
        EXPECT_EQ(rates.itemGet(i).typeGet(), OvVariant::VAR_INT);
        if (i > 0) {
            EXPECT_LT(rates.itemGet(i - 1).asLong(), rates.itemGet(i).asLong());
        }
    }
    // The caller's copy is its own.
    rates.itemSet(0, OvVariant(1));
    EXPECT_EQ(uart.supportedRatesGet().itemGet(0).asLong(), 2400);
}

TEST(OvChannelIoUartRate, ClosedPortStoresAnyRateButZero) {
    UartHolder holder;
    OvChannelIoUart& uart = holder.uart;
    EXPECT_EQ(uart.rateGet(), 9600u);
    EXPECT_TRUE(uart.rateSet(12345));
    EXPECT_EQ(uart.rateGet(), 12345u);
    EXPECT_EQ(uart.defaultRateGet(), 9600u);
    EXPECT_FALSE(uart.rateSet(0));
    EXPECT_EQ(uart.rateGet(), 12345u);
    EXPECT_TRUE(uart.rateSet(12345));
    EXPECT_FALSE(uart.isOpen());
}

TEST_F(OpenUart, RateChangeReopensTheHeldPortAtTheNewRate) {
    EXPECT_TRUE(uart.rateSet(9600));
    EXPECT_TRUE(monitor->log.eventsGet().empty());
    EXPECT_TRUE(uart.rateSet(57600));
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"closed", "opened"}));
    EXPECT_TRUE(uart.isOpen());
    EXPECT_EQ(uart.rateGet(), 57600u);
    EXPECT_EQ(uart.txTimeEstimateGet(10), 10u);
    // The property still refuses a change while the port is held.
    EXPECT_EQ(ovThrownMessage([&] { uart.baudSet(9600); }),
              u"Cannot change baud rate while channel is active.");
    EXPECT_EQ(uart.rateGet(), 57600u);
}

TEST_F(OpenUart, RateChangeWhoseReopeningFailsAnswersFalse) {
    int intruder = -1;
    // Another program takes the port between the closing and the reopening.
    monitor->onEvent = [&](const std::string& event) {
        if (event == "closed") {
            intruder = ::open(OvString::toUtf8(pty.pathGet()).c_str(), O_RDWR | O_NOCTTY);
            flock(intruder, LOCK_EX | LOCK_NB);
        }
    };
    EXPECT_FALSE(uart.rateSet(57600));
    monitor->onEvent = nullptr;
    ::close(intruder);
    EXPECT_FALSE(uart.isOpen());
    EXPECT_EQ(uart.rateGet(), 57600u);
    EXPECT_EQ(Access::lastOsErrorGet(uart), static_cast<ovU32>(EBUSY));
    EXPECT_EQ(monitor->log.eventsGet(), (std::vector<std::string>{"closed", "error"}));
}
