// The engine and the master end to end: the instrument simulator on a pseudo-terminal, reached
// through the real UART channel. The simulator builds and checks its frames on its own, so a
// misreading of the frame layouts on either side fails here.

#include "RpcTestSupport.h"

#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvProtocolLink.h"
#include "framework/comm/OvRpcException.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include "tools/simulator/Simulator.h"
#include "tools/simulator/WireReader.h"
#include "tools/simulator/WireWriter.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

using rpctest::Bytes;

// A simulated instrument and an active master on a UART channel opened on its port.
struct SimulatedLink {
    explicit SimulatedLink(simulator::SimulatorOptions options = lineChecked())
        : instrument(options) {
        OvChannelIoUart& uart = dynamic_cast<OvChannelIoUart&>(*channel.get());
        uart.portSet(OvString::fromUtf8(instrument.slavePath()));
        master->channelSet(channel);
        master->activate();
    }

    static simulator::SimulatorOptions lineChecked() {
        simulator::SimulatorOptions options;
        options.lineRateChecked = true;
        return options;
    }
    OvChannelIoUart& uart() const { return dynamic_cast<OvChannelIoUart&>(*channel.get()); }
    protocolContext& context() const {
        return OvRpcMasterTestAccess::contextOf(dynamic_cast<OvRpcMaster&>(*master.get()));
    }

    simulator::Simulator instrument;
    OvChannelIoIntfPtr channel = ovCreate<OvChannelIoIntf, OvChannelIoUart>();
    OvRpcMasterIntfPtr master = OvRpcMaster::create();
};

// One instrument for the tests that leave its address and rate as they are; each test starts
// without faults.
class SimulatorLink : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shared = std::make_unique<SimulatedLink>(); }
    static void TearDownTestSuite() { shared.reset(); }
    void SetUp() override {
        instrument().faultClear();
        ASSERT_TRUE(master()->isActive());
    }

    static simulator::Simulator& instrument() { return shared->instrument; }
    static const OvRpcMasterIntfPtr& master() { return shared->master; }
    static void procedureAnswer(std::uint16_t rpcId, std::uint16_t signatureId,
                                const Bytes& value) {
        instrument().procedureSet(rpcId, signatureId, [value](const simulator::RpcCall&) {
            return simulator::RpcAnswer::success(value);
        });
    }
    // The code and the protocol error of the call's OvRpcException.
    static std::pair<std::uint32_t, std::int64_t> failureOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const OvRpcException& failure) {
            const OvVariant& payload = failure.payloadGet();
            return {failure.codeGet(), payload.itemGet(OvVariant(3)).asLong()};
        }
        ADD_FAILURE() << "no OvRpcException was thrown";
        return {0, 0};
    }

    // Bounded wait for the instrument to have written out one more answer than before.
    static bool answerSentAfter(std::size_t answersBefore) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (instrument().answersSentGet() <= answersBefore) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static std::unique_ptr<SimulatedLink> shared;
};

std::unique_ptr<SimulatedLink> SimulatorLink::shared;

Bytes blockOf(std::size_t length) {
    Bytes block(length);
    for (std::size_t index = 0; index < length; ++index) {
        block[index] = static_cast<ovU8>(index * 7 + 1);
    }
    return block;
}

} // namespace

TEST(SimulatorFrames, TheFirstPingOfANewMasterIsTheWorkedFrame) {
    SimulatedLink link;
    EXPECT_TRUE(link.master->ping());
    const auto requests = link.instrument.requestsGet();
    ASSERT_EQ(requests.size(), 1u);
    const simulator::FrameHeader& header = requests[0].header;
    EXPECT_EQ(header.start, 0x7B);
    EXPECT_EQ(header.address, 255);
    EXPECT_EQ(header.command, 0);
    EXPECT_EQ(header.length, 0);
    EXPECT_EQ(header.sequence, 1);
    EXPECT_EQ(requests[0].error, 0);
    // The answer carried sequence 1 too: the next request goes on from it.
    EXPECT_TRUE(link.master->ping());
    EXPECT_EQ(link.instrument.requestsGet().back().header.sequence, 2);
}

TEST_F(SimulatorLink, TypedCallsReachTheirProceduresAndBringTheirValuesBack) {
    const Bytes block = blockOf(48);
    procedureAnswer(2052, 12, simulator::WireWriter().byteArray(block).bytes());
    EXPECT_EQ(rpctest::bytesOf(master()->ovBA_Call(2052)), block);

    instrument().procedureSet(2056, 18, [](const simulator::RpcCall& call) {
        const std::uint16_t page = simulator::WireReader(call.parameters).u16();
        return simulator::RpcAnswer::success(
            simulator::WireWriter().byteArray(Bytes(page, 0x5A)).bytes());
    });
    EXPECT_EQ(master()->ovBA_Call_ovU16(2056, 3).length(), 3u);
    EXPECT_EQ(master()->ovBA_Call_ovU16(2056, 0).length(), 0u);

    procedureAnswer(7, 11, simulator::WireWriter().u64(0x0102030405060708).bytes());
    EXPECT_EQ(master()->deviceDateTimeGet(), 0x0102030405060708);
    procedureAnswer(6, 17, simulator::WireWriter().u8(1).bytes());
    EXPECT_TRUE(master()->deviceDateTimeSet(86400000));
    procedureAnswer(0x0900, 23, simulator::WireWriter().f32(21.5f).bytes());
    EXPECT_EQ(master()->ovF_Call_ovU8(0x0900, 2), 21.5f);
    procedureAnswer(0x0901, 8, simulator::WireWriter().u32(0xFFFFFFF6).bytes());
    EXPECT_EQ(master()->ovI32_Call(0x0901), -10);
    procedureAnswer(0x0902, 32, {});
    master()->VOID_Call_ovU8_ovU8_ovU16(0x0902, 1, 2, 3);
    procedureAnswer(0x0903, 25, simulator::WireWriter().u16(0x1234).bytes());
    Bytes argument = {9, 8, 7};
    EXPECT_EQ(master()->ovU16_Call_ovBA_ovBL(0x0903, ovBA{3, argument.data()}, 1), 0x1234);
}

TEST_F(SimulatorLink, TheLargestByteArraysFitBothWays) {
    instrument().procedureSet(0x0A00, 26, [](const simulator::RpcCall& call) {
        const Bytes received = simulator::WireReader(call.parameters).byteArray();
        return simulator::RpcAnswer::success(
            simulator::WireWriter().byteArray(Bytes(received.rbegin(), received.rend())).bytes());
    });
    Bytes sent = blockOf(490);
    const OvBinBuffer answer = master()->ovBA_Call_ovBA(0x0A00, ovBA{490, sent.data()});
    EXPECT_EQ(rpctest::bytesOf(answer), Bytes(sent.rbegin(), sent.rend()));
}

TEST_F(SimulatorLink, TheInstrumentsStatusesBecomeExceptions) {
    procedureAnswer(0x0B00, 3, simulator::WireWriter().u16(1).bytes());
    instrument().procedureSet(0x0B01, 15, [](const simulator::RpcCall&) {
        return simulator::RpcAnswer::failure(simulator::rpcStatus::parameterValue);
    });
    const struct {
        const char* name;
        std::function<void()> call;
        std::uint32_t status;
    } cases[] = {
        {"no such procedure", [] { master()->VOID_Call(0x0BFF); }, 1},
        {"another signature", [] { master()->ovU32_Call(0x0B00); }, 6},
        {"a parameter refused", [] { master()->VOID_Call_ovU16(0x0B01, 5); }, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.call), (std::pair<std::uint32_t, std::int64_t>{c.status, 0}))
            << c.name;
    }
    EXPECT_EQ(master()->ovU16_Call(0x0B00), 1);
}

TEST_F(SimulatorLink, EverySpoiltAnswerTakesItsFailureRoad) {
    procedureAnswer(0x0C00, 12, simulator::WireWriter().byteArray(blockOf(8)).bytes());
    const auto fault = [](auto change) {
        simulator::AnswerFaults faults;
        change(faults);
        return faults;
    };
    using Faults = simulator::AnswerFaults;
    // late: the next call waits until the late answer is on the line, as it would be after any
    // pause of the user's; whatever is left of the other answers is the master's to clear. The
    // delay is far beyond the master's wait, so that a busy machine cannot make it look timely.
    const struct {
        const char* name;
        Faults faults;
        std::uint32_t status;
        std::int64_t protocolError;
        bool late = false;
    } cases[] = {
        {"silence", fault([](Faults& f) { f.silentRequests = 1; }), 3, 0},
        {"too late", fault([](Faults& f) { f.delayMs = 1500; }), 3, 0, true},
        {"header checksum", fault([](Faults& f) { f.headerChecksumDamaged = true; }), 3, 0},
        {"start byte", fault([](Faults& f) { f.startByteWrong = true; }), 3, 0},
        {"address", fault([](Faults& f) { f.addressWrong = true; }), 3, 0},
        {"command not flipped", fault([](Faults& f) { f.commandUnflipped = true; }), 3, 0},
        {"partial header", fault([](Faults& f) { f.truncatedLength = 8; }), 3, 0},
        {"data checksum", fault([](Faults& f) { f.dataChecksumDamaged = true; }), 8, 0xFF02},
        {"not ready", fault([](Faults& f) { f.errorCode = 0xFF08; }), 8, 0xFF08},
        {"error with a length", fault([](Faults& f) {
             f.errorCode = 0xFF03;
             f.lengthField = 6;
         }),
         8, 0xFF03},
        {"over 500", fault([](Faults& f) { f.lengthField = 501; }), 8, 0xFF04},
        {"data cut short", fault([](Faults& f) { f.truncatedLength = 20; }), 8, 0xFF00},
        {"announced beyond the data", fault([](Faults& f) { f.lengthField = 20; }), 8, 0xFF00},
        {"odd length", fault([](Faults& f) { f.lengthField = 17; }), 8, 0xFF01},
    };
    for (const auto& c : cases) {
        instrument().faultSet(c.faults);
        const std::size_t answersBefore = instrument().answersSentGet();
        EXPECT_EQ(failureOf([] { master()->ovBA_Call(0x0C00); }),
                  (std::pair<std::uint32_t, std::int64_t>{c.status, c.protocolError}))
            << c.name;
        instrument().faultClear();
        if (c.late) {
            ASSERT_TRUE(answerSentAfter(answersBefore)) << c.name;
        }
        // The next call goes through: nothing of the spoilt answer is left in the way.
        EXPECT_EQ(master()->ovBA_Call(0x0C00).length(), 8u) << c.name;
    }
}

// A page-like answer that names its argument, long enough that the rest of a refused one is
// still on the line when the master gives up on it.
Bytes pageFor(std::uint16_t argument) {
    Bytes page(120);
    for (std::size_t index = 0; index < page.size(); ++index) {
        page[index] = static_cast<ovU8>(argument * 31 + index);
    }
    return page;
}

TEST_F(SimulatorLink, NoSpoiltOrLateAnswerIsEverTakenForALaterOne) {
    constexpr ovU32 patientWaitMs = 5000;
    instrument().procedureSet(0x0E00, 18, [](const simulator::RpcCall& call) {
        const std::uint16_t argument = simulator::WireReader(call.parameters).u16();
        return simulator::RpcAnswer::success(
            simulator::WireWriter().byteArray(pageFor(argument)).bytes());
    });
    using Faults = simulator::AnswerFaults;
    const struct {
        const char* name;
        Faults faults;
    } cases[] = {
        // The master waits 12 bytes' time plus 100 ms for the header; the answer comes so much
        // later that a busy machine cannot make it look timely.
        {"late beyond the time-out", {.delayMs = 1500, .spoiledAnswers = 1}},
        {"damaged header checksum", {.headerChecksumDamaged = true, .spoiledAnswers = 1}},
        {"wrong start byte", {.startByteWrong = true, .spoiledAnswers = 1}},
        {"wrong address", {.addressWrong = true, .spoiledAnswers = 1}},
        {"unflipped command", {.commandUnflipped = true, .spoiledAnswers = 1}},
        {"over-long length", {.lengthField = 501, .spoiledAnswers = 1}},
        {"noise before the answer",
         {.noiseBefore = {0x7A, 0xFF, 0x55, 0x00, 0x13}, .spoiledAnswers = 1}},
    };
    const ovU32 programWait = master()->packetTimeoutGet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        master()->packetTimeoutSet(programWait);
        instrument().faultSet(c.faults);
        const std::size_t answersBefore = instrument().answersSentGet();
        EXPECT_THROW(master()->ovBA_Call_ovU16(0x0E00, 100), OvRpcException);
        // The next call starts once the late answer is on the line, so that its drain takes it
        // whole. Still on its way, it could meet the purge that opens the next exchange: its
        // head purged and its rest read as a header, that call would fail, as this machine's
        // timers happen to run.
        if (c.faults.delayMs != 0) {
            ASSERT_TRUE(answerSentAfter(answersBefore));
        }
        // The good answers may come late on a busy machine: waiting for them longer only lets
        // the refused one's rest reach the master while it waits for the next.
        master()->packetTimeoutSet(patientWaitMs);
        for (std::uint16_t argument = 1; argument <= 10; ++argument) {
            try {
                EXPECT_EQ(rpctest::bytesOf(master()->ovBA_Call_ovU16(0x0E00, argument)),
                          pageFor(argument))
                    << argument;
            } catch (const OvRpcException& failure) {
                ADD_FAILURE() << "call " << argument
                              << " failed: " << OvString::toUtf8(failure.messageGet());
            }
        }
    }
    master()->packetTimeoutSet(programWait);
}

TEST_F(SimulatorLink, ALateAnswerWithinThePacketTimeOutIsTaken) {
    procedureAnswer(0x0D00, 2, {0x42});
    // A wide margin on both sides, so that a busy machine cannot push the answer past the wait.
    const ovU32 programWait = master()->packetTimeoutGet();
    master()->packetTimeoutSet(10000);
    simulator::AnswerFaults late;
    late.delayMs = 1000;
    instrument().faultSet(late);
    EXPECT_EQ(master()->ovU8_Call(0x0D00), 0x42);
    master()->packetTimeoutSet(programWait);
}

TEST_F(SimulatorLink, AnAnswerWithAnotherSequenceIsNotTakenButTheNextRequestGoesOnFromIt) {
    for (const std::uint16_t answered : {std::uint16_t{0x1234}, std::uint16_t{0xFFFF}}) {
        instrument().faultSet({.sequence = answered, .spoiledAnswers = 1});
        EXPECT_FALSE(master()->ping());
        EXPECT_TRUE(master()->ping());
        EXPECT_EQ(instrument().requestsGet().back().header.sequence,
                  static_cast<std::uint16_t>(answered + 1));
    }
}

TEST_F(SimulatorLink, ASilentInstrumentMakesPingFalse) {
    simulator::AnswerFaults faults;
    faults.silentRequests = 1;
    instrument().faultSet(faults);
    EXPECT_FALSE(master()->ping());
    EXPECT_TRUE(master()->ping());
    faults.errorCode = 0xFF08;
    faults.silentRequests = 0;
    instrument().faultSet(faults);
    EXPECT_TRUE(master()->ping());
}

TEST_F(SimulatorLink, TheImplementedProceduresAreListed) {
    procedureAnswer(0x0E00, 1, {});
    const OvVariant ids = master()->getImplementedRPCs();
    ASSERT_GE(ids.countGet(), 2);
    EXPECT_EQ(ids.itemGet(OvVariant(0)).asLong(), 0);
    bool listed = false;
    for (std::int32_t index = 0; index < ids.countGet(); ++index) {
        listed = listed || ids.itemGet(OvVariant(index)).asLong() == 0x0E00;
    }
    EXPECT_TRUE(listed);
}

TEST_F(SimulatorLink, AMonitorSeesTheFramesAsTheyCrossTheLine) {
    rpctest::Made<rpctest::TypedProtocolMonitor> monitor;
    master()->monitorSet(monitor.ref);
    procedureAnswer(0x0F00, 31, simulator::WireWriter().byteArray({1, 2, 3}).bytes());
    master()->ovBA_Call_ovU8(0x0F00, 9);
    master()->monitorSet(OvBaseIntfPtr());
    ASSERT_EQ(monitor->entries.size(), 2u);
    const Bytes sent = rpctest::bytesOf(monitor->entries[0].frame);
    EXPECT_EQ(Bytes(sent.begin() + 12, sent.end() - 2), (Bytes{0x00, 0x0F, 31, 0, 9, 0}));
    const Bytes received = rpctest::bytesOf(monitor->entries[1].frame);
    EXPECT_EQ(received[0], 0x7A);
    EXPECT_EQ(Bytes(received.begin() + 12, received.end() - 2),
              (Bytes{0x00, 0x0F, 0, 0, 3, 0, 0, 0, 1, 2, 3, 0}));
}

TEST(SimulatorLinkCommands, AnAddressChangeMovesTheInstrument) {
    SimulatedLink link;
    EXPECT_TRUE(link.master->changeAddr(7));
    EXPECT_EQ(link.instrument.addressGet(), 7);
    EXPECT_FALSE(link.master->ping());
    link.master->clientAddrSet(7);
    EXPECT_TRUE(link.master->ping());
    EXPECT_EQ(ovThrownMessage([&] { link.master->changeAddr(255); }),
              OvString(u"Value 'Slave address'=255 is out of [0, 254] range"));
    simulator::AnswerFaults refusal;
    refusal.errorCode = 0xFF07;
    link.instrument.faultSet(refusal);
    EXPECT_TRUE(link.master->changeAddr(9));
    EXPECT_EQ(link.context().lastError, 0xFF07);
}

TEST(SimulatorLinkCommands, AConfirmedRateMovesBothEnds) {
    SimulatedLink link;
    EXPECT_TRUE(link.master->rateSet(19200, true));
    EXPECT_EQ(link.instrument.rateGet(), 19200u);
    EXPECT_EQ(link.master->currentRateGet(), 19200u);
    EXPECT_TRUE(link.master->isActive());
    // The line is checked: only matching rates hear each other.
    EXPECT_TRUE(link.master->ping());
}

TEST(SimulatorLinkCommands, ARateTheInstrumentRefusesLeavesBothEnds) {
    simulator::SimulatorOptions options = SimulatedLink::lineChecked();
    options.supportedRates = {9600, 19200};
    SimulatedLink link(options);
    EXPECT_EQ(ovThrownMessage([&] { link.master->rateSet(57600, true); }),
              OvString(u"Set rate query failed"));
    EXPECT_EQ(link.context().lastError, 0xFF06);
    EXPECT_EQ(link.instrument.rateGet(), 9600u);
    EXPECT_EQ(link.master->currentRateGet(), 9600u);
    EXPECT_TRUE(link.master->ping());
}

TEST(SimulatorLinkCommands, TheRateSearchFindsAnInstrumentAtAnotherRate) {
    simulator::SimulatorOptions options = SimulatedLink::lineChecked();
    options.rate = 14400;
    SimulatedLink link(options);
    EXPECT_TRUE(link.master->pingEx());
    EXPECT_EQ(link.master->currentRateGet(), 14400u);
    EXPECT_TRUE(link.master->ping());
}

TEST(SimulatorLinkCommands, TheScanGivesAnUnconfiguredInstrumentTheFirstFreeAddress) {
    SimulatedLink link;
    struct Found {
        std::vector<ovU8> addresses;
    } found;
    const auto record = [](protocolContext*, ovU8 address, void* user) {
        static_cast<Found*>(user)->addresses.push_back(address);
        return 1;
    };
    protocolContext& ctx = link.context();
    EXPECT_EQ(addressRangeScan(&ctx, 1, 5, record, &found), 1);
    EXPECT_EQ(found.addresses, (std::vector<ovU8>{1}));
    EXPECT_EQ(link.instrument.addressGet(), 1);
    EXPECT_EQ(ctx.deviceAddress, 255);
}
