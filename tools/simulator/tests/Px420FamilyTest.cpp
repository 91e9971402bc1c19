// The PX420 radon monitor on the line: its procedures answer from the state the test chose, its
// commands change that state, and its bootloader request hands the line to its bootloader.

#include "tools/simulator/families/Px420Family.h"

#include "FamilyLine.h"
#include "FamilyRecordBytes.h"
#include "NormalModeAwait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

using namespace simulator;
using test::arrayOf;
using test::Bytes;
using test::littleEndianOf;
using test::rpcAnswerOf;
using test::statusParameterValue;
using test::statusSuccess;
using test::withFill;

class Px420FamilyTest : public test::FamilyLineTest {
protected:
    Px420Family family{simulator};
};

// Record i of a store: 32 bytes of the value i.
std::vector<Bytes> recordsOf(std::size_t count) {
    std::vector<Bytes> records;
    for (std::size_t i = 0; i < count; ++i) {
        records.emplace_back(32, static_cast<std::uint8_t>(i));
    }
    return records;
}

TEST_F(Px420FamilyTest, ReadsAnswerTheChosenState) {
    family.stateChange([](Px420State& state) {
        state.status = px420StatusEncode({.powerFlags = 0x08});
        state.liveBlock = Bytes(48, 0x5A);
        state.clock = 0x0123456789ABCDEF;
        state.measurementState = 2;
        state.records = recordsOf(2);
    });
    struct Case {
        const char* name;
        std::uint16_t rpcId;
        std::uint16_t signatureId;
        Bytes answer;
    } cases[] = {
        {"identity", 1, 12, rpcAnswerOf(1, statusSuccess, arrayOf(test::px420IdentityBytes))},
        {"status", 11, 12, rpcAnswerOf(11, statusSuccess, arrayOf({0, 0, 0, 0, 0, 0, 0x08}))},
        {"live block", 0x804, 12, rpcAnswerOf(0x804, statusSuccess, arrayOf(Bytes(48, 0x5A)))},
        {"settings", 0x809, 12,
         rpcAnswerOf(0x809, statusSuccess, arrayOf(test::px420DefaultSettingsBytes))},
        {"clock", 7, 11,
         rpcAnswerOf(7, statusSuccess, {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01})},
        {"measurement state", 0x800, 3, rpcAnswerOf(0x800, statusSuccess, {2, 0})},
        {"record count", 0x806, 3, rpcAnswerOf(0x806, statusSuccess, {2, 0})},
        {"implemented procedures", 0, 12,
         rpcAnswerOf(0, statusSuccess, arrayOf({0, 0, 1, 0, 6, 0, 7, 0, 10, 0, 11, 0, 0,  8,
                                                1, 8, 4, 8, 6, 8, 7, 8, 8,  8, 9,  8, 10, 8}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCall(c.rpcId, c.signatureId, {}, c.answer);
    }
}

TEST_F(Px420FamilyTest, SettingsWriteKeepsOnlyWholeRecords) {
    const Bytes noisy = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        const char* name;
        Bytes written;
        std::uint16_t status;
        Bytes held;
    } cases[] = {
        {"16 bytes, reserved bits set", noisy, statusSuccess, noisy},
        {"15 bytes", Bytes(15, 0x11), statusParameterValue, noisy},
        {"17 bytes", Bytes(17, 0x22), statusParameterValue, noisy},
        {"empty", {}, statusParameterValue, noisy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCall(0x80A, 14, withFill(arrayOf(c.written)), rpcAnswerOf(0x80A, c.status));
        expectCall(0x809, 12, {}, rpcAnswerOf(0x809, statusSuccess, arrayOf(c.held)));
        EXPECT_EQ(family.stateGet().settings, c.held);
    }
}

TEST_F(Px420FamilyTest, ClockKeepsWhatWasWritten) {
    const std::int64_t cases[] = {0, 0x0000012345678900, -1};
    for (const std::int64_t value : cases) {
        SCOPED_TRACE(value);
        const Bytes wire = littleEndianOf(static_cast<std::uint64_t>(value), 8);
        expectCall(6, 17, wire, rpcAnswerOf(6, statusSuccess, {1}));
        expectCall(7, 11, {}, rpcAnswerOf(7, statusSuccess, wire));
        EXPECT_EQ(family.stateGet().clock, value);
    }
}

TEST_F(Px420FamilyTest, MeasurementControlSetsTheStateWord) {
    struct Case {
        std::uint16_t word;
        std::uint16_t status;
        std::uint16_t state;
    } cases[] = {
        {2, statusSuccess, 2},        {1, statusSuccess, 1},        {4, statusSuccess, 4},
        {0, statusParameterValue, 4}, {5, statusParameterValue, 4}, {3, statusSuccess, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        expectCall(0x801, 15, littleEndianOf(c.word, 2), rpcAnswerOf(0x801, c.status));
        expectCall(0x800, 3, {}, rpcAnswerOf(0x800, statusSuccess, littleEndianOf(c.state, 2)));
    }
}

TEST_F(Px420FamilyTest, RecordsComeFifteenToAPage) {
    struct Case {
        const char* name;
        std::vector<Bytes> records;
        // Records on each page, in page order.
        std::vector<std::size_t> pages;
    } cases[] = {
        {"empty store", {}, {}},
        {"one record", recordsOf(1), {1}},
        {"one full page", recordsOf(15), {15}},
        {"one record over", recordsOf(16), {15, 1}},
        {"two full pages", recordsOf(30), {15, 15}},
        {"third page", recordsOf(31), {15, 15, 1}},
        {"records of other lengths are played as they are", {Bytes(31, 7), Bytes(33, 8)}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        family.stateChange([&](Px420State& state) { state.records = c.records; });
        expectCall(0x806, 3, {},
                   rpcAnswerOf(0x806, statusSuccess, littleEndianOf(c.records.size(), 2)));
        std::size_t first = 0;
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            Bytes expected;
            for (std::size_t i = first; i < first + c.pages[page]; ++i) {
                expected.insert(expected.end(), c.records[i].begin(), c.records[i].end());
            }
            expectCall(0x808, 18, littleEndianOf(page, 2),
                       rpcAnswerOf(0x808, statusSuccess, arrayOf(expected)));
            first += c.pages[page];
        }
        expectCall(0x808, 18, littleEndianOf(c.pages.size(), 2),
                   rpcAnswerOf(0x808, statusParameterValue));
    }
}

TEST_F(Px420FamilyTest, EraseEmptiesTheStoreWhenAccepted) {
    struct Case {
        bool accepted;
        std::uint8_t answer;
        std::size_t recordsAfter;
    } cases[] = {{false, 0, 3}, {true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accepted);
        family.stateChange([&](Px420State& state) {
            state.records = recordsOf(3);
            state.eraseAccepted = c.accepted;
        });
        expectCall(0x807, 10, {}, rpcAnswerOf(0x807, statusSuccess, {c.answer}));
        EXPECT_EQ(family.stateGet().records.size(), c.recordsAfter);
    }
}

TEST_F(Px420FamilyTest, BootloaderRequestHandsTheLineToTheBootloader) {
    EXPECT_EQ(family.stateGet().bootloaderRequestSeconds, std::nullopt);
    expectCall(10, 20, {30, 0, 0, 0}, rpcAnswerOf(10, statusSuccess));
    EXPECT_EQ(simulator.modeGet(), SimulatorMode::bootloader);
    EXPECT_EQ(family.stateGet().bootloaderRequestSeconds, 30u);

    expectReply({0x05}, test::px420InformationBytes);
    // A framed request is noise to the bootloader, apart from the enquiry bytes it may hold.
    const Bytes request = test::requestOf(255, 0x20, 5, test::rpcDataOf(1, 12));
    Bytes blocks;
    for (std::ptrdiff_t i = 0; i < std::count(request.begin(), request.end(), 0x05); ++i) {
        blocks = test::concatenated(blocks, test::px420InformationBytes);
    }
    expectReply(request, blocks);

    const Bytes otherFamily = {0x02, 0x00, 0x11, 0xA4, 0x00, 0x00, 0xAA, 0xBB};
    family.stateChange([&](Px420State& state) { state.informationBlock = otherFamily; });
    expectReply({0x05}, otherFamily);
}

class Px420BootloaderStayTest : public test::FamilyLineTest {
protected:
    Px420BootloaderStayTest() : FamilyLineTest(test::briefStayOptions()) {}
    Px420Family family{simulator};
};

// Without firmware the instrument leaves its bootloader again: after the seconds its request
// names, or after its own stay when it names none (the program names none).
TEST_F(Px420BootloaderStayTest, TheInstrumentAnswersAgainAfterTheNamedSecondsOrItsOwnStay) {
    const struct Case {
        const char* name;
        std::uint32_t seconds;
        std::chrono::milliseconds stay;
    } cases[] = {{"seconds named", 1, std::chrono::seconds(1)}, {"none named", 0, test::briefStay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto asked = std::chrono::steady_clock::now();
        expectCall(10, 20, littleEndianOf(c.seconds, 4), rpcAnswerOf(10, statusSuccess));
        const auto back = test::normalAnswerAwait(line, asked);
        ASSERT_TRUE(back.has_value());
        EXPECT_GE(*back, c.stay);
        EXPECT_EQ(simulator.modeGet(), SimulatorMode::normal);
    }
}

// The procedures share the family's state, so the simulator can outlive the family.
TEST(Px420FamilyLifetimeTest, SimulatorOutlivesTheFamily) {
    Simulator simulator(test::unpacedOptions());
    test::SlaveLine line(simulator.slavePath());
    { const Px420Family family(simulator); }
    const Bytes answer = test::answerOf(
        255, 0x8020, 1, rpcAnswerOf(1, statusSuccess, arrayOf(test::px420IdentityBytes)));
    line.write(test::requestOf(255, 0x20, 1, test::rpcDataOf(1, 12)));
    EXPECT_EQ(line.read(answer.size(), test::answerWaitMs), answer);
}

} // namespace
