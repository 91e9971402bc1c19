// An instrument that vanishes (unplugged): the master over the real UART channel and the
// simulator, whose pseudo-terminal closes under the link. The call that meets the loss fails
// with the engine's own status; from then on the master is inactive, later calls fail before
// they reach the dead device, and the channel names the system error.

#include "CommTestSupport.h"
#include "RpcTestSupport.h"

#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvCommErrorFlags.h"
#include "framework/comm/OvRpcException.h"
#include "framework/core/OvOsErrorText.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include "tools/simulator/Simulator.h"

#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

namespace {

using commtest::Made;
using commtest::TypedMonitor;

// The engine's status for an exchange that got no answer.
constexpr std::uint32_t timeoutStatus = 3;

class LineLoss : public ::testing::Test {
protected:
    void SetUp() override {
        uart.portSet(OvString::fromUtf8(instrument.slavePath()));
        uart.monitorSet(monitor.ref);
        master->channelSet(channel);
        master->activate();
        ASSERT_TRUE(master->ping());
        monitor->log.clear();
    }

    // The status of the call's OvRpcException.
    static std::uint32_t statusOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const OvRpcException& failure) {
            return failure.codeGet();
        }
        ADD_FAILURE() << "no OvRpcException was thrown";
        return 0;
    }

    void lossExpect() {
        EXPECT_FALSE(master->isActive());
        EXPECT_FALSE(channel->isOpen());
        EXPECT_EQ(channel->errorGet(), static_cast<std::int32_t>(OvCommErrorFlags::ioError));
        EXPECT_EQ(channel->errorStringGet(), osErrorStringGet(EIO));
        const std::vector<std::string> events = monitor->log.eventsGet();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), "closed");
    }

    simulator::Simulator instrument;
    Made<TypedMonitor> monitor;
    OvChannelIoIntfPtr channel = ovCreate<OvChannelIoIntf, OvChannelIoUart>();
    OvChannelIoUart& uart = dynamic_cast<OvChannelIoUart&>(*channel.get());
    OvRpcMasterIntfPtr master = OvRpcMaster::create();
};

} // namespace

TEST_F(LineLoss, CallAfterTheLossFailsOnceThenTheMasterIsInactive) {
    instrument.lineDrop();
    EXPECT_EQ(statusOf([&] { master->ovU16_Call(2054); }), timeoutStatus);
    lossExpect();

    // A retry loop finds the master inactive at once and never reaches the device again.
    const std::size_t told = monitor->log.eventsGet().size();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        EXPECT_EQ(ovThrownMessage([&] { master->ovU16_Call(2054); }), u"RPC Server is inactive.");
    }
    EXPECT_EQ(ovThrownMessage([&] { master->ping(); }), u"RPC Server is inactive.");
    EXPECT_EQ(monitor->log.eventsGet().size(), told);
}

TEST_F(LineLoss, InstrumentVanishingWhileTheAnswerIsAwaited) {
    instrument.faultSet({.delayMs = 2000});
    master->packetTimeoutSet(3000);
    auto call =
        std::async(std::launch::async, [&] { return statusOf([&] { master->ovU16_Call(2054); }); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto dropped = std::chrono::steady_clock::now();
    instrument.lineDrop();
    EXPECT_EQ(call.get(), timeoutStatus);
    // The read stops at the hang-up, not at the end of its time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - dropped, std::chrono::milliseconds(1500));
    lossExpect();
}
