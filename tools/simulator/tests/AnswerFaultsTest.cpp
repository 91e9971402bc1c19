// Each fault spoils the encoded answer in its own way and leaves the rest of it as it was.

#include "tools/simulator/AnswerFaults.h"

#include "tools/simulator/FrameChecksum.h"

#include "TestFrames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace simulator;
using test::answerOf;
using test::Bytes;

const Frame rpcAnswer{answerStart, 9, 0x8020, 0x0041, {0x04, 0x08, 0x00, 0x00, 0x05, 0x06}};

// The sound answer with header bytes rewritten from offset on and its header checksum made right
// again.
Bytes withHeader(std::size_t offset, const Bytes& values) {
    Bytes bytes = answerOf(9, 0x8020, 0x0041, rpcAnswer.data);
    std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    const std::uint16_t checksum = test::checksumOf(Bytes(bytes.begin(), bytes.begin() + 10));
    bytes[10] = static_cast<std::uint8_t>(checksum);
    bytes[11] = static_cast<std::uint8_t>(checksum >> 8);
    return bytes;
}

TEST(AnswerFaults, EachFaultSpoilsTheAnswer) {
    const Bytes sound = answerOf(9, 0x8020, 0x0041, rpcAnswer.data);
    Bytes headerDamaged = sound;
    headerDamaged[10] ^= 0xFF;
    Bytes dataDamaged = sound;
    dataDamaged.back() ^= 0xFF;
    struct Case {
        const char* name;
        AnswerFaults faults;
        Bytes bytes;
    } cases[] = {
        {"none", {}, sound},
        {"header checksum", {.headerChecksumDamaged = true}, headerDamaged},
        {"data checksum", {.dataChecksumDamaged = true}, dataDamaged},
        {"start byte", {.startByteWrong = true}, withHeader(0, {0x7B})},
        {"address", {.addressWrong = true}, withHeader(1, {10})},
        {"command unflipped", {.commandUnflipped = true}, withHeader(3, {0x00})},
        {"protocol error code without data", {.errorCode = 0xFF08}, answerOf(9, 0xFF08, 0x41)},
        {"sequence", {.sequence = 0xFFFF}, answerOf(9, 0x8020, 0xFFFF, rpcAnswer.data)},
        {"length over 500 announced", {.lengthField = 501}, withHeader(4, {0xF5, 0x01})},
        {"truncated in the header",
         {.truncatedLength = 8},
         Bytes(sound.begin(), sound.begin() + 8)},
        {"truncated beyond its end", {.truncatedLength = 100}, sound},
        {"noise before",
         {.noiseBefore = {0x7A, 0x00, 0x55}},
         test::concatenated({0x7A, 0x00, 0x55}, sound)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.faults.answerEncode(rpcAnswer), c.bytes);
    }
}

TEST(AnswerFaults, DataChecksumOfAnAnswerWithoutDataStaysSound) {
    const Frame ping{answerStart, 255, 0x8000, 1, {}};
    EXPECT_EQ(AnswerFaults{.dataChecksumDamaged = true}.answerEncode(ping),
              answerOf(255, 0x8000, 1));
}

TEST(AnswerFaults, AnnouncedLengthKeepsAVerifyingHeader) {
    const Bytes bytes = AnswerFaults{.lengthField = 7}.answerEncode(rpcAnswer);
    EXPECT_EQ(bytes[4], 7);
    EXPECT_EQ(frameChecksum(bytes.data(), 12), 0);
    EXPECT_EQ(bytes.size(), 12u + 8u);
}

} // namespace
