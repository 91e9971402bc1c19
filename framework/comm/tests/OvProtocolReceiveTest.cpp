// Waiting on an adapter for one byte or a byte pattern.

#include "RpcTestSupport.h"

#include "framework/comm/OvProtocolReceive.h"

using namespace rpctest;

TEST(ByteReceive, ReadsUpToOneMoreTimeThanTheAttemptsAllow) {
    const struct {
        Bytes line;
        ovU32 attempts;
        bool found;
        std::size_t reads;
    } cases[] = {
        {{0x05}, 0, true, 1},
        {{1, 2, 0x05}, 2, true, 3},
        {{1, 2, 3, 0x05}, 2, false, 3},
        {{}, 4, false, 5},
    };
    for (const auto& c : cases) {
        FakeLine line;
        line.queue(c.line);
        EXPECT_EQ(byteReceive(&line.adapter, 0x05, c.attempts), c.found);
        EXPECT_EQ(line.getCounts.size(), c.reads);
        EXPECT_EQ(line.getTimeouts, std::vector<ovU32>(c.reads, 0));
    }
}

TEST(ByteReceive, GivesUpAtOnceWhenTheBreakerAsks) {
    FakeLine line;
    BreakerHook breaker;
    breaker.breakFrom = 0;
    line.adapter.breakerHook = &breaker.hook;
    line.queue({0x05});
    EXPECT_FALSE(byteReceive(&line.adapter, 0x05, 10));
    const Bytes pattern = {0x05};
    EXPECT_FALSE(patternReceive(&line.adapter, pattern.data(), 1, 10));
    EXPECT_TRUE(line.getCounts.empty());
}

TEST(PatternReceive, WantsTheFollowingBytesRightAfterTheFirst) {
    const Bytes pattern = {0xAA, 0x55, 0x01};
    const struct {
        const char* name;
        Bytes line;
        ovU32 length;
        bool found;
    } cases[] = {
        {"at once", {0xAA, 0x55, 0x01}, 3, true},
        {"after noise", {7, 7, 0xAA, 0x55, 0x01}, 3, true},
        {"noise beyond the hunt", {7, 7, 7, 0xAA, 0x55, 0x01}, 3, false},
        {"a wrong follower", {0xAA, 0x56, 0x01}, 3, false},
        {"a missing follower", {0xAA, 0x55}, 3, false},
        {"the first byte alone", {0xAA}, 1, true},
        {"nothing asked", {0xAA}, 0, false},
    };
    for (const auto& c : cases) {
        FakeLine line;
        line.queue(c.line);
        EXPECT_EQ(patternReceive(&line.adapter, pattern.data(), c.length, 2), c.found) << c.name;
        EXPECT_EQ(line.getTimeouts, std::vector<ovU32>(line.getTimeouts.size(), 0)) << c.name;
    }
}
