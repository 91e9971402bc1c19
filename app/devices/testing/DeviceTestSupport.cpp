#include "app/devices/testing/DeviceTestSupport.h"

#include "framework/comm/OvCommMain.h"
#include "framework/comm/OvProtocolContext.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "framework/events/OvEventDispatcher.h"
#include "platform/uicore/OvMainThread.h"
#include "tools/simulator/FrameReceiver.h"

#include <algorithm>

namespace devicetest {

void classesRegister() {
    static const bool registered = [] {
        ovCoreClassesRegister();
        ovCommClassesRegister();
        return true;
    }();
    (void)registered;
}

Bytes bytesOf(const OvBinBuffer& buffer) {
    return Bytes(buffer.data(), buffer.data() + buffer.length());
}

OvBinBuffer bufferOf(const Bytes& bytes) {
    return OvBinBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

std::size_t rpcRequestCount(const simulator::Simulator& instrument, std::uint16_t rpcId) {
    constexpr std::uint16_t rpcCommand = 0x20;
    std::size_t count = 0;
    for (const simulator::ReceivedFrame& request : instrument.requestsGet()) {
        if (request.header.command == rpcCommand && request.data.size() >= 2 &&
            (request.data[0] | request.data[1] << 8) == rpcId) {
            ++count;
        }
    }
    return count;
}

std::size_t pingCount(const simulator::Simulator& instrument) {
    const std::vector<simulator::ReceivedFrame> requests = instrument.requestsGet();
    return static_cast<std::size_t>(std::count_if(
        requests.begin(), requests.end(),
        [](const simulator::ReceivedFrame& request) { return request.header.command == 0; }));
}

simulator::SimulatorOptions fastLine() {
    simulator::SimulatorOptions options;
    options.rate = 921600;
    return options;
}

namespace {

// The program writes a request's header and its data apart; on a busy machine its thread can
// pause between the two for longer than an instrument's gap, which would cut the request short.
// A test may read the instrument's mode long after the program switched it to its bootloader, so
// the bootloader waits for a client as long as a test is patient.
simulator::SimulatorOptions patient(simulator::SimulatorOptions options) {
    options.dataGapMs = SimulatedPort::patientAnswerMs;
    options.bootloaderStayMs = static_cast<std::uint32_t>(patience.count());
    return options;
}

} // namespace

SimulatedPort::SimulatedPort(const simulator::SimulatorOptions& options)
    : instrument(patient(options)) {
    classesRegister();
    master = OvRpcMaster::create();
    channel = ovCreate<OvChannelIoIntf, OvChannelIoUart>();
    uart().portSet(portName());
    master->channelSet(channel);
    master->packetTimeoutSet(patientAnswerMs);
}

void SimulatedPort::activate() const {
    master->activate();
}

void SimulatedPort::programTimeout() const {
    master->packetTimeoutSet(protocolFrame::defaultPacketTimeoutMs);
}

void SimulatedPort::silence(std::uint32_t requests) {
    programTimeout();
    instrument.faultSet({.silentRequests = requests});
}

OvChannelIoUart& SimulatedPort::uart() const {
    return dynamic_cast<OvChannelIoUart&>(*channel.get());
}

OvString SimulatedPort::portName() const {
    return OvString::fromUtf8(instrument.slavePath());
}

void LineCase::apply(SimulatedPort& port) const {
    if (silent) {
        port.silence();
    }
}

const std::vector<LineCase>& lineCases() {
    static const std::vector<LineCase> cases{{"Silent", true}, {"Answering", false}};
    return cases;
}

std::string lineCaseName(const ::testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

// Touched on the simulator's thread only, but for the counts.
struct BootloaderListener::heard {
    simulator::FrameReceiver frames;
    // The pending bytes the personality kept last time, which have been counted already.
    std::size_t kept = 0;
    std::atomic<std::size_t> requests{0};
    std::atomic<std::size_t> answers{0};
};

BootloaderListener::BootloaderListener(simulator::Simulator& line, simulator::BootloaderPersonality own)
    : heard_(std::make_shared<heard>()) {
    line.bootloaderSet({.rate = own.rate, .answer = [listened = heard_, answer = std::move(own.answer)](
                                                        std::vector<std::uint8_t>& pending) {
                            // What the personality kept comes again before the new bytes.
                            const std::size_t fresh = std::min(listened->kept, pending.size());
                            listened->frames.bytesAdd(pending.data() + fresh, pending.size() - fresh);
                            while (listened->frames.frameTake()) {
                                ++listened->requests;
                            }
                            std::vector<std::uint8_t> given;
                            if (answer) {
                                given = answer(pending);
                            } else {
                                pending.clear();
                            }
                            listened->kept = pending.size();
                            listened->answers += given.empty() ? 0 : 1;
                            return given;
                        }});
}

std::size_t BootloaderListener::requestsHeard() const {
    return heard_->requests;
}

std::size_t BootloaderListener::answersGiven() const {
    return heard_->answers;
}

void TransferThreadMonitor::record() {
    ++transfers_;
    if (OvMainThread::isCurrent()) {
        ++onMainThread_;
    }
}

TransferThreadWatch::TransferThreadWatch(OvChannelIoUart& watched)
    : monitor(ovNew<TransferThreadMonitor>()),
      holder(static_cast<OvBaseIntf*>(monitor), true, false), uart(watched) {
    uart.monitorSet(holder);
}

TransferThreadWatch::~TransferThreadWatch() {
    uart.monitorSet(OvBaseIntfPtr());
}

EventLog::EventLog(const OvString& category) : OvEventSubscriber(category, 100) {}

void EventLog::notify(const OvEventIntfPtr& event) {
    const std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({event->idGet(), event->payloadGet()});
}

void EventLog::deliver() {
    while (OvEventDispatcher::eventProcess()) {
    }
}

bool EventLog::spinUntil(const std::function<bool()>& condition, uicoretest::milliseconds limit) {
    return uicoretest::spinUntil(
        [&] {
            deliver();
            return condition();
        },
        limit);
}

bool EventLog::waitFor(std::uint32_t id, uicoretest::milliseconds limit) {
    return spinUntil([&] { return countOf(id) > 0; }, limit);
}

std::vector<EventLog::Entry> EventLog::entries() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

std::vector<std::uint32_t> EventLog::ids() const {
    std::vector<std::uint32_t> found;
    for (const Entry& entry : entries()) {
        found.push_back(entry.id);
    }
    return found;
}

std::size_t EventLog::countOf(std::uint32_t id) const {
    const std::vector<Entry> all = entries();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [id](const Entry& entry) { return entry.id == id; }));
}

OvVariant EventLog::lastPayload(std::uint32_t id) const {
    const std::vector<Entry> all = entries();
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [id](const Entry& entry) { return entry.id == id; });
    return found == all.rend() ? OvVariant() : found->payload;
}

void EventLog::clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

} // namespace devicetest
