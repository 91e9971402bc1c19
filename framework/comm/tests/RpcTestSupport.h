#pragma once
// Test equipment of the protocol engine and the RPC master: frames built by the test's own
// hand, a scripted line behind a channel adapter, a device model that answers on it, a
// channel object around that line, breaker hooks and protocol monitors.

#include "framework/comm/OvBreakerIntf.h"
#include "framework/comm/OvChannelAdapter.h"
#include "framework/comm/OvChannelIoIntf.h"
#include "framework/comm/OvProtocolContext.h"
#include "framework/comm/OvProtocolMonitorIntf.h"
#include "framework/comm/OvRateCtlIntf.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/core/OvBaseImpl.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// Reaches the master's protocol context and channel adapter.
struct OvRpcMasterTestAccess {
    static protocolContext& contextOf(OvRpcMaster& master) { return master.context_; }
    static channelAdapter& adapterOf(OvRpcMaster& master) { return master.adapter_; }
};

namespace rpctest {

using Bytes = std::vector<ovU8>;

Bytes littleEndian16(ovU16 value);
Bytes littleEndian32(ovU32 value);
Bytes littleEndian64(std::uint64_t value);
Bytes joined(std::initializer_list<Bytes> parts);

// The RFC 1071 checksum, worked out independently of the engine.
ovU16 checksumOf(const Bytes& bytes);
// A whole frame: header with its checksum, then the data and their checksum (none for no
// data).
Bytes frameMake(ovU8 start, ovU8 address, ovU16 command, ovU16 sequence, const Bytes& data);
Bytes responseMake(ovU8 address, ovU16 command, ovU16 sequence, const Bytes& data = {});
// A response header alone, announcing lengthField.
Bytes responseHeaderMake(ovU8 address, ovU16 command, ovU16 sequence, ovU16 lengthField);
// RPC response data: the RPC id, the status, the value.
Bytes rpcReplyData(ovU16 rpcId, ovU16 status, const Bytes& value = {});

// A request frame as the fake line saw it.
struct Request {
    Bytes bytes;
    ovU8 address() const { return bytes[1]; }
    ovU16 command() const;
    ovU16 lengthField() const;
    ovU16 sequence() const;
    // The data without their checksum.
    Bytes data() const;
};

// A line behind a channel adapter whose every callback is filled and recorded. Once a whole
// request has been written, responder's answer is queued for the reads; reset drops what is
// queued. Reads take at most what is queued: fewer bytes than asked stand for silence.
class FakeLine {
public:
    FakeLine();
    FakeLine(const FakeLine&) = delete;
    FakeLine& operator=(const FakeLine&) = delete;

    // The adapter as the line fills it; copy it or use it in place.
    channelAdapter adapter{};
    // Answers a complete request; the default gives the queued replies in turn.
    std::function<Bytes(const Request& request)> responder;
    std::deque<Bytes> replies;
    std::deque<ovU8> incoming;

    std::vector<Request> requests;
    std::vector<ovU32> putCounts;
    std::vector<ovU32> getCounts;
    std::vector<ovU32> getTimeouts;
    std::vector<std::int32_t> resets;
    std::vector<std::int32_t> txEnds;
    std::vector<ovU32> estimateCounts;
    std::vector<std::string> calls;

    // What the line does.
    bool txBeginAnswer = true;
    // The most bytes one write accepts.
    ovU32 putLimit = UINT32_MAX;
    // The most bytes each next read delivers, one entry per read; unlimited once used up.
    std::deque<ovU32> readSizes;
    ovU32 errorFlags = 0;
    ovU32 estimateMs = 0;
    ovU32 rate = 9600;
    std::set<ovU32> supportedRates = {2400, 9600, 19200, 115200};
    // The switch of a running line is refused, as a channel that only switches while closed.
    bool rateSwitchRefusedWhileOpen = false;
    bool open = true;
    bool reopenFails = false;

    // Queued bytes taken by the reads from here on, as they would arrive.
    void queue(const Bytes& bytes);

private:
    void bytesWritten(const ovU8* data, ovU32 count);
    Bytes current_;

    friend struct FakeLineCallbacks;
};

// A breaker hook that answers from its nth question on (0: from the first; -1: never).
struct BreakerHook {
    BreakerHook();
    channelBreakerHook hook;
    int asked = 0;
    int breakFrom = -1;
};

// An instrument on a fake line: answers ping, address change, rate set and RPC calls at its
// address and rate, with the request's sequence number echoed and odd reply data filled
// with a 0 byte.
class FakeDevice {
public:
    struct Reply {
        ovU16 status = 0;
        Bytes value;
    };

    explicit FakeDevice(FakeLine& line);

    ovU8 address = 255;
    ovU32 rate = 9600;
    bool silent = false;
    // Answered in place of the command, when set.
    ovU16 errorCode = 0;
    // By RPC id; an unknown id gets status 1.
    std::map<ovU16, Reply> procedures;
    std::vector<Request> rpcRequests;
    // The line's rate at every ping, heard or not.
    std::vector<ovU32> pingRates;

    Bytes answer(const Request& request);

private:
    FakeLine& line_;
};

// A channel object around a fake line: open state, rate, breaker, resets and closes counted.
class FakeChannel : public OvBaseImplRc<FakeChannel, OvChannelIoIntf, OvRateCtlIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"FakeChannel";
    OvString classNameGet() const override { return ovTypeName; }

    FakeLine line;
    FakeDevice device{line};
    int opens = 0;
    int closes = 0;
    int channelResets = 0;
    int adapterFills = 0;
    // Every opening fails, or only the one of that number (counted from 1).
    bool openFails = false;
    int failingOpen = 0;
    std::vector<ovU32> rateSets;
    OvBaseIntfPtr breaker;

    OvString idGet() const override { return u"FakeChannel-test"; }
    OvBaseIntfPtr monitorGet() const override { return {}; }
    void monitorSet(const OvBaseIntfPtr&) override {}
    bool open() override;
    void close() override;
    bool isOpen() const override { return line.open; }
    OvBaseIntfPtr breakerGet() const override { return breaker; }
    void breakerSet(const OvBaseIntfPtr& source) override { breaker = source; }
    ovU32 bytesPut(const ovU8*, ovU32, ovU32) override { return 0; }
    ovU32 bytesGet(ovU8*, ovU32, ovU32) override { return 0; }
    ovU32 bytesPut(const OvBinBuffer&, ovU32) override { return 0; }
    OvBinBuffer bytesGet(ovU32, ovU32) override { return {}; }
    ovU32 txTimeEstimateGet(ovU32) const override { return 0; }
    void reset() override { ++channelResets; }
    std::int32_t errorGet() const override { return 0; }
    OvString errorStringGet() const override { return {}; }
    void channelAdapterGet(channelAdapter& adapter) override;

    bool isRateSupported(ovU32 rate) const override { return line.supportedRates.count(rate) != 0; }
    OvVariant supportedRatesGet() const override;
    ovU32 defaultRateGet() const override { return defaultRate; }
    ovU32 rateGet() const override { return line.rate; }
    bool rateSet(ovU32 rate) override;

    // The rates in the list order that supportedRatesGet gives.
    std::vector<ovU32> rateList = {2400,   4800,   9600,   14400,  19200,  38400, 57600,
                                   115200, 128000, 230400, 256000, 460800, 921600};
    ovU32 defaultRate = 9600;
};

// A channel without rate control.
class PlainChannel : public OvBaseImplRc<PlainChannel, OvChannelIoIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"PlainChannel";
    OvString classNameGet() const override { return ovTypeName; }

    FakeLine line;
    FakeDevice device{line};
    int closes = 0;

    OvString idGet() const override { return u"PlainChannel-test"; }
    OvBaseIntfPtr monitorGet() const override { return {}; }
    void monitorSet(const OvBaseIntfPtr&) override {}
    bool open() override { return line.open = true; }
    void close() override;
    bool isOpen() const override { return line.open; }
    OvBaseIntfPtr breakerGet() const override { return {}; }
    void breakerSet(const OvBaseIntfPtr&) override {}
    ovU32 bytesPut(const ovU8*, ovU32, ovU32) override { return 0; }
    ovU32 bytesGet(ovU8*, ovU32, ovU32) override { return 0; }
    ovU32 bytesPut(const OvBinBuffer&, ovU32) override { return 0; }
    OvBinBuffer bytesGet(ovU32, ovU32) override { return {}; }
    ovU32 txTimeEstimateGet(ovU32) const override { return 0; }
    void reset() override {}
    std::int32_t errorGet() const override { return 0; }
    OvString errorStringGet() const override { return {}; }
    void channelAdapterGet(channelAdapter& adapter) override;
};

// A counted object of a test class and its one owning reference, in its interface.
template <class T, class I = OvBaseIntf> struct Made {
    Made() : object(ovNew<T>()), ref(static_cast<I*>(object), true, false) {}
    T* operator->() const { return object; }
    T* object;
    OvIntfPtr<I> ref;
};

// What a protocol monitor was told, in order.
struct MonitorEntry {
    std::string event;
    OvString id;
    OvBinBuffer frame;
    OvString error;
};

class TypedProtocolMonitor : public OvBaseImplRc<TypedProtocolMonitor, OvProtocolMonitorIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"TypedProtocolMonitor";
    OvString classNameGet() const override { return ovTypeName; }

    void protocolFrameSent(const OvString& id, const OvBinBuffer& frame) override;
    void protocolFrameSendingFailed(const OvString& id, const OvString& error) override;
    void protocolFrameReceived(const OvString& id, const OvBinBuffer& frame) override;
    void protocolFrameReceptionFailed(const OvString& id, const OvString& error) override;

    std::vector<MonitorEntry> entries;
    // Runs inside each notification, for throws and calls back into the master.
    std::function<void(const std::string& event)> onEvent;

private:
    void record(MonitorEntry entry);
};

// A monitor reached by name.
class NamedProtocolMonitor : public OvReflectedRc<NamedProtocolMonitor> {
public:
    static constexpr const char16_t* ovTypeName = u"NamedProtocolMonitor";
    static const OvClassDescriptor& classInfoGetStatic();

    void sent(const OvString& id, const OvVariant& frame);
    void sendingFailed(const OvString& id, const OvVariant& error);
    void received(const OvString& id, const OvVariant& frame);
    void receptionFailed(const OvString& id, const OvVariant& error);

    std::vector<MonitorEntry> entries;
};

// Both faces: the typed one must win.
class DualProtocolMonitor : public OvReflectedRc<DualProtocolMonitor, OvProtocolMonitorIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"DualProtocolMonitor";
    static const OvClassDescriptor& classInfoGetStatic();

    void protocolFrameSent(const OvString&, const OvBinBuffer&) override {
        events.push_back("typed");
    }
    void protocolFrameSendingFailed(const OvString&, const OvString&) override {
        events.push_back("typed");
    }
    void protocolFrameReceived(const OvString&, const OvBinBuffer&) override {
        events.push_back("typed");
    }
    void protocolFrameReceptionFailed(const OvString&, const OvString&) override {
        events.push_back("typed");
    }
    void byName(const OvString&, const OvVariant&) { events.push_back("byName"); }

    std::vector<std::string> events;
};

// A reflected object without monitor methods.
class SilentReflected : public OvReflectedRc<SilentReflected> {
public:
    static constexpr const char16_t* ovTypeName = u"SilentReflected";
    static const OvClassDescriptor& classInfoGetStatic();
};

// An object without any face of use to a master.
class PlainObject : public OvBaseImplRc<PlainObject> {
public:
    static constexpr const char16_t* ovTypeName = u"PlainRpcTestObject";
    OvString classNameGet() const override { return ovTypeName; }
};

// A cancellation source of the channel, reached through OvBreakerIntf.
class FlagBreaker : public OvBaseImplRc<FlagBreaker, OvBreakerIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"RpcFlagBreaker";
    OvString classNameGet() const override { return ovTypeName; }
    bool isBreaking() override { return ++asked > breakAfter; }

    int asked = 0;
    // Questions answered "no" before every "yes".
    int breakAfter = 1000;
};

// A master on a fake channel, open, its device at address 255 answering at 9600.
struct MasterOnFakeChannel {
    MasterOnFakeChannel();
    OvRpcMasterIntfPtr master;
    Made<FakeChannel, OvChannelIoIntf> channel;
    FakeChannel& fake() const { return *channel.object; }
    OvRpcMaster& impl() const { return dynamic_cast<OvRpcMaster&>(*master.get()); }
};

Bytes bytesOf(const OvBinBuffer& buffer);
OvBinBuffer bufferOf(const Bytes& bytes);

} // namespace rpctest
