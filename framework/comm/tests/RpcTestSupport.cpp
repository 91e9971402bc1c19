#include "RpcTestSupport.h"

#include "framework/reflection/OvClassRegistration.h"

#include <algorithm>

namespace rpctest {

Bytes littleEndian16(ovU16 value) {
    return {static_cast<ovU8>(value), static_cast<ovU8>(value >> 8)};
}

Bytes littleEndian32(ovU32 value) {
    return joined({littleEndian16(static_cast<ovU16>(value)),
                   littleEndian16(static_cast<ovU16>(value >> 16))});
}

Bytes littleEndian64(std::uint64_t value) {
    return joined({littleEndian32(static_cast<ovU32>(value)),
                   littleEndian32(static_cast<ovU32>(value >> 32))});
}

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

ovU16 checksumOf(const Bytes& bytes) {
    ovU32 sum = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        sum += index % 2 == 0 ? bytes[index] : static_cast<ovU32>(bytes[index]) << 8;
    }
    while (sum >> 16 != 0) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<ovU16>(~sum);
}

namespace {

Bytes headerMake(ovU8 start, ovU8 address, ovU16 command, ovU16 sequence, ovU16 lengthField) {
    Bytes header = joined({{start, address},
                           littleEndian16(command),
                           littleEndian16(lengthField),
                           littleEndian16(sequence),
                           {0, 0}});
    return joined({header, littleEndian16(checksumOf(header))});
}

ovU16 wordAt(const Bytes& bytes, std::size_t offset) {
    return static_cast<ovU16>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

} // namespace

Bytes frameMake(ovU8 start, ovU8 address, ovU16 command, ovU16 sequence, const Bytes& data) {
    if (data.empty()) {
        return headerMake(start, address, command, sequence, 0);
    }
    const auto lengthField = static_cast<ovU16>(data.size() + 2);
    return joined({headerMake(start, address, command, sequence, lengthField), data,
                   littleEndian16(checksumOf(data))});
}

Bytes responseMake(ovU8 address, ovU16 command, ovU16 sequence, const Bytes& data) {
    return frameMake(0x7A, address, command, sequence, data);
}

Bytes responseHeaderMake(ovU8 address, ovU16 command, ovU16 sequence, ovU16 lengthField) {
    return headerMake(0x7A, address, command, sequence, lengthField);
}

Bytes rpcReplyData(ovU16 rpcId, ovU16 status, const Bytes& value) {
    return joined({littleEndian16(rpcId), littleEndian16(status), value});
}

ovU16 Request::command() const {
    return wordAt(bytes, 2);
}

ovU16 Request::lengthField() const {
    return wordAt(bytes, 4);
}

ovU16 Request::sequence() const {
    return wordAt(bytes, 6);
}

Bytes Request::data() const {
    if (lengthField() < 2) {
        return {};
    }
    return Bytes(bytes.begin() + 12, bytes.begin() + 12 + lengthField() - 2);
}

struct FakeLineCallbacks {
    static FakeLine& lineOf(channelAdapter* adapter) {
        return *static_cast<FakeLine*>(adapter->owner);
    }
    static std::int32_t lock(channelAdapter* adapter, ovU32) {
        lineOf(adapter).calls.push_back("lock");
        return 1;
    }
    static void unlock(channelAdapter* adapter) { lineOf(adapter).calls.push_back("unlock"); }
    static std::int32_t open(channelAdapter* adapter) {
        FakeLine& line = lineOf(adapter);
        line.calls.push_back("open");
        line.open = !line.reopenFails;
        return line.open ? 1 : 0;
    }
    static void close(channelAdapter* adapter) {
        FakeLine& line = lineOf(adapter);
        line.calls.push_back("close");
        line.open = false;
    }
    static std::int32_t isOpen(channelAdapter* adapter) { return lineOf(adapter).open ? 1 : 0; }
    static ovU32 bytesPut(channelAdapter* adapter, const ovU8* data, ovU32 count) {
        FakeLine& line = lineOf(adapter);
        line.calls.push_back("put");
        line.putCounts.push_back(count);
        const ovU32 accepted = std::min(count, line.putLimit);
        line.bytesWritten(data, accepted);
        return accepted;
    }
    static ovU32 bytesGet(channelAdapter* adapter, ovU8* buffer, ovU32 count, ovU32 timeoutMs) {
        FakeLine& line = lineOf(adapter);
        line.calls.push_back("get");
        line.getCounts.push_back(count);
        line.getTimeouts.push_back(timeoutMs);
        ovU32 limit = UINT32_MAX;
        if (!line.readSizes.empty()) {
            limit = line.readSizes.front();
            line.readSizes.pop_front();
        }
        const auto taken =
            static_cast<ovU32>(std::min<std::size_t>({count, limit, line.incoming.size()}));
        std::copy_n(line.incoming.begin(), taken, buffer);
        line.incoming.erase(line.incoming.begin(), line.incoming.begin() + taken);
        return taken;
    }
    static void reset(channelAdapter* adapter, std::int32_t afterFailure) {
        FakeLine& line = lineOf(adapter);
        line.calls.push_back("reset");
        line.resets.push_back(afterFailure);
        line.incoming.clear();
        line.current_.clear();
    }
    static std::int32_t txEmptyWait(channelAdapter*) { return 1; }
    static std::int32_t txBegin(channelAdapter* adapter) {
        FakeLine& line = lineOf(adapter);
        line.calls.push_back("txBegin");
        return line.txBeginAnswer ? 1 : 0;
    }
    static void txEnd(channelAdapter* adapter, std::int32_t sentOk) {
        FakeLine& line = lineOf(adapter);
        line.calls.push_back("txEnd");
        line.txEnds.push_back(sentOk);
    }
    static std::int32_t isRateSupported(channelAdapter* adapter, ovU32 rate) {
        return lineOf(adapter).supportedRates.count(rate) != 0 ? 1 : 0;
    }
    static ovU32 rateGet(channelAdapter* adapter) { return lineOf(adapter).rate; }
    static std::int32_t rateSet(channelAdapter* adapter, ovU32 rate) {
        FakeLine& line = lineOf(adapter);
        line.calls.push_back("rateSet");
        if (line.rateSwitchRefusedWhileOpen && line.open && rate != line.rate) {
            return 0;
        }
        line.rate = rate;
        return 1;
    }
    static ovU32 txTimeEstimateGet(channelAdapter* adapter, ovU32 count) {
        FakeLine& line = lineOf(adapter);
        line.estimateCounts.push_back(count);
        return line.estimateMs;
    }
    static ovU32 errorGet(channelAdapter* adapter) { return lineOf(adapter).errorFlags; }
};

FakeLine::FakeLine() {
    channelAdapterInit(&adapter, this);
    adapter.isFilled = 1;
    adapter.lock = &FakeLineCallbacks::lock;
    adapter.unlock = &FakeLineCallbacks::unlock;
    adapter.open = &FakeLineCallbacks::open;
    adapter.close = &FakeLineCallbacks::close;
    adapter.isOpen = &FakeLineCallbacks::isOpen;
    adapter.bytesPut = &FakeLineCallbacks::bytesPut;
    adapter.bytesGet = &FakeLineCallbacks::bytesGet;
    adapter.reset = &FakeLineCallbacks::reset;
    adapter.txEmptyWait = &FakeLineCallbacks::txEmptyWait;
    adapter.txBegin = &FakeLineCallbacks::txBegin;
    adapter.txEnd = &FakeLineCallbacks::txEnd;
    adapter.isRateSupported = &FakeLineCallbacks::isRateSupported;
    adapter.rateGet = &FakeLineCallbacks::rateGet;
    adapter.rateSet = &FakeLineCallbacks::rateSet;
    adapter.txTimeEstimateGet = &FakeLineCallbacks::txTimeEstimateGet;
    adapter.errorGet = &FakeLineCallbacks::errorGet;
    responder = [this](const Request&) {
        if (replies.empty()) {
            return Bytes();
        }
        Bytes reply = replies.front();
        replies.pop_front();
        return reply;
    };
}

void FakeLine::queue(const Bytes& bytes) {
    incoming.insert(incoming.end(), bytes.begin(), bytes.end());
}

void FakeLine::bytesWritten(const ovU8* data, ovU32 count) {
    current_.insert(current_.end(), data, data + count);
    if (current_.size() < 12) {
        return;
    }
    const std::size_t whole = 12 + wordAt(current_, 4);
    if (current_.size() < whole) {
        return;
    }
    const Request request{current_};
    current_.clear();
    requests.push_back(request);
    queue(responder(request));
}

namespace {

std::int32_t breakerAsk(channelBreakerHook* hook) {
    auto* breaker = reinterpret_cast<BreakerHook*>(hook);
    const int question = breaker->asked++;
    return breaker->breakFrom >= 0 && question >= breaker->breakFrom ? 1 : 0;
}

} // namespace

BreakerHook::BreakerHook() : hook{&breakerAsk} {}

FakeDevice::FakeDevice(FakeLine& line) : line_(line) {
    line_.responder = [this](const Request& request) { return answer(request); };
}

Bytes FakeDevice::answer(const Request& request) {
    if (request.command() == 0) {
        pingRates.push_back(line_.rate);
    }
    if (silent || line_.rate != rate || request.address() != address) {
        return {};
    }
    const ovU16 sequence = request.sequence();
    if (errorCode != 0) {
        return responseMake(address, errorCode, sequence);
    }
    const Bytes data = request.data();
    const auto answered = static_cast<ovU16>(request.command() ^ 0x8000);
    switch (request.command()) {
    case 1: {
        const Bytes reply = responseMake(address, answered, sequence);
        address = data.at(0);
        return reply;
    }
    case 3: {
        const ovU32 asked = data.at(0) | (data.at(1) << 8) | (data.at(2) << 16) |
                            (static_cast<ovU32>(data.at(3)) << 24);
        if (line_.supportedRates.count(asked) == 0) {
            return responseMake(address, 0xFF06, sequence);
        }
        rate = asked;
        return responseMake(address, answered, sequence);
    }
    case 0x20: {
        rpcRequests.push_back(request);
        const ovU16 rpcId = wordAt(data, 0);
        const auto found = procedures.find(rpcId);
        const Reply reply = found == procedures.end() ? Reply{1, {}} : found->second;
        Bytes replyData = rpcReplyData(rpcId, reply.status, reply.value);
        // The data of a frame are whole words.
        if (replyData.size() % 2 != 0) {
            replyData.push_back(0);
        }
        return responseMake(address, answered, sequence, replyData);
    }
    default:
        return responseMake(address, answered, sequence);
    }
}

bool FakeChannel::open() {
    ++opens;
    if (!openFails && opens != failingOpen) {
        line.open = true;
    }
    return line.open;
}

void FakeChannel::close() {
    ++closes;
    line.open = false;
}

void FakeChannel::channelAdapterGet(channelAdapter& adapter) {
    ++adapterFills;
    adapter = line.adapter;
}

OvVariant FakeChannel::supportedRatesGet() const {
    OvVariant rates(OvVariant::VAR_VARIANT_COLLECTION);
    for (const ovU32 rate : rateList) {
        rates.itemAdd(OvVariant(static_cast<std::int32_t>(rate)));
    }
    return rates;
}

bool FakeChannel::rateSet(ovU32 rate) {
    rateSets.push_back(rate);
    const bool wasOpen = line.open;
    close();
    line.rate = rate;
    return !wasOpen || open();
}

void PlainChannel::close() {
    ++closes;
    line.open = false;
}

void PlainChannel::channelAdapterGet(channelAdapter& adapter) {
    adapter = line.adapter;
}

void TypedProtocolMonitor::record(MonitorEntry entry) {
    const std::string event = entry.event;
    entries.push_back(std::move(entry));
    if (onEvent) {
        onEvent(event);
    }
}

void TypedProtocolMonitor::protocolFrameSent(const OvString& id, const OvBinBuffer& frame) {
    record({"sent", id, frame, {}});
}

void TypedProtocolMonitor::protocolFrameSendingFailed(const OvString& id, const OvString& error) {
    record({"sendingFailed", id, {}, error});
}

void TypedProtocolMonitor::protocolFrameReceived(const OvString& id, const OvBinBuffer& frame) {
    record({"received", id, frame, {}});
}

void TypedProtocolMonitor::protocolFrameReceptionFailed(const OvString& id, const OvString& error) {
    record({"receptionFailed", id, {}, error});
}

void NamedProtocolMonitor::sent(const OvString& id, const OvVariant& frame) {
    entries.push_back({"sent", id, frame.asBinBuffer(), {}});
}

void NamedProtocolMonitor::sendingFailed(const OvString& id, const OvVariant& error) {
    entries.push_back({"sendingFailed", id, {}, error.asString()});
}

void NamedProtocolMonitor::received(const OvString& id, const OvVariant& frame) {
    entries.push_back({"received", id, frame.asBinBuffer(), {}});
}

void NamedProtocolMonitor::receptionFailed(const OvString& id, const OvVariant& error) {
    entries.push_back({"receptionFailed", id, {}, error.asString()});
}

const OvClassDescriptor& NamedProtocolMonitor::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<123>(u"protocolFrameSent", &NamedProtocolMonitor::sent);
            r.method<123>(u"protocolFrameSendingFailed", &NamedProtocolMonitor::sendingFailed);
            r.method<123>(u"protocolFrameReceived", &NamedProtocolMonitor::received);
            r.method<123>(u"protocolFrameReceptionFailed", &NamedProtocolMonitor::receptionFailed);
        });
    return registration.classGet();
}

const OvClassDescriptor& DualProtocolMonitor::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            for (const char16_t* name :
                 {u"protocolFrameSent", u"protocolFrameSendingFailed", u"protocolFrameReceived",
                  u"protocolFrameReceptionFailed"}) {
                r.method<123>(name, &DualProtocolMonitor::byName);
            }
        });
    return registration.classGet();
}

const OvClassDescriptor& SilentReflected::classInfoGetStatic() {
    static const OvClassRegistration registration(ovTypeName, OvString(), nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  [](OvClassRegistration&) {});
    return registration.classGet();
}

MasterOnFakeChannel::MasterOnFakeChannel() : master(OvRpcMaster::create()) {
    master->channelSet(channel.ref);
}

Bytes bytesOf(const OvBinBuffer& buffer) {
    return Bytes(buffer.data(), buffer.data() + buffer.length());
}

OvBinBuffer bufferOf(const Bytes& bytes) {
    return OvBinBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

} // namespace rpctest
