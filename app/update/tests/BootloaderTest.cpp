// The bootloader clients against the simulated instruments' bootloaders on a pseudo-terminal,
// through the real serial channel: each recognises its own family's bootloader at its
// family's rate, and nothing else.

#include "app/update/bootloaderPx420.h"
#include "app/update/bootloaderTelmoOne.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

TEST_F(Px420BootloaderTest, AShortInformationBlockFailsTheHandshake) {
    px420.stateChange([](simulator::Px420State& state) { state.informationBlock.resize(7); });
    bootloaderMode();
    bootloaderPx420 client(portName());
    EXPECT_FALSE(client.handshake());
}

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
