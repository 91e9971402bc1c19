// The link commands: ping, change address, set rate, and the address scan.

#include "RpcTestSupport.h"

#include "framework/comm/OvProtocolLink.h"

#include <algorithm>

using namespace rpctest;

namespace {

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override { protocolContextInit(&ctx, &line.adapter); }

    bool called(const std::string& call) const {
        return std::find(line.calls.begin(), line.calls.end(), call) != line.calls.end();
    }

    FakeLine line;
    FakeDevice device{line};
    protocolContext ctx{};
};

} // namespace

TEST_F(LinkTest, PingCountsAnyAnswerFromTheAddressedDevice) {
    EXPECT_EQ(protoPing(&ctx), 1);
    EXPECT_EQ(line.requests.back().bytes, frameMake(0x7B, 255, 0, 1, {}));
    device.errorCode = 0xFF08;
    EXPECT_EQ(protoPing(&ctx), 1);
    EXPECT_EQ(ctx.lastError, 0xFF08);
    device.silent = true;
    EXPECT_EQ(protoPing(&ctx), 0);
    EXPECT_EQ(protoPing(nullptr), 0);
}

TEST_F(LinkTest, AddressChangeWaitsLongerForItsOneExchange) {
    ctx.packetTimeout = 40;
    EXPECT_EQ(protoAddrChange(&ctx, 7), 1);
    const Request& request = line.requests.back();
    EXPECT_EQ(request.address(), 255);
    EXPECT_EQ(request.command(), 1);
    EXPECT_EQ(request.data(), (Bytes{7, 0}));
    EXPECT_EQ(line.getTimeouts.front(), 355u);
    EXPECT_EQ(ctx.packetTimeout, 40u);
    EXPECT_EQ(ctx.deviceAddress, 255);
    EXPECT_EQ(device.address, 7);
}

TEST_F(LinkTest, AddressChangeRestoresTheTimeOutWhenAMonitorThrows) {
    protocolHooks hooks{};
    hooks.frameSent = [](protocolContext*) { throw 42; };
    hookTableSet(&ctx, &hooks);
    EXPECT_THROW(protoAddrChange(&ctx, 7), int);
    EXPECT_EQ(ctx.packetTimeout, 100u);
}

TEST_F(LinkTest, AddressChangeReportsTheDevicesRefusalThroughTheLastError) {
    device.errorCode = 0xFF07;
    EXPECT_EQ(protoAddrChange(&ctx, 9), 1);
    EXPECT_EQ(ctx.lastError, 0xFF07);
    device.silent = true;
    EXPECT_EQ(protoAddrChange(&ctx, 9), 0);

    protocolContext withoutAdapter{};
    EXPECT_EQ(protoAddrChange(&withoutAdapter, 9), 0);
    EXPECT_EQ(protoAddrChange(nullptr, 9), 0);
}

TEST_F(LinkTest, AnUnsupportedRateIsNeverSent) {
    EXPECT_EQ(protoRateSet(&ctx, 14400), 0);
    EXPECT_TRUE(line.requests.empty());
    EXPECT_EQ(line.rate, 9600u);
    protocolContext withoutAdapter{};
    EXPECT_EQ(protoRateSet(&withoutAdapter, 19200), 0);
    EXPECT_EQ(protoRateSet(nullptr, 19200), 0);
}

TEST_F(LinkTest, AConfirmedRateSwitchesTheLocalChannelAfterTheAcknowledgement) {
    EXPECT_EQ(protoRateSet(&ctx, 115200), 1);
    const Request& request = line.requests.back();
    EXPECT_EQ(request.command(), 3);
    EXPECT_EQ(request.data(), littleEndian32(115200));
    EXPECT_EQ(line.rate, 115200u);
    EXPECT_EQ(device.rate, 115200u);
    // The acknowledgement was read at the old rate, before the switch.
    const auto lastRead = std::find(line.calls.rbegin(), line.calls.rend(), "get");
    const auto rateSwitch = std::find(line.calls.rbegin(), line.calls.rend(), "rateSet");
    EXPECT_LT(rateSwitch, lastRead);
    // Both ends now meet at the new rate.
    EXPECT_EQ(protoPing(&ctx), 1);
}

TEST_F(LinkTest, AChannelThatSwitchesOnlyWhileClosedIsReopenedAtTheNewRate) {
    line.rateSwitchRefusedWhileOpen = true;
    EXPECT_EQ(protoRateSet(&ctx, 19200), 1);
    EXPECT_EQ(line.rate, 19200u);
    EXPECT_TRUE(line.open);
    EXPECT_EQ(std::vector<std::string>(line.calls.end() - 4, line.calls.end()),
              (std::vector<std::string>{"rateSet", "close", "rateSet", "open"}));
    EXPECT_EQ(protoPing(&ctx), 1);
}

TEST_F(LinkTest, AChannelThatCannotReopenKeepsTheNewRateForItsNextOpening) {
    line.rateSwitchRefusedWhileOpen = true;
    line.reopenFails = true;
    EXPECT_EQ(protoRateSet(&ctx, 19200), 0);
    EXPECT_EQ(line.rate, 19200u);
    EXPECT_FALSE(line.open);
}

TEST_F(LinkTest, ARefusedOrUnansweredRateLeavesTheLocalRate) {
    device.errorCode = 0xFF06;
    EXPECT_EQ(protoRateSet(&ctx, 19200), 0);
    EXPECT_EQ(ctx.lastError, 0xFF06);
    device.errorCode = 0;
    device.silent = true;
    EXPECT_EQ(protoRateSet(&ctx, 19200), 0);
    EXPECT_EQ(line.rate, 9600u);
    EXPECT_FALSE(called("rateSet"));
}

namespace {

// Instruments on one line: configured ones at their addresses, unconfigured ones at 255 that
// take the first address offered.
class SharedLine {
public:
    explicit SharedLine(FakeLine& line) {
        line.responder = [this](const Request& request) { return answer(request); };
    }

    std::set<ovU8> configured;
    int unconfigured = 0;

private:
    Bytes answer(const Request& request) {
        const ovU8 address = request.address();
        const auto reply = responseMake(address, request.command() ^ 0x8000, request.sequence());
        if (request.command() == 0 && configured.count(address) != 0) {
            return reply;
        }
        if (request.command() == 1 && address == 255 && unconfigured > 0) {
            --unconfigured;
            configured.insert(request.data().at(0));
            return reply;
        }
        return {};
    }
};

struct ScanLog {
    std::vector<ovU8> addresses;
    // The callback's answer for the nth instrument; 1 beyond the list.
    std::vector<int> answers;
};

int scanCallback(protocolContext*, ovU8 address, void* user) {
    auto* log = static_cast<ScanLog*>(user);
    const std::size_t index = log->addresses.size();
    log->addresses.push_back(address);
    return index < log->answers.size() ? log->answers[index] : 1;
}

} // namespace

TEST_F(LinkTest, TheScanEndsAtTheFirstAddressNobodyAnswers) {
    const struct {
        const char* name;
        std::set<ovU8> configured;
        int unconfigured;
        ovU8 first;
        ovU8 last;
        std::vector<int> answers;
        ovU8 found;
        std::vector<ovU8> called;
    } cases[] = {
        {"configured ones", {1, 2}, 0, 1, 5, {}, 2, {1, 2}},
        {"an unconfigured one takes the gap", {1}, 1, 1, 5, {}, 2, {1, 2}},
        {"two unconfigured ones", {}, 2, 10, 20, {}, 2, {10, 11}},
        {"stopped by the callback", {1, 2}, 0, 1, 5, {0}, 0, {1}},
        {"stopped at the second", {1, 2, 3}, 0, 1, 5, {1, 0}, 1, {1, 2}},
        {"an empty range", {1, 2}, 0, 3, 2, {}, 0, {}},
        {"nobody", {}, 0, 0, 9, {}, 0, {}},
    };
    for (const auto& c : cases) {
        FakeLine shared;
        SharedLine instruments(shared);
        instruments.configured = c.configured;
        instruments.unconfigured = c.unconfigured;
        protocolContext scanned{};
        protocolContextInit(&scanned, &shared.adapter);
        scanned.deviceAddress = 77;
        ScanLog log{{}, c.answers};
        EXPECT_EQ(addressRangeScan(&scanned, c.first, c.last, &scanCallback, &log), c.found)
            << c.name;
        EXPECT_EQ(log.addresses, c.called) << c.name;
        EXPECT_EQ(scanned.deviceAddress, 77) << c.name;
    }
}

TEST_F(LinkTest, AScanUpTo255CoversTheAssignableAddressesOnly) {
    SharedLine instruments(line);
    for (int address = 0; address <= 255; ++address) {
        instruments.configured.insert(static_cast<ovU8>(address));
    }
    ScanLog log;
    EXPECT_EQ(addressRangeScan(&ctx, 0, 255, &scanCallback, &log), 255);
    ASSERT_EQ(log.addresses.size(), 255u);
    EXPECT_EQ(log.addresses.back(), 254);
    EXPECT_EQ(addressRangeScan(nullptr, 0, 255, &scanCallback, &log), 0);
}

TEST_F(LinkTest, AnUnconfiguredInstrumentIsOfferedTheAddressAt255) {
    SharedLine instruments(line);
    instruments.unconfigured = 1;
    ScanLog log;
    EXPECT_EQ(addressRangeScan(&ctx, 4, 4, &scanCallback, &log), 1);
    ASSERT_EQ(line.requests.size(), 2u);
    EXPECT_EQ(line.requests[0].address(), 4);
    EXPECT_EQ(line.requests[0].command(), 0);
    EXPECT_EQ(line.requests[1].address(), 255);
    EXPECT_EQ(line.requests[1].command(), 1);
    EXPECT_EQ(line.requests[1].data(), (Bytes{4, 0}));
    EXPECT_EQ(instruments.configured, (std::set<ovU8>{4}));
}
