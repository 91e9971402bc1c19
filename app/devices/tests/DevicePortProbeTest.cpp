// The port probe against the simulated radon monitor on a pseudo-terminal: opening at 9600
// baud by calls by name on the channel, the identity read, and the port closed again on every
// road, the failing ones included.

#include "app/devices/device.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "tools/simulator/families/Px420Family.h"

#include <gtest/gtest.h>

namespace {

class PortProbeTest : public ::testing::Test {
protected:
    void SetUp() override { connect(port.portName()); }
    void connect(const OvString& portName) {
        probe.connectionSet(OvReflectedClassIntfPtr(port.channel), port.master, portName);
    }
    bool portOpen() const { return port.channel->isOpen(); }
    std::size_t identityRequests() const { return devicetest::rpcRequestCount(port.instrument, 1); }

    devicetest::SimulatedPort port;
    simulator::Px420Family px420{port.instrument};
    device probe;
};

TEST_F(PortProbeTest, ReadsTheIdentityAndClosesThePortEachTime) {
    for (int round = 1; round <= 2; ++round) {
        const deviceIdentity identity = probe.identify();
        EXPECT_EQ(identity.typeId, deviceIdentity::px420TypeId);
        EXPECT_EQ(identity.orderNumber, 1234u);
        EXPECT_EQ(identity.regionNumber, 643u);
        EXPECT_FALSE(portOpen());
        EXPECT_EQ(identityRequests(), static_cast<std::size_t>(round));
    }
    EXPECT_EQ(port.uart().baudGet(), 9600);
}

TEST_F(PortProbeTest, ASilentInstrumentGivesTheZeroRecord) {
    port.instrument.faultSet({.silentRequests = simulator::AnswerFaults::unlimited});
    EXPECT_EQ(probe.identify(), deviceIdentity());
    EXPECT_FALSE(portOpen());
}

TEST_F(PortProbeTest, AnIdentityOfTheWrongLengthGivesTheZeroRecord) {
    px420.stateChange([](simulator::Px420State& state) { state.identity.resize(21); });
    EXPECT_EQ(probe.identify(), deviceIdentity());
    EXPECT_FALSE(portOpen());
}

TEST_F(PortProbeTest, APortThatDoesNotOpenIsNotAsked) {
    connect(u"/dev/telmolab-no-such-port");
    EXPECT_EQ(probe.identify().typeId, 0u);
    EXPECT_FALSE(portOpen());
    EXPECT_TRUE(port.instrument.requestsGet().empty());
}

TEST_F(PortProbeTest, OpeningAnOpenPortReopensItAtNineThousandSixHundred) {
    port.uart().baudSet(115200);
    ASSERT_TRUE(port.channel->open());
    EXPECT_TRUE(probe.open());
    EXPECT_TRUE(portOpen());
    // The rate of an open port cannot change: the port was closed in between.
    EXPECT_EQ(port.uart().baudGet(), 9600);
    EXPECT_FALSE(probe.close());
    EXPECT_FALSE(probe.close());
}

TEST_F(PortProbeTest, WithoutAMasterTheIdentifyRaisesAndLeavesThePortClosed) {
    probe.connectionSet(OvReflectedClassIntfPtr(port.channel), OvRpcMasterIntfPtr(),
                        port.portName());
    EXPECT_FALSE(ovThrownMessage([&] { probe.identify(); }).empty());
    EXPECT_FALSE(portOpen());
}

TEST(BarePortProbeTest, AnswersEveryQuestionInTheNegative) {
    device bare;
    EXPECT_FALSE(bare.probe(u"PX420 (/dev/ttyUSB0)"));
    EXPECT_FALSE(bare.bootloaderProbe());
    EXPECT_FALSE(bare.bootloaderCheck());
    EXPECT_EQ(bare.captionGet(), u"NULL");
    EXPECT_EQ(bare.bootloaderCaptionGet(), u"NULL");
    EXPECT_EQ(bare.familyIdGet(), 0u);
}

struct nameCase {
    const char16_t* text;
    const char16_t* name;
    bool matches;
};

class NameMatchTest : public ::testing::TestWithParam<nameCase> {};

TEST_P(NameMatchTest, FindsTheNameAnywhereWithItsCase) {
    device bare;
    EXPECT_EQ(bare.nameMatches(GetParam().text, GetParam().name), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Texts, NameMatchTest,
                         ::testing::Values(nameCase{u"PX420 (/dev/ttyUSB0)", u"PX420", true},
                                           nameCase{u"Radon PX420 monitor", u"PX420", true},
                                           nameCase{u"USB device PX420", u"PX420", true},
                                           nameCase{u"px420 (/dev/ttyUSB0)", u"PX420", false},
                                           nameCase{u"TELMO ONE (/dev/ttyACM0)", u"PX420", false},
                                           nameCase{u"/dev/ttyUSB0", u"", true},
                                           nameCase{u"", u"", true},
                                           nameCase{u"", u"PX420", false}),
                         [](const auto& info) {
                             return ovTestName(info.param.text) + "_Seeks_" +
                                    ovTestName(info.param.name);
                         });

} // namespace
