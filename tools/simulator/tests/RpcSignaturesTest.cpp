// Whether a request's parameter bytes are exactly the parameters of its signature, with the fill
// byte after an odd length.

#include "tools/simulator/RpcSignatures.h"

#include <gtest/gtest.h>

namespace {

using simulator::rpcParametersTake;
using Bytes = std::vector<std::uint8_t>;

constexpr int refused = -1;

TEST(RpcSignatures, ParameterLayouts) {
    struct Case {
        const char* name;
        std::uint16_t signatureId;
        Bytes bytes;
        // Parameter bytes kept without the fill byte, or refused.
        int kept;
    } cases[] = {
        {"no parameters", 1, {}, 0},
        {"no parameters but bytes", 12, {0, 0}, refused},
        {"u8 with its fill byte", 19, {0x05, 0x00}, 1},
        {"u8 without its fill byte", 19, {0x05}, refused},
        {"u8 with a fill byte that is not 0", 19, {0x05, 0x01}, refused},
        {"u16 needs no fill byte", 15, {0x34, 0x12}, 2},
        {"u16 with a stray byte", 15, {0x34, 0x12, 0x00}, refused},
        {"timestamp", 17, Bytes(8, 1), 8},
        {"u32", 20, {0, 0, 0, 0}, 4},
        {"bool", 21, {1, 0}, 1},
        {"u8 and float: 5 bytes and a fill byte", 22, {1, 0, 0, 0x80, 0x3F, 0}, 5},
        {"u8, u8, u16", 32, {1, 2, 3, 4}, 4},
        {"u8, u8, u16 cut short", 32, {1, 2, 3}, refused},
        {"array of 3 and a fill byte", 14, {3, 0, 0, 0, 7, 8, 9, 0}, 7},
        {"array of 2", 14, {2, 0, 0, 0, 7, 8}, 6},
        {"empty array", 26, {0, 0, 0, 0}, 4},
        {"array count beyond its bytes", 14, {9, 0, 0, 0, 7, 8}, refused},
        {"array and bool", 25, {1, 0, 0, 0, 0xAA, 1}, 6},
        {"u8 then array, 7 bytes and a fill byte", 27, {4, 2, 0, 0, 0, 5, 6, 0}, 7},
        {"two u32", 29, Bytes(8, 0), 8},
        {"u32 then an empty array", 30, {1, 0, 0, 0, 0, 0, 0, 0}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes parameters;
        ASSERT_EQ(rpcParametersTake(c.signatureId, c.bytes, parameters), c.kept != refused);
        if (c.kept != refused) {
            EXPECT_EQ(parameters, Bytes(c.bytes.begin(), c.bytes.begin() + c.kept));
        }
    }
}

} // namespace
