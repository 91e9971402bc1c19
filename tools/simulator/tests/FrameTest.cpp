// Frame encoding byte for byte against the worked frames and the test side's own encoder, and
// header decoding.

#include "tools/simulator/Frame.h"

#include "TestFrames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace simulator;
using test::Bytes;

TEST(Frame, WorkedFrames) {
    struct Case {
        const char* name;
        Frame frame;
        Bytes bytes;
    } cases[] = {
        {"first ping to 255",
         {requestStart, 255, command::ping, 1, {}},
         {0x7B, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x83, 0x00}},
        {"its answer",
         {answerStart, 255, command::ping ^ answerBit, 1, {}},
         {0x7A, 0xFF, 0x00, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x83, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameEncode(c.frame), c.bytes);
    }
}

TEST(Frame, DataCarryTheirLengthAndChecksum) {
    struct Case {
        Frame frame;
        std::uint16_t lengthField;
    } cases[] = {
        {{answerStart, 7, 0x8020, 0x1234, {1, 2, 3, 4}}, 6},
        {{requestStart, 0, 0x20, 0xFFFF, Bytes(498, 0xA5)}, 500},
        {{answerStart, 255, 0xFF03, 9, {}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengthField);
        const Bytes bytes = frameEncode(c.frame);
        EXPECT_EQ(bytes, test::frameOf(c.frame.start, c.frame.address, c.frame.command,
                                       c.frame.sequence, c.frame.data));
        const FrameHeader header = frameHeaderDecode(bytes.data());
        EXPECT_EQ(header.start, c.frame.start);
        EXPECT_EQ(header.address, c.frame.address);
        EXPECT_EQ(header.command, c.frame.command);
        EXPECT_EQ(header.length, c.lengthField);
        EXPECT_EQ(header.sequence, c.frame.sequence);
        EXPECT_EQ(header.reserved, 0);
    }
}

TEST(Frame, DataBeyondTheLengthFieldAreRefused) {
    EXPECT_THROW(frameEncode({answerStart, 1, 0, 0, Bytes(0xFFFE, 0)}), std::length_error);
}

TEST(Frame, ChecksumRefreshFollowsAChangedHeader) {
    Bytes bytes = frameEncode({answerStart, 255, 0x8000, 1, {}});
    bytes[1] = 0x05;
    headerChecksumRefresh(bytes.data());
    EXPECT_EQ(bytes, test::answerOf(5, 0x8000, 1));
}

} // namespace
