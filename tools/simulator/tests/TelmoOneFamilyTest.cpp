// The TelmoOne pocket dosimeter on the line: its procedures answer from the state the test chose,
// the dose reset and the settings write change that state, and its bootloader request hands the
// line to its bootloader.

#include "tools/simulator/families/TelmoOneFamily.h"

#include "FamilyLine.h"
#include "FamilyRecordBytes.h"
#include "NormalModeAwait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace simulator;
using test::arrayOf;
using test::Bytes;
using test::rpcAnswerOf;
using test::statusParameterValue;
using test::statusSuccess;
using test::withFill;

class TelmoOneFamilyTest : public test::FamilyLineTest {
protected:
    TelmoOneFamily family{simulator};
};

// 1.5 µSv/h, 123.45 µSv, 18 counts per minute.
const Bytes liveRecord = {0x96, 0, 0, 0, 0x39, 0x30, 0, 0, 0x12, 0, 0, 0};

TEST_F(TelmoOneFamilyTest, ReadsAnswerTheChosenState) {
    family.stateChange([](TelmoOneState& state) {
        state.liveRecord = liveRecord;
        state.settings = {0x03, 0x0A};
    });
    struct Case {
        const char* name;
        std::uint16_t rpcId;
        Bytes answer;
    } cases[] = {
        {"identity", 1, rpcAnswerOf(1, statusSuccess, arrayOf(test::telmoOneIdentityBytes))},
        {"live record", 0x800, rpcAnswerOf(0x800, statusSuccess, arrayOf(liveRecord))},
        {"settings word", 0x801, rpcAnswerOf(0x801, statusSuccess, arrayOf({0x03, 0x0A}))},
        {"implemented procedures", 0,
         rpcAnswerOf(0, statusSuccess, arrayOf({0, 0, 1, 0, 0, 8, 1, 8, 2, 8, 3, 8, 0x0A, 8}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCall(c.rpcId, 12, {}, c.answer);
    }
}

TEST_F(TelmoOneFamilyTest, SettingsWriteKeepsOnlyWholeWords) {
    struct Case {
        const char* name;
        Bytes before;
        Bytes written;
        std::uint16_t status;
        Bytes held;
    } cases[] = {
        {"2 bytes with noise bits", {0x03, 0x0A}, {0xFC, 0x2C}, statusSuccess, {0xFC, 0x2C}},
        {"1 byte", {0x03, 0x0A}, {0x03}, statusParameterValue, {0x03, 0x0A}},
        {"3 bytes", {0x03, 0x0A}, {0x03, 0x0A, 0x00}, statusParameterValue, {0x03, 0x0A}},
        {"2 bytes over a record of another length",
         {1, 2, 3},
         {0x01, 0x05},
         statusSuccess,
         {0x01, 0x05}},
        {"that length refused", {1, 2, 3}, {4, 5, 6}, statusParameterValue, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        family.stateChange([&](TelmoOneState& state) { state.settings = c.before; });
        expectCall(0x802, 14, withFill(arrayOf(c.written)), rpcAnswerOf(0x802, c.status));
        expectCall(0x801, 12, {}, rpcAnswerOf(0x801, statusSuccess, arrayOf(c.held)));
    }
}

TEST_F(TelmoOneFamilyTest, DoseResetZeroesTheAccumulatedDose) {
    struct Case {
        const char* name;
        Bytes before;
        Bytes after;
    } cases[] = {
        {"live record", liveRecord, {0x96, 0, 0, 0, 0, 0, 0, 0, 0x12, 0, 0, 0}},
        {"record cut inside the dose", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 0, 0}},
        {"record without a dose", {1, 2, 3}, {1, 2, 3}},
    };
    std::uint32_t resets = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        family.stateChange([&](TelmoOneState& state) { state.liveRecord = c.before; });
        expectCall(0x803, 1, {}, rpcAnswerOf(0x803, statusSuccess));
        const TelmoOneState state = family.stateGet();
        EXPECT_EQ(state.liveRecord, c.after);
        EXPECT_EQ(state.doseResets, ++resets);
    }
}

TEST_F(TelmoOneFamilyTest, LiveReadsAreTimed) {
    const auto pause = std::chrono::milliseconds(60);
    expectCall(0x800, 12, {}, rpcAnswerOf(0x800, statusSuccess, arrayOf(Bytes(12, 0))));
    std::this_thread::sleep_for(pause);
    expectCall(0x800, 12, {}, rpcAnswerOf(0x800, statusSuccess, arrayOf(Bytes(12, 0))));
    const TelmoOneState state = family.stateGet();
    ASSERT_EQ(state.liveReadTimes.size(), 2u);
    EXPECT_GE(state.liveReadTimes[1] - state.liveReadTimes[0], pause);
}

TEST_F(TelmoOneFamilyTest, BootloaderRequestHandsTheLineToTheBootloader) {
    expectCall(0x80A, 10, {}, rpcAnswerOf(0x80A, statusSuccess, {1}));
    EXPECT_EQ(simulator.modeGet(), SimulatorMode::bootloader);
    EXPECT_EQ(family.stateGet().bootloaderRequests, 1u);

    // Handshake 0x83 and ping 0x87, each with its checksum.
    expectReply({0x83, 0, 0, 0, 0, 0, 0x7C, 0xFF}, {0x83, 0x11, 0xA4, 0, 0, 1, 0xD8, 0xEC});
    expectReply({0x87, 0, 0, 0, 0, 0, 0x78, 0xFF}, {0x87, 0, 0, 0, 0, 0, 0x78, 0xFF});
    // The framed protocol gets no answer any more.
    expectReply(test::requestOf(255, 0x20, 9, test::rpcDataOf(1, 12)), {});
}

class TelmoOneBootloaderStayTest : public test::FamilyLineTest {
protected:
    TelmoOneBootloaderStayTest() : FamilyLineTest(test::briefStayOptions()) {}
    TelmoOneFamily family{simulator};
};

// Without firmware the instrument leaves its bootloader again after its own stay.
TEST_F(TelmoOneBootloaderStayTest, TheInstrumentAnswersAgainAfterItsStay) {
    const auto asked = std::chrono::steady_clock::now();
    expectCall(0x80A, 10, {}, rpcAnswerOf(0x80A, statusSuccess, {1}));
    const auto back = test::normalAnswerAwait(line, asked);
    ASSERT_TRUE(back.has_value());
    EXPECT_GE(*back, test::briefStay);
    EXPECT_EQ(simulator.modeGet(), SimulatorMode::normal);
}

} // namespace
