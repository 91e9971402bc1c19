// The frames' RFC 1071 checksum: worked values, the odd last byte, the carry fold and the
// verification over covered bytes followed by their stored checksum.

#include "tools/simulator/FrameChecksum.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using simulator::frameChecksum;

TEST(FrameChecksum, KnownValues) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::uint16_t checksum;
    } cases[] = {
        {"abc: odd last byte is a low byte", {0x61, 0x62, 0x63}, 0x9D3B},
        {"nothing", {}, 0xFFFF},
        {"first ping header", {0x7B, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}, 0x0083},
        {"its answer header, one carry folded",
         {0x7A, 0xFF, 0x00, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
         0x8083},
        {"carries folded until they stop", {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00}, 0xFFFE},
        {"all ones sum to a zero checksum", {0xFF, 0xFF}, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameChecksum(c.bytes.data(), c.bytes.size()), c.checksum);
    }
}

TEST(FrameChecksum, CoveredBytesWithTheirChecksumVerifyToZero) {
    for (std::vector<std::uint8_t> bytes : std::vector<std::vector<std::uint8_t>>{
             {0x0B, 0x08, 0x13, 0x00, 0x05, 0x00},
             {0xFF, 0xFF, 0xFF, 0xFE},
             {0x00, 0x00},
         }) {
        const std::uint16_t checksum = frameChecksum(bytes.data(), bytes.size());
        bytes.push_back(static_cast<std::uint8_t>(checksum));
        bytes.push_back(static_cast<std::uint8_t>(checksum >> 8));
        EXPECT_EQ(frameChecksum(bytes.data(), bytes.size()), 0);
        bytes[0] ^= 0x10;
        EXPECT_NE(frameChecksum(bytes.data(), bytes.size()), 0);
    }
}

} // namespace
