// The device link against the instrument simulator, through the real serial channel and RPC
// master: every request's success, the result codes of an empty holder and an inactive
// master, answers of the wrong size, refusals and silence.

#include "app/devices/deviceLink.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/comm/OvRpcMaster.h"
#include "tools/simulator/WireWriter.h"
#include "tools/simulator/families/Px420Family.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using devicetest::Bytes;
using simulator::RpcAnswer;
using simulator::RpcCall;
using simulator::WireWriter;

constexpr auto success = deviceLinkResult::success;
constexpr auto failed = deviceLinkResult::failed;
constexpr auto noMaster = deviceLinkResult::noMaster;

struct requestCase {
    const char* name;
    std::function<deviceLinkResult(const OvRpcMasterIntfPtr&)> request;
    // The result of a master without an open channel.
    deviceLinkResult inactiveResult;
};

deviceLinkResult pingOf(const OvRpcMasterIntfPtr& link) {
    return deviceLink::ping(link);
}

const requestCase requests[] = {
    {"ping", pingOf, noMaster},
    {"bytesRead",
     [](const OvRpcMasterIntfPtr& link) {
         OvBinBuffer bytes;
         return deviceLink::bytesRead(link, 2052, bytes);
     },
     noMaster},
    {"identityRead",
     [](const OvRpcMasterIntfPtr& link) {
         deviceIdentity identity;
         return deviceLink::identityRead(link, identity);
     },
     noMaster},
    {"statusRead",
     [](const OvRpcMasterIntfPtr& link) {
         deviceStatus status{};
         return deviceLink::statusRead(link, status);
     },
     noMaster},
    {"dateTimeRead",
     [](const OvRpcMasterIntfPtr& link) {
         OvDateTime time(ovDT(0));
         return deviceLink::dateTimeRead(link, time);
     },
     noMaster},
    {"dateTimeWrite",
     [](const OvRpcMasterIntfPtr& link) { return deviceLink::dateTimeWrite(link, OvDateTime()); },
     noMaster},
    {"bootloaderQueue",
     [](const OvRpcMasterIntfPtr& link) { return deviceLink::bootloaderQueue(link); }, failed},
    {"bytesWrite",
     [](const OvRpcMasterIntfPtr& link) {
         return deviceLink::bytesWrite(link, 2058, OvBinBuffer(16));
     },
     noMaster},
    {"boolCall",
     [](const OvRpcMasterIntfPtr& link) {
         bool value = false;
         return deviceLink::boolCall(link, 2055, value);
     },
     noMaster},
    {"voidCall", [](const OvRpcMasterIntfPtr& link) { return deviceLink::voidCall(link, 3000); },
     noMaster},
    {"u16Write", [](const OvRpcMasterIntfPtr& link) { return deviceLink::u16Write(link, 2049, 2); },
     noMaster},
    {"u16Read",
     [](const OvRpcMasterIntfPtr& link) {
         ovU16 value = 0;
         return deviceLink::u16Read(link, 2054, value);
     },
     noMaster},
    {"pageRead",
     [](const OvRpcMasterIntfPtr& link) {
         OvBinBuffer bytes;
         return deviceLink::pageRead(link, 2056, 0, bytes);
     },
     failed},
};

class LinkWithoutDeviceTest : public ::testing::TestWithParam<requestCase> {
protected:
    static void SetUpTestSuite() { devicetest::classesRegister(); }
};

TEST_P(LinkWithoutDeviceTest, AnEmptyHolderGivesNoMaster) {
    EXPECT_EQ(GetParam().request(OvRpcMasterIntfPtr()), noMaster);
}

TEST_P(LinkWithoutDeviceTest, AMasterWithoutChannelIsInactive) {
    EXPECT_EQ(GetParam().request(OvRpcMaster::create()), GetParam().inactiveResult);
}

TEST_P(LinkWithoutDeviceTest, AMasterWithAClosedChannelIsInactive) {
    devicetest::SimulatedPort port;
    EXPECT_EQ(GetParam().request(port.master), GetParam().inactiveResult);
    // The closed channel was not opened on the way.
    EXPECT_TRUE(port.instrument.requestsGet().empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, LinkWithoutDeviceTest, ::testing::ValuesIn(requests),
                         [](const ::testing::TestParamInfo<requestCase>& info) {
                             return info.param.name;
                         });

// One open instrument for all tests; each test installs a fresh radon monitor on it.
class LinkTest : public ::testing::Test {
protected:
    static constexpr ovU32 answeredWithinMs = 5000;

    static void SetUpTestSuite() {
        port = std::make_unique<devicetest::SimulatedPort>();
        port->activate();
    }
    static void TearDownTestSuite() { port.reset(); }
    void SetUp() override {
        port->instrument.faultClear();
        // Every answer here is expected, however late a loaded machine makes it.
        port->master->packetTimeoutSet(answeredWithinMs);
        port->instrument.modeSet(simulator::SimulatorMode::normal);
        px420 = std::make_unique<simulator::Px420Family>(port->instrument);
    }

    static const OvRpcMasterIntfPtr& link() { return port->master; }
    static void answerSet(ovU16 rpcId, ovU16 signatureId, const Bytes& value) {
        port->instrument.procedureSet(
            rpcId, signatureId, [value](const RpcCall&) { return RpcAnswer::success(value); });
    }
    static void refusalSet(ovU16 rpcId, ovU16 signatureId) {
        port->instrument.procedureSet(rpcId, signatureId, [](const RpcCall&) {
            return RpcAnswer::failure(simulator::rpcStatus::notReady);
        });
    }

    static std::unique_ptr<devicetest::SimulatedPort> port;
    std::unique_ptr<simulator::Px420Family> px420;
};

std::unique_ptr<devicetest::SimulatedPort> LinkTest::port;

TEST_F(LinkTest, EveryRequestSucceedsOnAnAnsweringInstrument) {
    port->instrument.procedureSet(3000, 1, [](const RpcCall&) { return RpcAnswer::success(); });
    px420->stateChange([](simulator::Px420State& state) {
        state.records.assign(3, simulator::px420StoredRecordEncode({}));
        // The erase answers, and the page stays readable.
        state.eraseAccepted = false;
    });
    for (const requestCase& c : requests) {
        EXPECT_EQ(c.request(link()), success) << c.name;
        // The bootloader request switches the instrument.
        port->instrument.modeSet(simulator::SimulatorMode::normal);
    }
}

TEST_F(LinkTest, ReadsBringTheInstrumentsValues) {
    px420->stateChange([](simulator::Px420State& state) {
        state.status = simulator::px420StatusEncode(
            {.doubleWord = 0x01020304, .word = 0x0506, .powerFlags = 0x0C});
        state.measurementState = 3;
        state.clock = 700'000'123;
    });
    deviceIdentity identity;
    ASSERT_EQ(deviceLink::identityRead(link(), identity), success);
    EXPECT_EQ(identity.typeId, deviceIdentity::px420TypeId);
    EXPECT_EQ(identity.orderNumber, 1234u);
    deviceStatus status{};
    ASSERT_EQ(deviceLink::statusRead(link(), status), success);
    EXPECT_EQ(status, (deviceStatus{0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x0C}));
    ovU16 state = 0;
    ASSERT_EQ(deviceLink::u16Read(link(), 2048, state), success);
    EXPECT_EQ(state, 3);
    OvDateTime clock(ovDT(0));
    ASSERT_EQ(deviceLink::dateTimeRead(link(), clock), success);
    EXPECT_EQ(clock.valueGet(), 700'000'123);
    OvBinBuffer block;
    ASSERT_EQ(deviceLink::bytesRead(link(), 2052, block), success);
    EXPECT_EQ(block.length(), 48u);
}

TEST_F(LinkTest, WritesReachTheInstrument) {
    const Bytes settings = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_EQ(deviceLink::bytesWrite(link(), 2058, devicetest::bufferOf(settings)), success);
    EXPECT_EQ(px420->stateGet().settings, settings);
    ASSERT_EQ(deviceLink::u16Write(link(), 2049, 2), success);
    EXPECT_EQ(px420->stateGet().measurementState, 2);
    OvDateTime when(ovDT(0));
    when.yearSet(2024);
    ASSERT_EQ(deviceLink::dateTimeWrite(link(), when), success);
    EXPECT_EQ(px420->stateGet().clock, when.valueGet());
}

TEST_F(LinkTest, TheIdentityMustHaveExactlyTwentyBytes) {
    for (std::size_t length : {19u, 21u, 0u}) {
        px420->stateChange(
            [length](simulator::Px420State& state) { state.identity.resize(length, 9); });
        deviceIdentity identity;
        identity.typeId = 5;
        EXPECT_EQ(deviceLink::identityRead(link(), identity), failed) << length;
        EXPECT_EQ(identity, (deviceIdentity{.typeId = 5})) << length;
    }
}

TEST_F(LinkTest, TheStatusMustHaveExactlySevenBytes) {
    for (std::size_t length : {6u, 8u}) {
        px420->stateChange(
            [length](simulator::Px420State& state) { state.status.resize(length, 1); });
        deviceStatus status{9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(deviceLink::statusRead(link(), status), failed) << length;
        EXPECT_EQ(status, (deviceStatus{9, 9, 9, 9, 9, 9, 9}));
    }
}

TEST_F(LinkTest, ByteAnswersOfAnyLengthPassAsTheyCame) {
    answerSet(2052, 12, WireWriter().byteArray({}).bytes());
    OvBinBuffer bytes(3);
    EXPECT_EQ(deviceLink::bytesRead(link(), 2052, bytes), success);
    EXPECT_TRUE(bytes.empty());
    answerSet(2056, 18, WireWriter().byteArray({1, 2, 3}).bytes());
    EXPECT_EQ(deviceLink::pageRead(link(), 2056, 7, bytes), success);
    EXPECT_EQ(devicetest::bytesOf(bytes), (Bytes{1, 2, 3}));
}

TEST_F(LinkTest, AnyNonZeroBooleanIsTrue) {
    for (const auto& [answer, expected] :
         {std::pair{2, true}, std::pair{1, true}, std::pair{0, false}}) {
        answerSet(2055, 10, WireWriter().u8(static_cast<std::uint8_t>(answer)).bytes());
        bool value = !expected;
        ASSERT_EQ(deviceLink::boolCall(link(), 2055, value), success);
        EXPECT_EQ(value, expected) << answer;
    }
}

TEST_F(LinkTest, AClockTheInstrumentRefusesIsAFailedWrite) {
    answerSet(6, 17, WireWriter().u8(0).bytes());
    EXPECT_EQ(deviceLink::dateTimeWrite(link(), OvDateTime()), failed);
}

TEST_F(LinkTest, RefusedCallsFailAndLeaveTheOutputs) {
    refusalSet(2054, 3);
    refusalSet(2055, 10);
    refusalSet(2052, 12);
    refusalSet(2056, 18);
    refusalSet(7, 11);
    ovU16 count = 11;
    EXPECT_EQ(deviceLink::u16Read(link(), 2054, count), failed);
    EXPECT_EQ(count, 11);
    bool erased = true;
    EXPECT_EQ(deviceLink::boolCall(link(), 2055, erased), failed);
    EXPECT_TRUE(erased);
    OvBinBuffer bytes(2);
    EXPECT_EQ(deviceLink::bytesRead(link(), 2052, bytes), failed);
    EXPECT_EQ(deviceLink::pageRead(link(), 2056, 0, bytes), failed);
    EXPECT_EQ(bytes.length(), 2u);
    OvDateTime clock(ovDT(55));
    EXPECT_EQ(deviceLink::dateTimeRead(link(), clock), failed);
    EXPECT_EQ(clock.valueGet(), 55);
    EXPECT_EQ(deviceLink::u16Write(link(), 2049, 9), failed);
    EXPECT_EQ(deviceLink::bytesWrite(link(), 2058, OvBinBuffer(3)), failed);
    EXPECT_EQ(deviceLink::voidCall(link(), 4321), failed);
}

TEST_F(LinkTest, ASilentInstrumentFailsThePingAndTheCall) {
    port->silence(2);
    EXPECT_EQ(deviceLink::ping(link()), failed);
    deviceIdentity identity;
    EXPECT_EQ(deviceLink::identityRead(link(), identity), failed);
    EXPECT_EQ(deviceLink::ping(link()), success);
}

struct lastPageCase {
    std::uint32_t count;
    std::uint32_t lastPage;
};

class LastPageTest : public ::testing::TestWithParam<lastPageCase> {};

TEST_P(LastPageTest, IsThePageOfTheLastThirtyTwoByteRecord) {
    EXPECT_EQ(deviceLink::lastPageIndexGet(GetParam().count, 32), GetParam().lastPage);
}

INSTANTIATE_TEST_SUITE_P(Counts, LastPageTest,
                         ::testing::Values(lastPageCase{1, 0}, lastPageCase{15, 0},
                                           lastPageCase{16, 1}, lastPageCase{30, 1},
                                           lastPageCase{31, 2}, lastPageCase{45, 2},
                                           lastPageCase{46, 3}),
                         [](const auto& info) {
                             return "Records" + std::to_string(info.param.count);
                         });

} // namespace
