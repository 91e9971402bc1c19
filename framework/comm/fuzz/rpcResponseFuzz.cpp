// libFuzzer target: arbitrary bytes as an instrument's answers to an RPC master. A channel
// object whose adapter reads the input stands for the line; the master makes a series of
// calls, each chosen by the next input byte, with a monitor that copies every frame. Flags in
// the first byte can mend the answers' header and data checksums, so that the layers behind
// the header checks are reached too. Outside CI: build with OV_FUZZ=ON (clang) and run
// rpcResponseFuzz.

#include "framework/comm/OvChannelAdapter.h"
#include "framework/comm/OvChannelIoIntf.h"
#include "framework/comm/OvProtocolFrame.h"
#include "framework/comm/OvProtocolMonitorIntf.h"
#include "framework/comm/OvRateCtlIntf.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/core/OvBaseImpl.h"
#include "framework/core/OvException.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint8_t mendHeaders = 0x01;
constexpr std::uint8_t mendData = 0x02;
// Reads deliver at most the next input byte's count of bytes.
constexpr std::uint8_t chunkedReads = 0x04;

// The fuzz input as the line: every read takes the next bytes.
struct InputLine {
    const std::uint8_t* next = nullptr;
    const std::uint8_t* end = nullptr;
    std::uint8_t flags = 0;
    ovU8 requestAddress = 0;
    ovU16 requestCommand = 0;

    std::size_t left() const { return static_cast<std::size_t>(end - next); }
    std::uint8_t take() { return left() > 0 ? *next++ : 0; }
};

InputLine& lineOf(channelAdapter* adapter) {
    return *static_cast<InputLine*>(adapter->owner);
}

// A header whose start, address, command and checksum fit the request; an error code stays.
void headerMend(const InputLine& line, ovU8* header) {
    header[0] = 0x7A;
    header[1] = line.requestAddress;
    if (frameWordGet(header + 2) < 0xFF00) {
        frameWordPut(header + 2, static_cast<ovU16>(line.requestCommand ^ 0x8000));
    }
    frameWordPut(header + 10, frameChecksum(header, 10));
}

ovU32 lineBytesGet(channelAdapter* adapter, ovU8* buffer, ovU32 count, ovU32) {
    InputLine& line = lineOf(adapter);
    std::size_t wanted = count;
    if ((line.flags & chunkedReads) != 0) {
        wanted = std::min<std::size_t>(wanted, line.take());
    }
    const std::size_t taken = std::min(wanted, line.left());
    std::copy_n(line.next, taken, buffer);
    line.next += taken;
    if (taken == 12 && count == 12 && (line.flags & mendHeaders) != 0) {
        headerMend(line, buffer);
    } else if (taken == count && count >= 2 && count != 12 && (line.flags & mendData) != 0) {
        frameWordPut(buffer + count - 2, frameChecksum(buffer, count - 2));
    }
    return static_cast<ovU32>(taken);
}

ovU32 lineBytesPut(channelAdapter* adapter, const ovU8* data, ovU32 count) {
    InputLine& line = lineOf(adapter);
    if (count >= 12 && data[0] == 0x7B) {
        line.requestAddress = data[1];
        line.requestCommand = frameWordGet(data + 2);
    }
    return count;
}

std::int32_t lineRateSupported(channelAdapter*, ovU32) {
    return 1;
}

std::int32_t lineRateSet(channelAdapter*, ovU32) {
    return 1;
}

// The channel object the master needs: always open, its adapter reading the input.
class InputChannel : public OvBaseImplRc<InputChannel, OvChannelIoIntf, OvRateCtlIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"InputChannel";
    OvString classNameGet() const override { return ovTypeName; }

    InputLine line;

    OvString idGet() const override { return ovTypeName; }
    OvBaseIntfPtr monitorGet() const override { return {}; }
    void monitorSet(const OvBaseIntfPtr&) override {}
    bool open() override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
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
    void channelAdapterGet(channelAdapter& adapter) override {
        channelAdapterInit(&adapter, &line);
        adapter.bytesGet = &lineBytesGet;
        adapter.bytesPut = &lineBytesPut;
        adapter.isRateSupported = &lineRateSupported;
        adapter.rateSet = &lineRateSet;
    }

    bool isRateSupported(ovU32) const override { return true; }
    OvVariant supportedRatesGet() const override {
        return OvVariant(OvVariant::VAR_VARIANT_COLLECTION);
    }
    ovU32 defaultRateGet() const override { return 9600; }
    ovU32 rateGet() const override { return 9600; }
    bool rateSet(ovU32) override { return true; }
};

// Reads every frame it is told of, to the last byte.
class FrameMonitor : public OvBaseImplRc<FrameMonitor, OvProtocolMonitorIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"FrameMonitor";
    OvString classNameGet() const override { return ovTypeName; }

    void protocolFrameSent(const OvString&, const OvBinBuffer& frame) override { touch(frame); }
    void protocolFrameSendingFailed(const OvString&, const OvString&) override {}
    void protocolFrameReceived(const OvString&, const OvBinBuffer& frame) override { touch(frame); }
    void protocolFrameReceptionFailed(const OvString&, const OvString&) override {}

    unsigned sum = 0;

private:
    void touch(const OvBinBuffer& frame) {
        for (ovU32 index = 0; index < frame.length(); ++index) {
            sum += frame.data()[index];
        }
    }
};

// One call of the master chosen by the selector byte.
void callMake(OvRpcMasterIntf& master, std::uint8_t selector) {
    ovU8 parameter[4] = {1, 2, 3, 4};
    const ovBA bytes{4, parameter};
    switch (selector % 12) {
    case 0:
        master.ovBA_Call(2052);
        break;
    case 1:
        master.ovU16_Call(11);
        break;
    case 2:
        master.ovBL_Call_ovDT(6, 12345);
        break;
    case 3:
        master.ovBA_Call_ovU16(2056, 7);
        break;
    case 4:
        master.ovU64_Call(3);
        break;
    case 5:
        master.ovF_Call_ovU8(5, 1);
        break;
    case 6:
        master.getImplementedRPCs();
        break;
    case 7:
        master.ovU16_Call_ovBA_ovBL(9, bytes, 1);
        break;
    case 8:
        master.ping();
        break;
    case 9:
        master.changeAddr(selector % 255);
        break;
    case 10:
        master.rateSet(19200, false);
        break;
    default:
        master.VOID_Call_ovU32_ovBA(12, 99, bytes);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    auto* channel = ovNew<InputChannel>();
    const OvChannelIoIntfPtr channelRef(channel, true, false);
    channel->line = InputLine{data + 1, data + size, data[0]};
    const OvRpcMasterIntfPtr master = OvRpcMaster::create();
    master->channelSet(channelRef);
    master->packetTimeoutSet(0);
    auto* monitor = ovNew<FrameMonitor>();
    master->monitorSet(OvBaseIntfPtr(monitor, true, false));
    for (int call = 0; call < 8 && channel->line.left() > 0; ++call) {
        try {
            callMake(*master.get(), channel->line.take());
        } catch (const OvException&) {
            // A failed call is an outcome like any other.
        }
    }
    return 0;
}
