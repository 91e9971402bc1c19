#include "CommTestSupport.h"

#include "framework/reflection/OvClassRegistration.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace commtest {

Pty::Pty() {
    int slave = -1;
    char name[128] = {};
    if (openpty(&master_, &slave, name, nullptr, nullptr) != 0) {
        throw std::runtime_error("openpty failed");
    }
    // The channel opens its own end by path.
    ::close(slave);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    path_ = OvString::fromUtf8(name);
}

Pty::~Pty() {
    hangUp();
}

void Pty::send(const Bytes& bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else {
            pollfd wanted{master_, POLLOUT, 0};
            poll(&wanted, 1, 10);
        }
    }
}

Bytes Pty::receive(std::size_t count, int timeoutMs) const {
    Bytes received;
    while (received.size() < count) {
        pollfd wanted{master_, POLLIN, 0};
        if (poll(&wanted, 1, timeoutMs) <= 0 || (wanted.revents & POLLIN) == 0) {
            break;
        }
        ovU8 chunk[4096];
        const ssize_t got = ::read(master_, chunk, std::min(sizeof chunk, count - received.size()));
        if (got <= 0) {
            break;
        }
        received.insert(received.end(), chunk, chunk + got);
    }
    return received;
}

void Pty::hangUp() {
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
}

void MonitorLog::add(MonitorEntry entry) {
    const std::lock_guard<std::mutex> guard(lock_);
    entries_.push_back(std::move(entry));
}

std::vector<MonitorEntry> MonitorLog::entriesGet() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return entries_;
}

std::vector<std::string> MonitorLog::eventsGet() const {
    std::vector<std::string> events;
    for (const MonitorEntry& entry : entriesGet()) {
        events.push_back(entry.event);
    }
    return events;
}

Bytes MonitorLog::bytesGet(const std::string& event) const {
    Bytes bytes;
    for (const MonitorEntry& entry : entriesGet()) {
        if (entry.event == event) {
            bytes.insert(bytes.end(), entry.bytes.data(),
                         entry.bytes.data() + entry.bytes.length());
        }
    }
    return bytes;
}

std::vector<std::uint32_t> MonitorLog::chunksGet(const std::string& event) const {
    std::vector<std::uint32_t> chunks;
    for (const MonitorEntry& entry : entriesGet()) {
        if (entry.event == event) {
            chunks.push_back(entry.bytes.length());
        }
    }
    return chunks;
}

void MonitorLog::clear() {
    const std::lock_guard<std::mutex> guard(lock_);
    entries_.clear();
}

void TypedMonitor::record(MonitorEntry entry) {
    const std::string event = entry.event;
    log.add(std::move(entry));
    if (onEvent) {
        onEvent(event);
    }
}

void TypedMonitor::channelOpened(const OvString& id) {
    record({"opened", id, {}, {}});
}

void TypedMonitor::channelClosed(const OvString& id) {
    record({"closed", id, {}, {}});
}

void TypedMonitor::channelBytesReceived(const OvString& id, const OvBinBuffer& bytes) {
    record({"received", id, bytes, {}});
}

void TypedMonitor::channelBytesSent(const OvString& id, const OvBinBuffer& bytes) {
    record({"sent", id, bytes, {}});
}

void TypedMonitor::channelError(const OvString& id, const OvString& text) {
    record({"error", id, {}, text});
}

template <bool withBytesSent>
const OvClassDescriptor& NamedMonitorImpl<withBytesSent>::classInfoGetStatic() {
    using M = NamedMonitorImpl<withBytesSent>;
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<6>(u"channelOpened", &M::opened);
            r.method<6>(u"channelClosed", &M::closed);
            if (withBytesSent) {
                r.method<123>(u"channelBytesSent", &M::bytesSent);
            }
            r.method<123>(u"channelBytesReceived", &M::bytesReceived);
            r.method<123>(u"channelError", &M::error);
        });
    return registration.classGet();
}

template class NamedMonitorImpl<true>;
template class NamedMonitorImpl<false>;

const OvClassDescriptor& DualMonitor::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<6>(u"channelOpened", &DualMonitor::byName);
            r.method<6>(u"channelClosed", &DualMonitor::byName);
        });
    return registration.classGet();
}

const OvClassDescriptor& NamedBreaker::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) { r.method<27>(u"isBreaking", &NamedBreaker::isBreaking); });
    return registration.classGet();
}

OvVariant NamedBreaker::isBreaking() {
    const std::lock_guard<std::mutex> guard(lock_);
    return answer_;
}

void NamedBreaker::answerSet(const OvVariant& answer) {
    const std::lock_guard<std::mutex> guard(lock_);
    answer_ = answer;
}

namespace {

int deviceOpen(const OvString& path) {
    return ::open(OvString::toUtf8(path).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

ScriptedPort::ScriptedPort(const OvString& path) : OvSerialPort(deviceOpen(path), path) {
    configure(LineSettings{9600, 8, 0, 0});
}

ovU32 ScriptedPort::lineErrorsTake() {
    return ++queries_ >= flaggedFromQuery ? lineFlags.load() : 0;
}

int ScriptedPort::inputQueuedGet(ovU32& count) {
    const int error = OvSerialPort::inputQueuedGet(count);
    if (inputHidden) {
        count = 0;
    }
    return error;
}

void arrivalWait(OvSerialPort& port, ovU32 count) {
    for (int waited = 0; waited < 5000; ++waited) {
        ovU32 queued = 0;
        // The device's own answer, whatever a scripted port reports.
        if (port.OvSerialPort::inputQueuedGet(queued) != 0 || queued >= count) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

OvBinBuffer bufferOf(const Bytes& bytes) {
    return OvBinBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

Bytes bytesOf(const OvBinBuffer& buffer) {
    return Bytes(buffer.data(), buffer.data() + buffer.length());
}

Bytes patternBytes(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<ovU8>(i);
    }
    return bytes;
}

} // namespace commtest
