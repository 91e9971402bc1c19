// The simulator on its pseudo-terminal, driven from the program's end with raw bytes: the worked
// frames, RPC calls, the link commands and the settings they change, every fault knob, the line
// rate, and the bootloader mode.

#include "tools/simulator/Simulator.h"

#include "tools/simulator/WireReader.h"
#include "tools/simulator/WireWriter.h"

#include "NormalModeAwait.h"
#include "SlaveLine.h"
#include "TestFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

// A switch that follows an answer happens on the simulator's thread after the answer's last
// byte: read until the value arrives or a second has passed.
template <class Read, class Value> Value settled(Read read, Value expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    Value value = read();
    while (value != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        value = read();
    }
    return value;
}

using namespace simulator;
using std::chrono::milliseconds;
using test::answerOf;
using test::answerWaitMs;
using test::Bytes;
using test::requestOf;
using test::rpcDataOf;
using test::SlaveLine;
using Clock = std::chrono::steady_clock;

constexpr std::size_t headerBytes = 12;
// How long an unanswered request is waited for.
constexpr int quietMs = 150;
// How long bytes beyond the expected answer are waited for.
constexpr int strayMs = 10;

SimulatorOptions unpaced() {
    SimulatorOptions options;
    options.paced = false;
    return options;
}

class SimulatorTest : public testing::Test {
protected:
    explicit SimulatorTest(SimulatorOptions options = unpaced())
        : simulator(std::move(options)), line(simulator.slavePath()) {}

    // Sends a request and checks that exactly the expected answer comes back.
    void expectAnswer(const Bytes& request, const Bytes& answer) {
        line.write(request);
        Bytes got = line.read(answer.size(), answerWaitMs);
        const Bytes stray = line.readAll(answer.empty() ? quietMs : strayMs);
        got.insert(got.end(), stray.begin(), stray.end());
        EXPECT_EQ(got, answer);
    }

    Simulator simulator;
    SlaveLine line;
};

TEST_F(SimulatorTest, WorkedPingFrames) {
    expectAnswer({0x7B, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x83, 0x00},
                 {0x7A, 0xFF, 0x00, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x83, 0x80});
}

TEST_F(SimulatorTest, RpcCallsReachTheirProcedures) {
    simulator.procedureSet(0x080B, 19, [](const RpcCall& call) {
        return RpcAnswer::success(WireWriter().u8(WireReader(call.parameters).u8() + 1).bytes());
    });
    simulator.procedureSet(2052, 12, [](const RpcCall&) {
        return RpcAnswer::success(WireWriter().byteArray(Bytes(48, 0x11)).bytes());
    });
    struct Case {
        const char* name;
        Bytes requestData;
        Bytes answerData;
    } cases[] = {
        {"u8 parameter with its fill byte, u8 value with a fill byte",
         {0x0B, 0x08, 0x13, 0x00, 0x05, 0x00},
         {0x0B, 0x08, 0, 0, 0x06, 0}},
        {"48-byte block", rpcDataOf(2052, 12),
         [] {
             Bytes data{0x04, 0x08, 0, 0, 48, 0, 0, 0};
             data.resize(data.size() + 48, 0x11);
             return data;
         }()},
        {"unknown id", rpcDataOf(3000, 1), {0xB8, 0x0B, 1, 0}},
        {"implemented list",
         rpcDataOf(0, 12),
         {0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0x04, 0x08, 0x0B, 0x08}},
    };
    std::uint16_t sequence = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectAnswer(requestOf(255, 0x20, sequence, c.requestData),
                     answerOf(255, 0x8020, sequence, c.answerData));
        ++sequence;
    }
}

// Line-control bytes (new line, carriage return, interrupt, flow control, end of file, erase)
// cross the line untouched in both directions.
TEST_F(SimulatorTest, BytesPassTheLineUnchanged) {
    const Bytes controls = {0x0A, 0x0D, 0x03, 0x11, 0x13, 0x04, 0x7F, 0x1A, 0x15, 0x00, 0xFF};
    simulator.procedureSet(0x0D0A, 26, [](const RpcCall& call) {
        return RpcAnswer::success(
            WireWriter().byteArray(WireReader(call.parameters).byteArray()).bytes());
    });
    const Bytes parameters = WireWriter().byteArray(controls).u8(0).bytes();
    Bytes answer{0x0A, 0x0D, 0, 0};
    answer.insert(answer.end(), parameters.begin(), parameters.end());
    expectAnswer(requestOf(255, 0x20, 0x0D0A, rpcDataOf(0x0D0A, 26, parameters)),
                 answerOf(255, 0x8020, 0x0D0A, answer));
}

TEST_F(SimulatorTest, ProtocolErrorsForUnusableRequests) {
    Bytes tooLong = requestOf(255, 0x20, 5, Bytes(500, 0));
    Bytes damaged = requestOf(255, 0x20, 6, {1, 2, 3, 4});
    damaged[12] ^= 0x01;
    struct Case {
        const char* name;
        Bytes request;
        Bytes answer;
    } cases[] = {
        {"unknown command", requestOf(255, 0x42, 1), answerOf(255, 0xFF03, 1)},
        {"ping with data", requestOf(255, 0, 2, {0, 0}), answerOf(255, 0xFF05, 2)},
        {"RPC without room for its ids", requestOf(255, 0x20, 3, {1, 0}), answerOf(255, 0xFF05, 3)},
        {"rate not supported", requestOf(255, 3, 4, {0x10, 0x27, 0, 0}), answerOf(255, 0xFF06, 4)},
        {"length over 500", tooLong, answerOf(255, 0xFF04, 5)},
        {"data checksum wrong", damaged, answerOf(255, 0xFF02, 6)},
        {"address out of range", requestOf(255, 1, 7, {255, 0}), answerOf(255, 0xFF07, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectAnswer(c.request, c.answer);
    }
    EXPECT_EQ(simulator.addressGet(), 255);
    EXPECT_EQ(simulator.rateGet(), 9600u);
}

TEST_F(SimulatorTest, DataThatStopShortAreAnsweredAfterTheGap) {
    const Bytes request = requestOf(255, 0x20, 9, {1, 2, 3, 4, 5, 6});
    const Clock::time_point begin = Clock::now();
    line.write(Bytes(request.begin(), request.begin() + headerBytes + 3));
    EXPECT_EQ(line.read(headerBytes, answerWaitMs), answerOf(255, 0xFF00, 9));
    EXPECT_GE(Clock::now() - begin, milliseconds(50));
}

TEST_F(SimulatorTest, AddressChangeIsAnsweredFromTheOldAddress) {
    expectAnswer(requestOf(255, 1, 1, {7, 0}), answerOf(255, 0x8001, 1));
    EXPECT_EQ(settled([&] { return simulator.addressGet(); }, 7), 7);
    expectAnswer(requestOf(255, 0, 2), Bytes{});
    expectAnswer(requestOf(7, 0, 3), answerOf(7, 0x8000, 3));
}

TEST_F(SimulatorTest, RequestsAreRecordedWhateverTheirAddress) {
    expectAnswer(requestOf(3, 0, 0x1234), {});
    expectAnswer(requestOf(255, 0x20, 0x1235, rpcDataOf(9, 1)),
                 answerOf(255, 0x8020, 0x1235, {9, 0, 1, 0}));
    const std::vector<ReceivedFrame> requests = simulator.requestsGet();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header.address, 3);
    EXPECT_EQ(requests[0].header.sequence, 0x1234);
    EXPECT_EQ(requests[1].header.command, 0x20);
    EXPECT_EQ(requests[1].header.sequence, 0x1235);
    EXPECT_EQ(requests[1].data, rpcDataOf(9, 1));
}

TEST_F(SimulatorTest, FaultsSpoilTheAnswers) {
    const Bytes sound = answerOf(255, 0x8000, 1);
    struct Case {
        const char* name;
        AnswerFaults faults;
        Bytes answer;
    } cases[] = {
        {"header checksum",
         {.headerChecksumDamaged = true},
         [&] {
             Bytes bytes = sound;
             bytes[10] ^= 0xFF;
             return bytes;
         }()},
        {"wrong address", {.addressWrong = true}, answerOf(0, 0x8000, 1)},
        {"start byte", {.startByteWrong = true}, test::frameOf(0x7B, 255, 0x8000, 1)},
        {"command unflipped", {.commandUnflipped = true}, answerOf(255, 0x0000, 1)},
        {"protocol error code", {.errorCode = 0xFF08}, answerOf(255, 0xFF08, 1)},
        {"sequence", {.sequence = 0x1234}, answerOf(255, 0x8000, 0x1234)},
        {"truncated", {.truncatedLength = 8}, Bytes(sound.begin(), sound.begin() + 8)},
        {"silence", {.silentRequests = AnswerFaults::unlimited}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simulator.faultSet(c.faults);
        expectAnswer(requestOf(255, 0, 1), c.answer);
    }
    simulator.faultClear();
    expectAnswer(requestOf(255, 0, 1), sound);
}

TEST_F(SimulatorTest, AnErrorAnswerRefusesTheAddressChange) {
    simulator.faultSet({.errorCode = 0xFF07});
    expectAnswer(requestOf(255, 1, 1, {9, 0}), answerOf(255, 0xFF07, 1));
    simulator.faultClear();
    expectAnswer(requestOf(255, 0, 2), answerOf(255, 0x8000, 2));
    EXPECT_EQ(simulator.addressGet(), 255);
}

TEST_F(SimulatorTest, SilenceCountsDownPerRequest) {
    simulator.faultSet({.silentRequests = 2});
    expectAnswer(requestOf(255, 0, 1), Bytes{});
    expectAnswer(requestOf(255, 0, 2), Bytes{});
    expectAnswer(requestOf(255, 0, 3), answerOf(255, 0x8000, 3));
}

TEST_F(SimulatorTest, FaultsClearThemselvesAfterTheAnswersTheySpoil) {
    simulator.faultSet({.commandUnflipped = true, .spoiledAnswers = 2});
    expectAnswer(requestOf(255, 0, 1), answerOf(255, 0x0000, 1));
    expectAnswer(requestOf(255, 0, 2), answerOf(255, 0x0000, 2));
    expectAnswer(requestOf(255, 0, 3), answerOf(255, 0x8000, 3));
}

TEST_F(SimulatorTest, AFaultSetByAProcedureSpoilsItsOwnAnswer) {
    simulator.procedureSet(0x0B00, 12, [this](const RpcCall&) {
        simulator.faultSet({.sequence = 0x0777, .spoiledAnswers = 1});
        return RpcAnswer::success(WireWriter().byteArray({1, 2}).bytes());
    });
    const Bytes value =
        test::concatenated({0x00, 0x0B, 0x00, 0x00}, WireWriter().byteArray({1, 2}).bytes());
    expectAnswer(requestOf(255, 0x20, 1, rpcDataOf(0x0B00, 12)),
                 answerOf(255, 0x8020, 0x0777, value));
    expectAnswer(requestOf(255, 0, 2), answerOf(255, 0x8000, 2));
}

TEST_F(SimulatorTest, ALateAnswerGoesOutBeforeTheRequestWaitingBehindIt) {
    simulator.faultSet({.delayMs = 120, .spoiledAnswers = 1});
    line.write(requestOf(255, 0, 1));
    line.write(requestOf(255, 0, 2));
    EXPECT_EQ(line.read(2 * headerBytes, answerWaitMs),
              test::concatenated(answerOf(255, 0x8000, 1), answerOf(255, 0x8000, 2)));
}

TEST_F(SimulatorTest, LateAnswer) {
    simulator.faultSet({.delayMs = 120});
    const Clock::time_point begin = Clock::now();
    line.write(requestOf(255, 0, 1));
    EXPECT_EQ(line.read(headerBytes, answerWaitMs), answerOf(255, 0x8000, 1));
    EXPECT_GE(Clock::now() - begin, milliseconds(120));
}

TEST_F(SimulatorTest, PortClosedAndOpenedAgain) {
    expectAnswer(requestOf(255, 0, 1), answerOf(255, 0x8000, 1));
    line = SlaveLine(simulator.slavePath());
    expectAnswer(requestOf(255, 0, 2), answerOf(255, 0x8000, 2));
}

TEST_F(SimulatorTest, DroppedLineHangsUpTheOpenPort) {
    expectAnswer(requestOf(255, 0, 1), answerOf(255, 0x8000, 1));
    const FileDescriptor port(::open(simulator.slavePath().c_str(), O_RDWR | O_NOCTTY));
    ASSERT_GE(port.get(), 0);
    simulator.lineDrop();
    const std::uint8_t byte = 0;
    EXPECT_EQ(::write(port.get(), &byte, 1), -1);
    EXPECT_EQ(errno, EIO);
    // A second drop changes nothing; the simulator still ends quietly.
    simulator.lineDrop();
}

TEST(SimulatorPort, ADroppedLinesPathReachesNoLaterInstrument) {
    Simulator first;
    const std::string dropped = first.slavePath();
    first.lineDrop();
    // The kernel hands the freed terminal number to the next pseudo-terminal.
    const Simulator next;
    EXPECT_NE(next.slavePath(), dropped);
    EXPECT_LT(::open(dropped.c_str(), O_RDWR | O_NOCTTY), 0);
    EXPECT_EQ(errno, ENOENT);
}

// A personality that answers the enquiry byte 0x05 with an 8-byte information block.
BootloaderPersonality enquiryAnswering() {
    BootloaderPersonality personality;
    personality.answer = [](Bytes& pending) {
        const auto enquiry = std::find(pending.begin(), pending.end(), 0x05);
        if (enquiry == pending.end()) {
            pending.clear();
            return Bytes{};
        }
        pending.erase(pending.begin(), enquiry + 1);
        return Bytes{1, 0, 2, 0, 3, 0, 4, 0};
    };
    return personality;
}

TEST_F(SimulatorTest, BootloaderModeHandsTheBytesToItsPersonality) {
    simulator.bootloaderSet(enquiryAnswering());
    simulator.modeSet(SimulatorMode::bootloader);
    expectAnswer(requestOf(255, 0, 1), Bytes{});
    expectAnswer({0x05}, {1, 0, 2, 0, 3, 0, 4, 0});
    simulator.faultSet({.silentRequests = 1});
    expectAnswer({0x05}, Bytes{});
    expectAnswer({0x05}, {1, 0, 2, 0, 3, 0, 4, 0});
    simulator.modeSet(SimulatorMode::normal);
    expectAnswer({0x05}, Bytes{});
    expectAnswer(requestOf(255, 0, 2), answerOf(255, 0x8000, 2));
}

TEST_F(SimulatorTest, BootloaderModeWithoutPersonalityIsSilent) {
    simulator.modeSet(SimulatorMode::bootloader);
    expectAnswer(requestOf(255, 0, 1), Bytes{});
    expectAnswer({0x05}, Bytes{});
}

TEST_F(SimulatorTest, ProcedureSwitchesToTheBootloaderAfterItsAnswer) {
    simulator.bootloaderSet(enquiryAnswering());
    simulator.procedureSet(10, 20, [this](const RpcCall&) {
        simulator.modeSet(SimulatorMode::bootloader);
        return RpcAnswer::success();
    });
    expectAnswer(requestOf(255, 0x20, 1, rpcDataOf(10, 20, {0, 0, 0, 0})),
                 answerOf(255, 0x8020, 1, {10, 0, 0, 0}));
    expectAnswer({0x05}, {1, 0, 2, 0, 3, 0, 4, 0});
}

const Bytes informationBlock = {1, 0, 2, 0, 3, 0, 4, 0};

TEST_F(SimulatorTest, ATimedBootloaderReturnsToNormalModeOnceItsStayRunsOut) {
    simulator.bootloaderSet(enquiryAnswering());
    const Clock::time_point entered = Clock::now();
    simulator.bootloaderEnter(milliseconds(300));
    EXPECT_EQ(simulator.modeGet(), SimulatorMode::bootloader);
    expectAnswer({0x05}, informationBlock);
    const auto back = test::normalAnswerAwait(line, entered);
    ASSERT_TRUE(back.has_value());
    EXPECT_GE(*back, milliseconds(300));
    EXPECT_EQ(simulator.modeGet(), SimulatorMode::normal);
    expectAnswer({0x05}, Bytes{});
}

// A client that talks to the bootloader holds it: each answer starts the stay again.
TEST_F(SimulatorTest, EachAnswerOfATimedBootloaderStartsItsStayAgain) {
    simulator.bootloaderSet(enquiryAnswering());
    // Long beside one enquiry's round trip, even on a loaded machine.
    constexpr milliseconds stay(2500);
    simulator.bootloaderEnter(stay);
    // Enquiries far more often than the stay runs, for longer than it.
    const Clock::time_point talkEnd = Clock::now() + stay * 3 / 2;
    while (Clock::now() < talkEnd) {
        expectAnswer({0x05}, informationBlock);
        std::this_thread::sleep_for(milliseconds(50));
    }
    EXPECT_EQ(simulator.modeGet(), SimulatorMode::bootloader);
    const auto back = test::normalAnswerAwait(line, Clock::now());
    ASSERT_TRUE(back.has_value());
}

TEST_F(SimulatorTest, ABootloaderSetByHandStaysForGood) {
    simulator.bootloaderEnter(milliseconds(200));
    simulator.modeSet(SimulatorMode::bootloader);
    // Its timed stay would have ended before this one's.
    Simulator timed(unpaced());
    const SlaveLine timedLine(timed.slavePath());
    timed.bootloaderEnter(milliseconds(200));
    ASSERT_TRUE(test::normalAnswerAwait(timedLine, Clock::now()).has_value());
    EXPECT_EQ(simulator.modeGet(), SimulatorMode::bootloader);
    expectAnswer(requestOf(255, 0, 1), Bytes{});
}

// The instrument at 1200 bit/s, paced, checking the program's line rate.
SimulatorOptions slowAndChecked() {
    SimulatorOptions options;
    options.rate = 1200;
    options.lineRateChecked = true;
    return options;
}

class SimulatorLineTest : public SimulatorTest {
protected:
    SimulatorLineTest() : SimulatorTest(slowAndChecked()) {}

    // The answer's header and the time it took to arrive in full.
    std::pair<Bytes, Clock::duration> timedExchange(const Bytes& request) {
        const Clock::time_point begin = Clock::now();
        line.write(request);
        const Bytes answer = line.read(headerBytes, answerWaitMs);
        return {answer, Clock::now() - begin};
    }
};

TEST_F(SimulatorLineTest, AnswersArePacedAtTheLinkRate) {
    line.rateSet(B1200);
    // 12 bytes of 10 bits at 1200 bit/s: 100 ms.
    auto [answer, took] = timedExchange(requestOf(255, 0, 1));
    EXPECT_EQ(answer, answerOf(255, 0x8000, 1));
    EXPECT_GE(took, milliseconds(100));

    // The acknowledgement still goes at the old rate; only then does the instrument switch.
    std::tie(answer, took) = timedExchange(requestOf(255, 3, 2, {0x00, 0xC2, 0x01, 0x00}));
    EXPECT_EQ(answer, answerOf(255, 0x8003, 2));
    EXPECT_GE(took, milliseconds(100));
    EXPECT_EQ(settled([&] { return simulator.rateGet(); }, 115200u), 115200u);

    // Twenty answers in a row: 2 s of line time at the old rate, 21 ms at the new one, so that a
    // busy machine's delays cannot blur the two.
    line.rateSet(B115200);
    Bytes requests;
    Bytes answers;
    for (std::uint16_t sequence = 3; sequence < 23; ++sequence) {
        const Bytes request = requestOf(255, 0, sequence);
        requests.insert(requests.end(), request.begin(), request.end());
        const Bytes expected = answerOf(255, 0x8000, sequence);
        answers.insert(answers.end(), expected.begin(), expected.end());
    }
    const Clock::time_point begin = Clock::now();
    line.write(requests);
    EXPECT_EQ(line.read(answers.size(), answerWaitMs), answers);
    EXPECT_LT(Clock::now() - begin, milliseconds(1000));
}

TEST_F(SimulatorLineTest, BytesAtAnotherLineRateAreNoise) {
    struct Case {
        speed_t speed;
        bool answered;
    } cases[] = {{B9600, false}, {B1200, true}, {B2400, false}};
    std::uint16_t sequence = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        line.rateSet(c.speed);
        EXPECT_EQ(timedExchange(requestOf(255, 0, sequence)).first,
                  c.answered ? answerOf(255, 0x8000, sequence) : Bytes{});
        ++sequence;
    }
}

} // namespace
