#pragma once
// Test equipment of the communication library: a pseudo-terminal whose far end the test
// drives, monitors that record what a channel tells them, breakers, and access to a
// channel's error fields and port handle.

#include "framework/comm/OvBreakerIntf.h"
#include "framework/comm/OvChannelIoMonitorIntf.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvSerialPort.h"
#include "framework/core/OvBaseImpl.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Reaches the channel's error fields, error check and port handle.
struct OvChannelIoUartTestAccess {
    static void errorsSet(OvChannelIoUart& uart, ovU32 osError, ovU32 flags) {
        uart.lastOsError_ = osError;
        uart.commErrors_ = flags;
    }
    static ovU32 lastOsErrorGet(const OvChannelIoUart& uart) { return uart.lastOsError_; }
    static ovU32 commErrorsGet(const OvChannelIoUart& uart) { return uart.commErrors_; }
    static bool errorCheck(const OvChannelIoUart& uart) { return uart.errorCheck(uart.port_); }
    // Makes the channel hold the port as if it had opened it.
    static void portAdopt(OvChannelIoUart& uart, std::shared_ptr<OvSerialPort> port) {
        uart.portHandle_.exchange(std::move(port));
    }
    static std::shared_ptr<OvSerialPort> portGet(const OvChannelIoUart& uart) {
        return uart.handleGet();
    }
};

namespace commtest {

using Bytes = std::vector<ovU8>;

// A pseudo-terminal: the channel opens its device path, the test works the master side.
class Pty {
public:
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    const OvString& pathGet() const { return path_; }
    int masterGet() const { return master_; }
    void send(const Bytes& bytes) const;
    // What the channel wrote, until count bytes are in or timeoutMs pass without one.
    Bytes receive(std::size_t count, int timeoutMs = 1000) const;
    // Closes the master: the device hangs up.
    void hangUp();

private:
    int master_ = -1;
    OvString path_;
};

struct MonitorEntry {
    std::string event;
    OvString id;
    OvBinBuffer bytes;
    OvString text;
};

// What a monitor was told, in order; safe to read while a channel notifies.
class MonitorLog {
public:
    void add(MonitorEntry entry);
    std::vector<MonitorEntry> entriesGet() const;
    std::vector<std::string> eventsGet() const;
    // The bytes of every notification of the event, joined in order.
    Bytes bytesGet(const std::string& event) const;
    // The byte counts of the event's notifications.
    std::vector<std::uint32_t> chunksGet(const std::string& event) const;
    void clear();

private:
    mutable std::mutex lock_;
    std::vector<MonitorEntry> entries_;
};

// A typed monitor; onEvent runs inside every notification (for callbacks into the channel or
// throws).
class TypedMonitor : public OvBaseImplRc<TypedMonitor, OvChannelIoMonitorIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"TypedMonitor";
    OvString classNameGet() const override { return ovTypeName; }

    void channelOpened(const OvString& id) override;
    void channelClosed(const OvString& id) override;
    void channelBytesReceived(const OvString& id, const OvBinBuffer& bytes) override;
    void channelBytesSent(const OvString& id, const OvBinBuffer& bytes) override;
    void channelError(const OvString& id, const OvString& text) override;

    MonitorLog log;
    std::function<void(const std::string& event)> onEvent;

private:
    void record(MonitorEntry entry);
};

// A monitor reached by name; without "channelBytesSent" unless withBytesSent.
template <bool withBytesSent>
class NamedMonitorImpl : public OvReflectedRc<NamedMonitorImpl<withBytesSent>> {
public:
    static constexpr const char16_t* ovTypeName =
        withBytesSent ? u"NamedMonitor" : u"NamedMonitorWithoutSent";
    static const OvClassDescriptor& classInfoGetStatic();

    void opened(const OvString& id) { log.add({"opened", id, {}, {}}); }
    void closed(const OvString& id) { log.add({"closed", id, {}, {}}); }
    void bytesSent(const OvString& id, const OvVariant& bytes) {
        log.add({"sent", id, bytes.asBinBuffer(), {}});
    }
    void bytesReceived(const OvString& id, const OvVariant& bytes) {
        log.add({"received", id, bytes.asBinBuffer(), {}});
    }
    void error(const OvString& id, const OvVariant& text) {
        log.add({"error", id, {}, text.asString()});
    }

    MonitorLog log;
};
using NamedMonitor = NamedMonitorImpl<true>;
using NamedMonitorWithoutSent = NamedMonitorImpl<false>;

// Both faces: the typed one must win.
class DualMonitor : public OvReflectedRc<DualMonitor, OvChannelIoMonitorIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"DualMonitor";
    static const OvClassDescriptor& classInfoGetStatic();

    void channelOpened(const OvString& id) override { log.add({"typed", id, {}, {}}); }
    void channelClosed(const OvString& id) override { log.add({"typed", id, {}, {}}); }
    void channelBytesReceived(const OvString& id, const OvBinBuffer&) override {
        log.add({"typed", id, {}, {}});
    }
    void channelBytesSent(const OvString& id, const OvBinBuffer&) override {
        log.add({"typed", id, {}, {}});
    }
    void channelError(const OvString& id, const OvString&) override {
        log.add({"typed", id, {}, {}});
    }
    void byName(const OvString& id) { log.add({"byName", id, {}, {}}); }

    MonitorLog log;
};

// An object with neither a monitor, a breaker nor the reflected face.
class PlainObject : public OvBaseImplRc<PlainObject> {
public:
    static constexpr const char16_t* ovTypeName = u"PlainObject";
    OvString classNameGet() const override { return ovTypeName; }
};

class FlagBreaker : public OvBaseImplRc<FlagBreaker, OvBreakerIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"FlagBreaker";
    OvString classNameGet() const override { return ovTypeName; }
    bool isBreaking() override {
        ++asked;
        return breaking;
    }

    std::atomic<bool> breaking{false};
    std::atomic<int> asked{0};
};

// A breaker reached by name whose "isBreaking" answers the stored variant.
class NamedBreaker : public OvReflectedRc<NamedBreaker> {
public:
    static constexpr const char16_t* ovTypeName = u"NamedBreaker";
    static const OvClassDescriptor& classInfoGetStatic();

    OvVariant isBreaking();
    void answerSet(const OvVariant& answer);

private:
    mutable std::mutex lock_;
    OvVariant answer_{false};
};

// A pseudo-terminal's device whose driver can be made to report line errors, or to hide
// what has arrived.
class ScriptedPort : public OvSerialPort {
public:
    explicit ScriptedPort(const OvString& path);
    ovU32 lineErrorsTake() override;
    int inputQueuedGet(ovU32& count) override;

    // Reported by every error query from the nth one on.
    std::atomic<ovU32> lineFlags{0};
    std::atomic<int> flaggedFromQuery{1};
    std::atomic<bool> inputHidden{false};

private:
    std::atomic<int> queries_{0};
};

inline OvChannelIoIntfPtr uartCreate() {
    return ovCreate<OvChannelIoIntf, OvChannelIoUart>();
}

inline OvChannelIoUart& uartOf(const OvChannelIoIntfPtr& channel) {
    return dynamic_cast<OvChannelIoUart&>(*channel.get());
}

// A new counted object of a test class and its one owning reference.
template <class T> struct Made {
    Made() : object(ovNew<T>()), ref(static_cast<OvBaseIntf*>(object), true, false) {}
    T* operator->() const { return object; }
    T* object;
    OvBaseIntfPtr ref;
};

// A channel object for a test: closed, defaults applied.
struct UartHolder {
    OvChannelIoIntfPtr channel = uartCreate();
    OvChannelIoUart& uart = uartOf(channel);
};

// Waits (5 s at most) until the device has at least count bytes queued for the channel: the
// kernel passes what the far end sent on a little later.
void arrivalWait(OvSerialPort& port, ovU32 count);

// A channel opened on a fresh pseudo-terminal, its typed monitor set after the opening.
class OpenUart : public ::testing::Test {
protected:
    void SetUp() override {
        uart.portSet(pty.pathGet());
        ASSERT_TRUE(uart.open());
        uart.monitorSet(monitor.ref);
    }
    void arrived(ovU32 count) { arrivalWait(*OvChannelIoUartTestAccess::portGet(uart), count); }

    Pty pty;
    Made<TypedMonitor> monitor;
    UartHolder holder;
    OvChannelIoUart& uart = holder.uart;
};

// A channel holding a scripted pseudo-terminal device without the opening's settle pause,
// its typed monitor set.
class ScriptedUart : public ::testing::Test {
protected:
    void SetUp() override {
        uart.portSet(pty.pathGet());
        uart.monitorSet(monitor.ref);
        OvChannelIoUartTestAccess::portAdopt(uart, port);
    }
    void arrived(ovU32 count) { arrivalWait(*port, count); }

    Pty pty;
    Made<TypedMonitor> monitor;
    UartHolder holder;
    OvChannelIoUart& uart = holder.uart;
    std::shared_ptr<ScriptedPort> port = std::make_shared<ScriptedPort>(pty.pathGet());
};

OvBinBuffer bufferOf(const Bytes& bytes);
Bytes bytesOf(const OvBinBuffer& buffer);
// 0, 1, 2, ... wrapping at 256.
Bytes patternBytes(std::size_t count);
// Milliseconds the call took.
template <class Call> long long elapsedMs(Call&& call);

} // namespace commtest

#include <chrono>

template <class Call> long long commtest::elapsedMs(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}
