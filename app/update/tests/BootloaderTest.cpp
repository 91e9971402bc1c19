// The bootloader clients against the simulated instruments' bootloaders on a pseudo-terminal,
// through the real serial channel: each recognises its own family's bootloader at its
// family's rate, and nothing else.

#include "app/update/bootloaderPx420.h"
#include "app/update/bootloaderTelmoOne.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "framework/comm/OvChannelIoIntf.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "framework/reflection/OvVariant.h"
#include "tools/simulator/Frame.h"
#include "tools/simulator/RpcSignatures.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/WireWriter.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

class BootloaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ovCoreClassesRegister();
        ovCommClassesRegister();
    }

    // An instrument that hears only bytes sent at its line's rate, as a real UART.
    static simulator::SimulatorOptions rateChecked() {
        simulator::SimulatorOptions options;
        options.lineRateChecked = true;
        return options;
    }
    OvString portName() const { return OvString::fromUtf8(instrument.slavePath()); }
    void bootloaderMode() { instrument.modeSet(simulator::SimulatorMode::bootloader); }

    simulator::Simulator instrument{rateChecked()};
};

class TelmoOneBootloaderTest : public BootloaderTest {
protected:
    simulator::TelmoOneFamily telmoOne{instrument};
};

TEST_F(TelmoOneBootloaderTest, RecognisesItsBootloaderAndPingsIt) {
    bootloaderMode();
    bootloaderTelmoOne client(portName());
    EXPECT_TRUE(client.handshake());
    EXPECT_TRUE(client.ping());
    EXPECT_TRUE(client.ping());
}

TEST_F(TelmoOneBootloaderTest, ABootloaderOfAnotherTypeFailsTheHandshake) {
    telmoOne.stateChange(
        [](simulator::TelmoOneState& state) { state.bootloader.typeId = simulator::px420TypeId; });
    bootloaderMode();
    bootloaderTelmoOne client(portName());
    EXPECT_FALSE(client.handshake());
    EXPECT_TRUE(client.ping());
}

TEST_F(TelmoOneBootloaderTest, AnInstrumentInNormalOperationDoesNotAnswer) {
    bootloaderTelmoOne client(portName());
    EXPECT_FALSE(client.handshake());
    EXPECT_FALSE(client.ping());
}

TEST_F(TelmoOneBootloaderTest, ASilentBootloaderFailsBoth) {
    bootloaderMode();
    instrument.faultSet({.silentRequests = simulator::AnswerFaults::unlimited});
    bootloaderTelmoOne client(portName());
    EXPECT_FALSE(client.handshake());
    EXPECT_FALSE(client.ping());
}

class Px420BootloaderTest : public BootloaderTest {
protected:
    // The port open at the bootloader's rate, as the instrument's channel is while flashing.
    OvChannelIoIntfPtr lineOpened() const {
        const OvReflectedClassIntfPtr channel = OvChannelIoFactory::channelCreate(u"OvChannelIoUart");
        channel->propertySet(u"port", OvVariant(portName()));
        channel->call(u"rateSet", OvVariant(bootloaderPx420::rate));
        channel->call(u"open");
        return OvChannelIoIntfPtr(channel);
    }
    static void bytesSend(const OvChannelIoIntfPtr& line, const std::vector<std::uint8_t>& bytes) {
        const OvBinBuffer buffer(bytes.data(), static_cast<ovU32>(bytes.size()));
        ASSERT_EQ(line->bytesPut(buffer, lineWaitMs), buffer.length());
    }

    static constexpr ovU32 lineWaitMs = 10000;
    simulator::Px420Family px420{instrument};
};

TEST_F(Px420BootloaderTest, RecognisesItsBootloaderAtNineThousandSixHundredBaud) {
    bootloaderMode();
    bootloaderPx420 client(portName());
    EXPECT_TRUE(client.handshake());
    EXPECT_FALSE(client.ping());
}

TEST_F(Px420BootloaderTest, AnInstrumentInNormalOperationDoesNotAnswer) {
    bootloaderPx420 client(portName());
    EXPECT_FALSE(client.handshake());
}

// The instrument's answer to the device finder's identity request, as its firmware frames it.
std::vector<std::uint8_t> identityAnswer() {
    const std::uint16_t identityRpc = simulator::px420Rpc::identity;
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(identityRpc), static_cast<std::uint8_t>(identityRpc >> 8),
                                   0, 0};
    const std::vector<std::uint8_t> value =
        simulator::WireWriter().byteArray(simulator::identityEncode(simulator::identityOf(simulator::px420TypeId))).bytes();
    data.insert(data.end(), value.begin(), value.end());
    return simulator::frameEncode({.start = simulator::answerStart,
                                   .command = simulator::command::rpc | simulator::answerBit,
                                   .sequence = 1,
                                   .data = data});
}

// The instrument still answers the device finder's identity request, too late for the finder,
// when the enquiry goes out: the answer reaches the line as the enquiry arrives, after the
// client's reset and its quiet line, whatever the machine's pace. The simulator's bootloader
// mode plays it, as its personality answers the moment bytes arrive.
TEST_F(Px420BootloaderTest, ALateAnswerOfTheInstrumentInNormalOperationIsNoBlock) {
    instrument.bootloaderSet({.rate = simulator::px420BootloaderRate,
                              .answer = [](std::vector<std::uint8_t>& pending) {
                                  const bool enquired =
                                      std::find(pending.begin(), pending.end(), simulator::px420Enquiry) != pending.end();
                                  pending.clear();
                                  return enquired ? identityAnswer() : std::vector<std::uint8_t>{};
                              }});
    bootloaderMode();
    bootloaderPx420 client(portName());
    EXPECT_FALSE(client.handshake());
}

// Blocks of an earlier enquiry still coming in when the next one goes out, to a bootloader that
// no longer answers.
TEST_F(Px420BootloaderTest, BytesOfAnEarlierExchangeStillArrivingAreNoBlock) {
    const auto answered = std::make_shared<bool>(false);
    instrument.bootloaderSet(
        {.rate = simulator::px420BootloaderRate,
         .answer = [answered](std::vector<std::uint8_t>& pending) {
             pending.clear();
             std::vector<std::uint8_t> blocks;
             for (int block = 0; block < 16 && !*answered; ++block) {
                 const std::vector<std::uint8_t> one = simulator::px420InformationEncode({});
                 blocks.insert(blocks.end(), one.begin(), one.end());
             }
             *answered = true;
             return blocks;
         }});
    bootloaderMode();
    const OvChannelIoIntfPtr line = lineOpened();
    bytesSend(line, {simulator::px420Enquiry});
    ASSERT_EQ(line->bytesGet(1, lineWaitMs).length(), 1u) << "the earlier answer did not begin";
    bootloaderPx420 client{OvReflectedClassIntfPtr(line)};
    EXPECT_FALSE(client.handshake());
}

struct blockCase {
    const char* label;
    std::vector<std::uint8_t> answer;
    bool handshake;
};

std::vector<std::uint8_t> blockOf(const simulator::Px420BootloaderInformation& information) {
    return simulator::px420InformationEncode(information);
}

std::vector<std::uint8_t> shortOf(std::vector<std::uint8_t> block) {
    block.pop_back();
    return block;
}

std::vector<std::uint8_t> withMore(std::vector<std::uint8_t> block) {
    block.insert(block.end(), {0x7A, 0xFF, 0x20, 0x80});
    return block;
}

class Px420BlockTest : public Px420BootloaderTest, public ::testing::WithParamInterface<blockCase> {};

TEST_P(Px420BlockTest, OnlyAWholeBlockOfAFamilyAnswersTheHandshake) {
    px420.stateChange([](simulator::Px420State& state) { state.informationBlock = GetParam().answer; });
    bootloaderMode();
    bootloaderPx420 client(portName());
    EXPECT_EQ(client.handshake(), GetParam().handshake);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Px420BlockTest,
    ::testing::Values(
        blockCase{"Px420Block", blockOf({}), true},
        // Flashing tells it apart as the other family's.
        blockCase{"TelmoOnesTypeId", blockOf({.typeId = simulator::telmoOneTypeId}), true},
        // Flashing refuses it.
        blockCase{"KindNotFlashed", blockOf({.kind = 3}), true},
        blockCase{"EightJunkBytes", {0x3F, 0x0D, 0x0A, 0x3E, 0x20, 0x4F, 0x4B, 0x0D}, false},
        blockCase{"NoTypeId", blockOf({.typeId = 0}), false},
        blockCase{"ShortBlock", shortOf(blockOf({})), false},
        blockCase{"BlockWithinALongerAnswer", withMore(blockOf({})), false}),
    [](const ::testing::TestParamInfo<blockCase>& info) { return info.param.label; });

TEST_F(BootloaderTest, EachClientHearsOnlyItsOwnFamily) {
    simulator::Px420Family px420(instrument);
    bootloaderMode();
    bootloaderTelmoOne client(portName());
    EXPECT_FALSE(client.handshake());
    EXPECT_FALSE(client.ping());
}

struct unopenedCase {
    const char* name;
    std::function<std::unique_ptr<bootloader>(const OvString&)> make;
};

class UnopenedPortTest : public ::testing::TestWithParam<unopenedCase> {
protected:
    static void SetUpTestSuite() {
        ovCoreClassesRegister();
        ovCommClassesRegister();
    }
};

TEST_P(UnopenedPortTest, APortThatDoesNotOpenAnswersNothing) {
    const std::unique_ptr<bootloader> client = GetParam().make(u"/dev/telmolab-no-such-port");
    EXPECT_FALSE(client->handshake());
    EXPECT_FALSE(client->ping());
}

INSTANTIATE_TEST_SUITE_P(
    Clients, UnopenedPortTest,
    ::testing::Values(unopenedCase{"TelmoOne",
                                   [](const OvString& port) {
                                       return std::make_unique<bootloaderTelmoOne>(port);
                                   }},
                      unopenedCase{"Px420",
                                   [](const OvString& port) {
                                       return std::make_unique<bootloaderPx420>(port);
                                   }}),
    [](const ::testing::TestParamInfo<unopenedCase>& info) { return info.param.name; });

} // namespace
