#pragma once
// Test equipment of the instrument conversation: the framework's classes registered once, an
// instrument simulator reached through the real serial channel and RPC master, and a log of
// the events the workers post, delivered as the main loop's ticker would.

#include "framework/comm/OvChannelIoMonitorIntf.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvBaseImpl.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/reflection/OvVariant.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"
#include "tools/simulator/BootloaderPersonality.h"
#include "tools/simulator/Simulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace devicetest {

using Bytes = std::vector<std::uint8_t>;

// How long a test waits for what the program must do. Long: on a busy machine under the
// sanitizers a worker's cycle, which opens its port afresh, can take seconds.
inline constexpr uicoretest::milliseconds patience{30000};

// Registers the core and communication classes, once per test program.
void classesRegister();

Bytes bytesOf(const OvBinBuffer& buffer);
OvBinBuffer bufferOf(const Bytes& bytes);

// Answers fast; the tests that need the instruments' real pace ask for it.
simulator::SimulatorOptions fastLine();

// How many RPC requests for the id the instrument received.
std::size_t rpcRequestCount(const simulator::Simulator& instrument, std::uint16_t rpcId);
// How many protocol pings it received.
std::size_t pingCount(const simulator::Simulator& instrument);

// An instrument on a pseudo-terminal and an RPC master on a UART channel to its port. The
// channel stays closed until activate(). On a busy machine an answer may come late: the master
// waits for one longer than the program does, unless the test counts on missing answers, and a
// bootloader the program switches to waits for a client for the test's whole patience.
// A port that never answers (a bootloader asked for its identity) costs the whole wait, and
// on a busy machine more: the channel counts it in passes of a 1 ms sleep.
struct SimulatedPort {
    static constexpr ovU32 patientAnswerMs = 1000;

    explicit SimulatedPort(const simulator::SimulatorOptions& options = fastLine());

    // Opens the channel; the UART's open waits for the device to settle.
    void activate() const;
    // The master waits for an answer only as long as the program does.
    void programTimeout() const;
    // Leaves the next requests (unlimited: every one) unanswered, with the program's wait.
    void silence(std::uint32_t requests = simulator::AnswerFaults::unlimited);
    OvChannelIoUart& uart() const;
    // The port's path as the program names it.
    OvString portName() const;

    simulator::Simulator instrument;
    OvRpcMasterIntfPtr master;
    OvChannelIoIntfPtr channel;
};

// The instrument's bootloader, listened to: it counts the program's framed requests that reach
// it and the answers it gives, each of which keeps a timed bootloader waiting on. It answers as
// the personality given does; one without an answer function answers nothing. Installed on the
// line for the listener's life and after it.
class BootloaderListener {
public:
    BootloaderListener(simulator::Simulator& line, simulator::BootloaderPersonality own);

    std::size_t requestsHeard() const;
    std::size_t answersGiven() const;

private:
    struct heard;
    std::shared_ptr<heard> heard_;
};

// Counts the transfers of the channel it watches, and those among them that ran on the main
// thread.
class TransferThreadMonitor : public OvBaseImplRc<TransferThreadMonitor, OvChannelIoMonitorIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"TransferThreadMonitor";
    OvString classNameGet() const override { return ovTypeName; }

    void channelOpened(const OvString&) override {}
    void channelClosed(const OvString&) override {}
    void channelBytesReceived(const OvString&, const OvBinBuffer&) override { record(); }
    void channelBytesSent(const OvString&, const OvBinBuffer&) override { record(); }
    void channelError(const OvString&, const OvString&) override {}

    std::size_t transfers() const { return transfers_; }
    std::size_t onMainThread() const { return onMainThread_; }

private:
    void record();

    std::atomic<std::size_t> transfers_{0};
    std::atomic<std::size_t> onMainThread_{0};
};

// Watches a channel's transfers from construction on.
struct TransferThreadWatch {
    explicit TransferThreadWatch(OvChannelIoUart& uart);
    ~TransferThreadWatch();
    TransferThreadWatch(const TransferThreadWatch&) = delete;
    TransferThreadWatch& operator=(const TransferThreadWatch&) = delete;

    TransferThreadMonitor* monitor;
    OvBaseIntfPtr holder;
    OvChannelIoUart& uart;
};

// An instrument that answers, or one that stays silent from the start.
struct LineCase {
    const char* name;
    bool silent;

    void apply(SimulatedPort& port) const;
};

// Both of them, and their names for the test names.
const std::vector<LineCase>& lineCases();
std::string lineCaseName(const ::testing::TestParamInfo<LineCase>& info);

// The events of one category in posting order, delivered by deliver() on the calling thread.
class EventLog : public OvEventSubscriber {
public:
    struct Entry {
        std::uint32_t id;
        OvVariant payload;
    };

    explicit EventLog(const OvString& category);

    void notify(const OvEventIntfPtr& event) override;

    // Delivers every queued event of any category.
    static void deliver();
    // Runs the main loop, delivering events, until the condition holds or patience runs out.
    static bool spinUntil(const std::function<bool()>& condition,
                          uicoretest::milliseconds limit = patience);
    // Runs the main loop until an event with the id has come; true when one came.
    bool waitFor(std::uint32_t id, uicoretest::milliseconds limit = patience);

    std::vector<Entry> entries() const;
    std::vector<std::uint32_t> ids() const;
    // How many events with the id came.
    std::size_t countOf(std::uint32_t id) const;
    // The payload of the last event with the id; the empty variant when none came.
    OvVariant lastPayload(std::uint32_t id) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace devicetest
