// The frame layer: checksums, request frames byte for byte, response checks, data errors,
// header read retries, the breaker and the monitor hooks.

#include "RpcTestSupport.h"

#include "framework/comm/OvProtocolFrame.h"

#include <algorithm>

using namespace rpctest;

namespace {

// A context on a fake line; the hooks, once attached, count their calls in order.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { protocolContextInit(&ctx, &line.adapter); }

    void hooksAttach() {
        hooks.owner = &hookEvents;
        hooks.frameSent = [](protocolContext* context) { eventsOf(context).push_back("sent"); };
        hooks.frameReceived = [](protocolContext* context) {
            eventsOf(context).push_back("received");
        };
        hookTableSet(&ctx, &hooks);
    }
    static std::vector<std::string>& eventsOf(protocolContext* context) {
        return *static_cast<std::vector<std::string>*>(context->hooks->owner);
    }
    Bytes headerInBuffer() const { return Bytes(ctx.frame, ctx.frame + 12); }
    int ping() { return frameTransact(&ctx, 0, 0); }
    // The sequence number the next request carries, which its answer echoes.
    ovU16 sequenceNext() const { return static_cast<ovU16>(frameWordGet(ctx.frame + 6) + 1); }

    FakeLine line;
    protocolContext ctx{};
    protocolHooks hooks{};
    std::vector<std::string> hookEvents;
};

Bytes textBytes(const char* text) {
    return Bytes(text, text + std::char_traits<char>::length(text));
}

} // namespace

TEST(FrameChecksum, FollowsTheInternetChecksumOverLittleEndianWords) {
    const struct {
        Bytes bytes;
        ovU16 checksum;
    } cases[] = {
        {textBytes("abc"), 0x9D3B},
        {{}, 0xFFFF},
        {{0x01}, 0xFFFE},
        {{0x00, 0x01}, 0xFEFF},
        {{0xFF, 0xFF}, 0x0000},
        // The carry out of the sum folds back into it.
        {{0xFF, 0xFF, 0x01, 0x00}, 0xFFFE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frameChecksum(c.bytes.data(), static_cast<ovU32>(c.bytes.size())), c.checksum);
    }
}

TEST(FrameChecksum, VerifiesToZeroWithItsStoredField) {
    for (const Bytes& covered : {textBytes("abc"), textBytes("even"), Bytes{0x7B, 0xFF, 0x20}}) {
        Bytes withField = covered;
        // An odd count is stored after a fill byte, as the word it belongs to.
        if (withField.size() % 2 != 0) {
            withField.push_back(0);
        }
        const ovU16 checksum = frameChecksum(covered.data(), static_cast<ovU32>(covered.size()));
        withField.push_back(static_cast<ovU8>(checksum));
        withField.push_back(static_cast<ovU8>(checksum >> 8));
        EXPECT_EQ(frameChecksum(withField.data(), static_cast<ovU32>(withField.size())), 0);
    }
}

TEST_F(FrameTest, TheFirstPingOfANewContextIsTheWorkedFrame) {
    line.replies.push_back(
        {0x7A, 0xFF, 0x00, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x83, 0x80});
    EXPECT_EQ(ping(), 1);
    ASSERT_EQ(line.requests.size(), 1u);
    EXPECT_EQ(line.requests[0].bytes,
              (Bytes{0x7B, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x83, 0x00}));
    EXPECT_EQ(line.putCounts, (std::vector<ovU32>{12}));
    EXPECT_EQ(ctx.lastError, 0);
}

TEST_F(FrameTest, RequestDataGoOutAfterTheHeaderFollowedByTheirChecksum) {
    const Bytes data = {0x01, 0x02, 0x03, 0x04};
    std::copy(data.begin(), data.end(), ctx.frame + 12);
    ctx.deviceAddress = 7;
    line.replies.push_back(responseMake(7, 0x8021, 1));
    EXPECT_EQ(frameTransact(&ctx, 0x21, 4), 1);
    ASSERT_EQ(line.requests.size(), 1u);
    EXPECT_EQ(line.requests[0].bytes, frameMake(0x7B, 7, 0x21, 1, data));
    EXPECT_EQ(line.requests[0].lengthField(), 6);
    EXPECT_EQ(line.putCounts, (std::vector<ovU32>{12, 4, 2}));
    // The buffer holds the whole request as sent until the response overwrites the header.
    EXPECT_EQ(Bytes(ctx.frame + 12, ctx.frame + 18), joined({data, littleEndian16(0xF9FB)}));
}

TEST_F(FrameTest, TheSequenceContinuesFromTheLastResponseRead) {
    const struct {
        ovU16 answered;
        ovU16 next;
    } cases[] = {{0x1234, 0x1235}, {0xFFFF, 0x0000}, {0x0000, 0x0001}};
    for (const auto& c : cases) {
        // Another request's answer is skipped, and no other comes.
        line.replies.push_back(responseMake(255, 0x8000, c.answered));
        ASSERT_EQ(ping(), 0);
        line.replies.push_back(responseMake(255, 0x8000, c.next));
        ASSERT_EQ(ping(), 1);
        EXPECT_EQ(line.requests.back().sequence(), c.next) << c.answered;
    }
}

// Something else listening on the line takes a byte for a request of its own (a bootloader its
// enquiry): with that byte avoided no header carries it. The sequence numbers that would put it
// into the sequence field or the checksum are passed over, and only those; the count goes on
// from the last response read, across the wrap.
TEST_F(FrameTest, AnAvoidedByteIsInNoHeaderTheSequenceNumbersThatWouldArePassedOver) {
    constexpr ovU8 avoided = 0x05;
    ctx.byteAvoided = 1;
    ctx.avoidedByte = avoided;
    line.responder = [](const Request& request) { return responseMake(255, 0x8000, request.sequence()); };
    const auto carried = [&](ovU16 sequence) {
        const Bytes header = frameMake(0x7B, 255, 0, sequence, {});
        return std::find(header.begin(), header.end(), avoided) != header.end();
    };
    // Where a ping's header would carry the byte: its low byte and checksum near the start,
    // its high byte, the checksum's high byte, then the wrap.
    const struct {
        ovU16 lastRead;
        int requests;
    } stretches[] = {{0x0000, 0x90}, {0x04F0, 0x120}, {0xFA70, 0x120}, {0xFFF0, 0x20}};
    for (const auto& stretch : stretches) {
        frameWordPut(ctx.frame + 6, stretch.lastRead);
        ovU16 expected = stretch.lastRead;
        for (int request = 0; request < stretch.requests; ++request) {
            while (carried(++expected)) {
            }
            ASSERT_EQ(ping(), 1);
            ASSERT_EQ(line.requests.back().sequence(), expected) << stretch.lastRead << " + " << request;
        }
    }
}

TEST_F(FrameTest, AnAnswerToAnEarlierRequestIsSkippedWholeForTheRightOne) {
    const Bytes late = responseMake(255, 0x8020, 1, {0xAA, 0xBB, 0xCC, 0xDD});
    line.responder = [&](const Request& request) {
        return joined({late, responseMake(255, 0x8021, request.sequence(), {0x11, 0x22})});
    };
    ctx.frame[6] = 1;
    EXPECT_EQ(frameTransact(&ctx, 0x21, 0), 1);
    EXPECT_EQ(Bytes(ctx.frame + 12, ctx.frame + 16),
              joined({{0x11, 0x22}, littleEndian16(0xDDEE)}));
    EXPECT_EQ(line.getCounts, (std::vector<ovU32>{12, 6, 12, 4}));
    EXPECT_EQ(ctx.lastError, 0);
}

TEST_F(FrameTest, EarlierAnswersUseUpTheHeaderReads) {
    line.responder = [](const Request& request) {
        Bytes stale;
        for (int answer = 0; answer < 11; ++answer) {
            stale = joined(
                {stale, responseMake(255, 0x8000, static_cast<ovU16>(request.sequence() - 1))});
        }
        return joined({stale, responseMake(255, 0x8000, request.sequence())});
    };
    EXPECT_EQ(ping(), 0);
    EXPECT_EQ(line.getCounts, std::vector<ovU32>(11, 12));
    EXPECT_EQ(line.resets, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(FrameTest, WhatAFailedOrFlaggedExchangeLeftIsDrainedBeforeTheNextRequest) {
    const struct {
        const char* name;
        Bytes reply;
        int result;
    } cases[] = {
        {"refused header", joined({responseMake(3, 0x8000, 1), Bytes(40, 0x55)}), 0},
        {"error code with data", joined({responseHeaderMake(255, 0xFF03, 1, 6), Bytes(6, 0x55)}),
         1},
        {"over 500", joined({responseHeaderMake(255, 0x8000, 1, 501), Bytes(501, 0x55)}), 1},
    };
    for (const auto& c : cases) {
        FakeLine fresh;
        protocolContextInit(&ctx, &fresh.adapter);
        fresh.replies.push_back(c.reply);
        EXPECT_EQ(ping(), c.result) << c.name;
        // The remains arrive after the exchange has given up on them.
        const std::size_t left = fresh.incoming.size();
        EXPECT_GT(left, 0u) << c.name;
        fresh.calls.clear();
        fresh.getCounts.clear();
        fresh.replies.push_back(responseMake(255, 0x8000, sequenceNext()));
        EXPECT_EQ(ping(), 1) << c.name;
        // Read in chunks until one comes back short, before anything else is done.
        EXPECT_EQ(fresh.calls.front(), "get") << c.name;
        EXPECT_EQ(std::count(fresh.getCounts.begin(), fresh.getCounts.end(), 64u), left / 64 + 1)
            << c.name;
    }
}

TEST_F(FrameTest, ASoundAnswerCostsNoDrain) {
    line.replies.push_back(responseMake(255, 0x8000, 1, {1, 2}));
    ASSERT_EQ(ping(), 1);
    line.getCounts.clear();
    line.replies.push_back(responseMake(255, 0x8000, 2));
    ASSERT_EQ(ping(), 1);
    EXPECT_EQ(line.getCounts, (std::vector<ovU32>{12}));
}

TEST_F(FrameTest, AForeignOrDamagedHeaderFailsTheExchangeAsItStands) {
    const Bytes good = responseMake(255, 0x8000, 1);
    Bytes badChecksum = good;
    badChecksum[11] ^= 0x01;
    const struct {
        const char* name;
        Bytes reply;
    } cases[] = {
        {"request start byte", frameMake(0x7B, 255, 0x8000, 1, {})},
        {"other address", responseMake(3, 0x8000, 1)},
        {"command not flipped", responseMake(255, 0x0000, 1)},
        {"other command", responseMake(255, 0x8001, 1)},
        {"header checksum", badChecksum},
    };
    for (const auto& c : cases) {
        protocolContextInit(&ctx, &line.adapter);
        hooksAttach();
        ctx.lastError = 0xFF02;
        line.resets.clear();
        line.replies.push_back(c.reply);
        EXPECT_EQ(ping(), 0) << c.name;
        EXPECT_EQ(ctx.lastError, 0xFF02) << c.name;
        EXPECT_EQ(line.resets, (std::vector<std::int32_t>{0})) << c.name;
    }
    EXPECT_EQ(hookEvents, std::vector<std::string>(std::size(cases), "sent"));
}

TEST_F(FrameTest, ADeviceErrorCodeIsAcceptedWithoutReadingItsData) {
    for (const ovU16 code : {0xFF03, 0xFF00, 0xFFFF}) {
        FakeLine fresh;
        protocolContextInit(&ctx, &fresh.adapter);
        fresh.replies.push_back(joined({responseHeaderMake(255, code, 1, 6), {1, 2, 3, 4, 5, 6}}));
        EXPECT_EQ(ping(), 1);
        EXPECT_EQ(ctx.lastError, code);
        EXPECT_EQ(fresh.getCounts, (std::vector<ovU32>{12}));
        EXPECT_EQ(fresh.incoming.size(), 6u);
    }
}

TEST_F(FrameTest, AnOverlongAnnouncementIsFlaggedAndItsDataLeftInTheChannel) {
    hooksAttach();
    line.replies.push_back(joined({responseHeaderMake(255, 0x8000, 1, 501), Bytes(501, 0x55)}));
    EXPECT_EQ(ping(), 1);
    EXPECT_EQ(ctx.lastError, 0xFF04);
    EXPECT_EQ(line.getCounts, (std::vector<ovU32>{12}));
    EXPECT_EQ(line.incoming.size(), 501u);
    EXPECT_EQ(hookEvents, (std::vector<std::string>{"sent", "received"}));
    // The next request clears them.
    line.replies.push_back(responseMake(255, 0x8000, 2));
    EXPECT_EQ(ping(), 1);
    EXPECT_EQ(ctx.lastError, 0);
}

TEST_F(FrameTest, UnusableResponseDataAreFlaggedAndResetTheChannel) {
    const Bytes data = {0x10, 0x20, 0x30, 0x40};
    Bytes corrupted = responseMake(255, 0x8000, 1, data);
    corrupted[13] ^= 0x40;
    const struct {
        const char* name;
        Bytes reply;
        ovU16 error;
        std::vector<std::int32_t> resets;
    } cases[] = {
        {"complete", responseMake(255, 0x8000, 1, data), 0, {0}},
        {"cut short",
         joined({responseHeaderMake(255, 0x8000, 1, 8), {1, 2, 3, 4, 5}}),
         0xFF00,
         {0, 1}},
        {"nothing after the header", responseHeaderMake(255, 0x8000, 1, 6), 0xFF00, {0}},
        {"odd length",
         joined({responseHeaderMake(255, 0x8000, 1, 5), {1, 2, 3, 4, 5}}),
         0xFF01,
         {0, 1}},
        {"data checksum", corrupted, 0xFF02, {0, 1}},
    };
    for (const auto& c : cases) {
        FakeLine fresh;
        protocolContextInit(&ctx, &fresh.adapter);
        fresh.replies.push_back(c.reply);
        EXPECT_EQ(ping(), 1) << c.name;
        EXPECT_EQ(ctx.lastError, c.error) << c.name;
        EXPECT_EQ(fresh.resets, c.resets) << c.name;
    }
}

TEST_F(FrameTest, ResponseDataLandAfterTheHeaderWithTheirChecksum) {
    const Bytes data = {9, 8, 7, 6, 5, 4};
    const Bytes reply = responseMake(255, 0x8000, 1, data);
    line.replies.push_back(reply);
    EXPECT_EQ(ping(), 1);
    EXPECT_EQ(Bytes(ctx.frame, ctx.frame + reply.size()), reply);
    EXPECT_EQ(frameLengthFieldGet(ctx), 8);
}

TEST_F(FrameTest, APartialHeaderIsReadAgainFromTheStart) {
    const Bytes reply = responseMake(255, 0x8000, 0x0777);
    // 8 of the 12 bytes, then silence: the second read finds nothing.
    line.replies.push_back(Bytes(reply.begin(), reply.begin() + 8));
    EXPECT_EQ(ping(), 0);
    EXPECT_EQ(line.getCounts, (std::vector<ovU32>{12, 12}));
    EXPECT_EQ(line.resets, (std::vector<std::int32_t>{0}));

    // A whole header after a partial one lands at buffer byte 0 again.
    FakeLine fresh;
    protocolContextInit(&ctx, &fresh.adapter);
    const Bytes whole = responseMake(255, 0x8000, 1);
    fresh.readSizes = {5};
    fresh.replies.push_back(joined({{1, 2, 3, 4, 5}, whole}));
    EXPECT_EQ(ping(), 1);
    EXPECT_EQ(headerInBuffer(), whole);
}

TEST_F(FrameTest, ATrickleOfPartialHeadersEndsAfterElevenReads) {
    line.readSizes = std::deque<ovU32>(11, 5);
    line.replies.push_back(Bytes(11 * 5 + 3, 0x7A));
    EXPECT_EQ(ping(), 0);
    EXPECT_EQ(line.getCounts, std::vector<ovU32>(11, 12));
    EXPECT_EQ(line.resets, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(FrameTest, SilenceResetsTheChannelOnlyWhenItReportsAnError) {
    EXPECT_EQ(ping(), 0);
    EXPECT_EQ(line.resets, (std::vector<std::int32_t>{0}));
    line.resets.clear();
    line.errorFlags = 0x8;
    EXPECT_EQ(ping(), 0);
    EXPECT_EQ(line.resets, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(FrameTest, ReadsWaitTheTransmitEstimatePlusThePacketTimeout) {
    line.estimateMs = 2;
    ctx.packetTimeout = 250;
    line.replies.push_back(responseMake(255, 0x8000, 1, {1, 2}));
    EXPECT_EQ(frameTransact(&ctx, 0, 0), 1);
    // The request's whole frame, then the header, then the data and their checksum.
    EXPECT_EQ(line.estimateCounts, (std::vector<ovU32>{12, 12, 4}));
    EXPECT_EQ(line.getTimeouts, (std::vector<ovU32>{252, 252}));
}

TEST_F(FrameTest, AFrameNotSentEndsTheExchangeQuietly) {
    hooksAttach();
    ctx.lastError = 0xFF03;
    line.txBeginAnswer = false;
    EXPECT_EQ(ping(), 0);
    EXPECT_TRUE(line.putCounts.empty());
    EXPECT_EQ(line.txEnds, (std::vector<std::int32_t>{0}));

    line.txBeginAnswer = true;
    line.txEnds.clear();
    line.putLimit = 11;
    std::fill(ctx.frame + 12, ctx.frame + 16, 0x33);
    EXPECT_EQ(frameTransact(&ctx, 0x20, 4), 0);
    // The short header stops the sending: no data follow.
    EXPECT_EQ(line.putCounts, (std::vector<ovU32>{12}));
    EXPECT_EQ(line.txEnds, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(line.getCounts.empty());
    EXPECT_TRUE(hookEvents.empty());
    EXPECT_EQ(ctx.lastError, 0xFF03);
}

TEST_F(FrameTest, AShortDataWriteCountsTheFrameAsNotSent) {
    line.putLimit = 12;
    EXPECT_EQ(frameTransact(&ctx, 0x20, 20), 0);
    EXPECT_EQ(line.putCounts, (std::vector<ovU32>{12, 20}));
    EXPECT_EQ(line.txEnds, (std::vector<std::int32_t>{0}));
}

TEST_F(FrameTest, TheUartsEmptyHandshakeSlotsMeanGo) {
    channelAdapter uartLike = line.adapter;
    uartLike.txBegin = nullptr;
    uartLike.txEnd = nullptr;
    ctx.adapter = &uartLike;
    line.replies.push_back(responseMake(255, 0x8000, 1));
    EXPECT_EQ(ping(), 1);
    EXPECT_TRUE(line.txEnds.empty());
}

TEST_F(FrameTest, AMissingAdapterOrContextFailsWithoutHarm) {
    channelAdapter empty{};
    ctx.adapter = &empty;
    EXPECT_EQ(ping(), 0);
    EXPECT_EQ(frameTransact(nullptr, 0, 0), 0);

    protocolContext untouched{};
    untouched.packetTimeout = 7;
    protocolContextInit(&untouched, nullptr);
    EXPECT_EQ(untouched.packetTimeout, 7u);
}

TEST_F(FrameTest, ARequestLongerThanTheBufferIsNeverSent) {
    EXPECT_EQ(frameTransact(&ctx, 0x20, 499), 0);
    EXPECT_TRUE(line.calls.empty());
    line.replies.push_back(responseMake(255, 0x8020, 1));
    EXPECT_EQ(frameTransact(&ctx, 0x20, 498), 1);
    EXPECT_EQ(line.requests[0].bytes.size(), 512u);
}

TEST_F(FrameTest, TheBreakerStopsTheExchangeWhereverItIsAsked) {
    // Questions: 0 before anything, 1 txBegin, 2 header write, 3 before the data, 4 data
    // write, 5 checksum write, 6 after the estimate, 7 the first read, 8 after it, 9 the
    // header checks. A break at txBegin answers "go" without asking the channel.
    const struct {
        int breakFrom;
        int result;
        std::vector<ovU32> puts;
        std::vector<std::int32_t> txEnds;
        std::vector<std::string> hooksRun;
    } cases[] = {
        {0, 0, {}, {}, {}},
        {1, 0, {}, {0}, {}},
        {2, 0, {}, {0}, {}},
        {3, 0, {12}, {1}, {"sent"}},
        {4, 0, {12}, {0}, {}},
        {5, 0, {12, 2}, {0}, {}},
        {6, 0, {12, 2, 2}, {1}, {"sent"}},
        {7, 0, {12, 2, 2}, {1}, {"sent"}},
        {8, 0, {12, 2, 2}, {1}, {"sent"}},
        {9, 0, {12, 2, 2}, {1}, {"sent"}},
        {10, 1, {12, 2, 2}, {1}, {"sent", "received"}},
    };
    for (const auto& c : cases) {
        FakeLine fresh;
        BreakerHook breaker;
        breaker.breakFrom = c.breakFrom;
        fresh.adapter.breakerHook = &breaker.hook;
        fresh.replies.push_back(responseMake(255, 0x8020, 1));
        protocolContextInit(&ctx, &fresh.adapter);
        hooksAttach();
        hookEvents.clear();
        EXPECT_EQ(frameTransact(&ctx, 0x20, 2), c.result) << c.breakFrom;
        EXPECT_EQ(fresh.putCounts, c.puts) << c.breakFrom;
        EXPECT_EQ(std::count(fresh.calls.begin(), fresh.calls.end(), "txBegin"),
                  c.breakFrom <= 1 ? 0 : 1)
            << c.breakFrom;
        EXPECT_EQ(fresh.txEnds, c.txEnds) << c.breakFrom;
        EXPECT_EQ(hookEvents, c.hooksRun) << c.breakFrom;
    }
}

TEST_F(FrameTest, TheHooksRunAroundTheExchangeOnlyWhileATableIsSet) {
    line.replies.push_back(responseMake(255, 0x8000, 1));
    EXPECT_EQ(ping(), 1);
    hooksAttach();
    // The reply is read only once the frame-sent hook has returned.
    hooks.frameSent = [](protocolContext* context) {
        eventsOf(context).push_back("sent");
        static_cast<FakeLine*>(context->adapter->owner)->queue(responseMake(255, 0x8000, 2));
    };
    EXPECT_EQ(ping(), 1);
    line.replies.push_back(responseMake(3, 0x8000, sequenceNext()));
    EXPECT_EQ(ping(), 0);
    EXPECT_EQ(hookEvents, (std::vector<std::string>{"sent", "received", "sent"}));
    hookTableSet(&ctx, nullptr);
    line.replies.push_back(responseMake(255, 0x8000, sequenceNext()));
    EXPECT_EQ(ping(), 1);
    EXPECT_EQ(hookEvents.size(), 3u);
    hookTableClear(&hooks);
    EXPECT_EQ(hooks.frameSent, nullptr);
    EXPECT_EQ(hooks.owner, &hookEvents);
}

TEST(ProtocolContext, InitialisesTheDefaultsAndKeepsItsOwner) {
    FakeLine line;
    protocolContext ctx{};
    std::fill(std::begin(ctx.frame), std::end(ctx.frame), 0xAA);
    int owner = 0;
    ctx.owner = &owner;
    ctx.lastError = 0xFF01;
    ctx.deviceAddress = 4;
    protocolHooks hooks{};
    ctx.hooks = &hooks;
    protocolContextInit(&ctx, &line.adapter);
    EXPECT_EQ(Bytes(ctx.frame, ctx.frame + 12), Bytes(12, 0));
    EXPECT_EQ(ctx.frame[12], 0xAA);
    EXPECT_EQ(ctx.packetTimeout, 100u);
    EXPECT_EQ(ctx.deviceAddress, 255);
    EXPECT_EQ(ctx.adapter, &line.adapter);
    EXPECT_EQ(ctx.hooks, nullptr);
    EXPECT_EQ(ctx.lastError, 0);
    EXPECT_EQ(ctx.owner, &owner);
}
