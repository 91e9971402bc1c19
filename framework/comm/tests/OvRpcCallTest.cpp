// The RPC call layer: request payloads byte for byte, return values, and the statuses the
// layer makes of damaged, foreign, missing and refused answers.

#include "RpcTestSupport.h"

#include "framework/comm/OvRpcCall.h"

#include <bit>
#include <cstring>

using namespace rpctest;

namespace {

class RpcCallTest : public ::testing::Test {
protected:
    void SetUp() override { protocolContextInit(&ctx, &line.adapter); }

    // The request data of the last call, RPC id and signature id included.
    Bytes lastRequestData() const { return line.requests.back().data(); }
    void answerWith(ovU16 rpcId, ovU16 status, const Bytes& value = {}) {
        device.procedures[rpcId] = {status, value};
    }

    FakeLine line;
    FakeDevice device{line};
    protocolContext ctx{};
};

Bytes floatBytes(float value) {
    return littleEndian32(std::bit_cast<ovU32>(value));
}

} // namespace

TEST_F(RpcCallTest, AnOddParameterLengthIsFilledToAnEvenOne) {
    EXPECT_EQ(rpcCallSig<19>(&ctx, 0x080B, nullptr, ovU8{5}), 1);
    EXPECT_EQ(lastRequestData(), (Bytes{0x0B, 0x08, 0x13, 0x00, 0x05, 0x00}));
    EXPECT_EQ(line.requests.back().lengthField(), 8);
    EXPECT_EQ(line.requests.back().command(), 0x20);
}

TEST_F(RpcCallTest, ParametersPackInSignatureOrderWithoutAlignment) {
    Bytes array = {0xA1, 0xA2, 0xA3};
    const ovBA view{3, array.data()};
    const struct {
        const char* name;
        std::function<ovU16()> call;
        Bytes parameters;
    } cases[] = {
        {"15", [&] { return rpcCallSig<15>(&ctx, 1, nullptr, ovU16{0xBEEF}); }, {0xEF, 0xBE}},
        {"16", [&] { return rpcCallSig<16>(&ctx, 1, nullptr, 1.5f); }, floatBytes(1.5f)},
        {"17",
         [&] {
             ovBL flag = 0;
             return rpcCallSig<17>(&ctx, 1, &flag, ovDT{-2});
         },
         littleEndian64(static_cast<std::uint64_t>(-2))},
        {"20", [&] { return rpcCallSig<20>(&ctx, 1, nullptr, ovU32{0x01020304}); }, {4, 3, 2, 1}},
        // Only the low byte of the flag travels; then the fill byte.
        {"21", [&] { return rpcCallSig<21>(&ctx, 1, nullptr, ovBL{0x1FF}); }, {0xFF, 0}},
        {"22", [&] { return rpcCallSig<22>(&ctx, 1, nullptr, ovU8{9}, -1.0f); },
         joined({{9}, floatBytes(-1.0f), {0}})},
        {"14",
         [&] { return rpcCallSig<14>(&ctx, 1, nullptr, view); },
         {3, 0, 0, 0, 0xA1, 0xA2, 0xA3, 0}},
        {"25",
         [&] {
             ovU16 result = 0;
             return rpcCallSig<25>(&ctx, 1, &result, view, ovBL{1});
         },
         {3, 0, 0, 0, 0xA1, 0xA2, 0xA3, 1}},
        {"27",
         [&] { return rpcCallSig<27>(&ctx, 1, nullptr, ovU8{7}, view); },
         {7, 3, 0, 0, 0, 0xA1, 0xA2, 0xA3}},
        {"29",
         [&] {
             ovBA result{};
             return rpcCallSig<29>(&ctx, 1, &result, ovU32{1}, ovU32{2});
         },
         {1, 0, 0, 0, 2, 0, 0, 0}},
        {"30",
         [&] { return rpcCallSig<30>(&ctx, 1, nullptr, ovU32{5}, ovBA{}); },
         {5, 0, 0, 0, 0, 0, 0, 0}},
        {"32",
         [&] { return rpcCallSig<32>(&ctx, 1, nullptr, ovU8{1}, ovU8{2}, ovU16{0x0403}); },
         {1, 2, 3, 4}},
    };
    answerWith(1, 0, {0, 0, 0, 0, 0, 0, 0, 0});
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(), 0) << c.name;
        const Bytes data = lastRequestData();
        EXPECT_EQ(Bytes(data.begin() + 4, data.end()), c.parameters) << c.name;
        EXPECT_EQ(data[2], std::stoi(c.name)) << c.name;
    }
}

TEST_F(RpcCallTest, ParametersMustFitTheFrame) {
    Bytes array(494, 0x11);
    EXPECT_EQ(rpcCallSig<14>(&ctx, 2, nullptr, ovBA{494, array.data()}), 4);
    EXPECT_EQ(rpcCallSig<14>(&ctx, 2, nullptr, ovBA{491, array.data()}), 4);
    EXPECT_TRUE(line.requests.empty());
    EXPECT_EQ(rpcCallSig<14>(&ctx, 2, nullptr, ovBA{489, array.data()}), 1);
    EXPECT_EQ(line.requests.back().lengthField(), 500);
    EXPECT_EQ(rpcCallSig<14>(&ctx, 2, nullptr, ovBA{490, array.data()}), 1);
    EXPECT_EQ(line.requests.back().lengthField(), 500);
    EXPECT_EQ(line.requests.back().data().size(), 498u);
    // A view without bytes never reaches the frame.
    EXPECT_EQ(rpcCallSig<14>(&ctx, 2, nullptr, ovBA{4, nullptr}), 4);
}

TEST_F(RpcCallTest, ReturnValuesUnpackFromTheReplyData) {
    const Bytes many = {0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5, 0x96, 0x87};
    const struct {
        const char* name;
        Bytes value;
        std::function<std::int64_t(protocolContext*)> call;
        std::int64_t expected;
    } cases[] = {
        {"u8 from three bytes",
         {0x7F, 1, 2},
         [](protocolContext* c) {
             ovU8 v = 0;
             rpcCallSig<2>(c, 9, &v);
             return v;
         },
         0x7F},
        {"u16", many,
         [](protocolContext* c) {
             ovU16 v = 0;
             rpcCallSig<3>(c, 9, &v);
             return v;
         },
         0xE1F0},
        {"u32", many,
         [](protocolContext* c) {
             ovU32 v = 0;
             rpcCallSig<4>(c, 9, &v);
             return v;
         },
         0xC3D2E1F0},
        {"i8",
         {0xFE},
         [](protocolContext* c) {
             std::int8_t v = 0;
             rpcCallSig<6>(c, 9, &v);
             return v;
         },
         -2},
        {"i16",
         {0x00, 0x80},
         [](protocolContext* c) {
             std::int16_t v = 0;
             rpcCallSig<7>(c, 9, &v);
             return v;
         },
         -32768},
        {"i32",
         {0xFF, 0xFF, 0xFF, 0xFF},
         [](protocolContext* c) {
             std::int32_t v = 0;
             rpcCallSig<8>(c, 9, &v);
             return v;
         },
         -1},
        {"i64", many,
         [](protocolContext* c) {
             std::int64_t v = 0;
             rpcCallSig<9>(c, 9, &v);
             return v;
         },
         static_cast<std::int64_t>(0x8796A5B4C3D2E1F0ull)},
        {"dt", littleEndian64(1234567890123),
         [](protocolContext* c) {
             ovDT v = 0;
             rpcCallSig<11>(c, 9, &v);
             return v;
         },
         1234567890123},
        // A flag byte comes back as it arrived.
        {"bl",
         {0x02},
         [](protocolContext* c) {
             ovBL v = 0;
             rpcCallSig<10>(c, 9, &v);
             return v;
         },
         2},
    };
    for (const auto& c : cases) {
        answerWith(9, 0, c.value);
        EXPECT_EQ(c.call(&ctx), c.expected) << c.name;
    }
}

TEST_F(RpcCallTest, WideAndFloatingValuesKeepEveryBit) {
    answerWith(3, 0, littleEndian64(0xFEDCBA9876543210ull));
    std::uint64_t wide = 0;
    EXPECT_EQ(rpcCallSig<5>(&ctx, 3, &wide), 0);
    EXPECT_EQ(wide, 0xFEDCBA9876543210ull);
    answerWith(3, 0, floatBytes(-273.15f));
    ovF real = 0;
    EXPECT_EQ(rpcCallSig<13>(&ctx, 3, &real), 0);
    EXPECT_EQ(real, -273.15f);
    EXPECT_EQ(rpcCallSig<23>(&ctx, 3, &real, ovU8{1}), 0);
    EXPECT_EQ(real, -273.15f);
}

TEST_F(RpcCallTest, AByteArrayPointsIntoTheFrameBuffer) {
    answerWith(0x0800, 0, {4, 0, 0, 0, 'd', 'a', 't', 'a', 0xEE});
    ovBA array{};
    EXPECT_EQ(rpcCallSig<18>(&ctx, 0x0800, &array, ovU16{3}), 0);
    ASSERT_EQ(array.length, 4u);
    EXPECT_EQ(array.data, ctx.frame + 20);
    EXPECT_EQ(Bytes(array.data, array.data + 4), (Bytes{'d', 'a', 't', 'a'}));
    answerWith(0x0800, 0, {0, 0, 0, 0});
    EXPECT_EQ(rpcCallSig<12>(&ctx, 0x0800, &array), 0);
    EXPECT_EQ(array.length, 0u);
}

TEST_F(RpcCallTest, TheLayerTurnsEveryFailureIntoAStatus) {
    const auto reply = [&](const Bytes& data) {
        line.responder = [data](const Request& request) {
            return responseMake(255, 0x8020, request.sequence(), data);
        };
    };
    // The statuses of an ovU16 call and of a byte-array call; -1: not asked.
    const struct {
        const char* name;
        std::function<void()> arrange;
        int wordStatus;
        int arrayStatus;
        ovU16 lastError;
    } cases[] = {
        {"silence", [&] { line.responder = [](const Request&) { return Bytes(); }; }, 3, 3, 0},
        {"no value", [&] { reply(rpcReplyData(5, 0)); }, 2, 2, 0},
        {"value cut short",
         [&] {
             reply(rpcReplyData(5, 0, {0x01, 0x00}));
         },
         -1, 2, 0},
        {"array count beyond the bytes",
         [&] {
             reply(rpcReplyData(5, 0, {9, 0, 0, 0, 1, 2}));
         },
         -1, 2, 0},
        {"no status",
         [&] {
             reply({5, 0});
         },
         2, 2, 0},
        {"another RPC id",
         [&] {
             reply(rpcReplyData(6, 0, {1, 0}));
         },
         7, 7, 0},
        {"a device status", [&] { reply(rpcReplyData(5, 9)); }, 9, 9, 0},
        {"a parameter error", [&] { reply(rpcReplyData(5, 12)); }, 12, 12, 0},
        {"a protocol error",
         [&] {
             line.responder = [](const Request& request) {
                 return responseMake(255, 0xFF03, request.sequence());
             };
         },
         8, 8, 0xFF03},
    };
    for (const auto& c : cases) {
        c.arrange();
        if (c.wordStatus >= 0) {
            ovU16 word = 0xAAAA;
            EXPECT_EQ(rpcCallSig<3>(&ctx, 5, &word), c.wordStatus) << c.name;
            EXPECT_EQ(word, 0xAAAA) << c.name;
        }
        ovBA array{7, nullptr};
        EXPECT_EQ(rpcCallSig<12>(&ctx, 5, &array), c.arrayStatus) << c.name;
        EXPECT_EQ(array.length, 7u) << c.name;
        EXPECT_EQ(ctx.lastError, c.lastError) << c.name;
    }
}

TEST_F(RpcCallTest, ACutShortFlagIsZeroedWithStatus2) {
    line.responder = [](const Request& request) {
        return responseMake(255, 0x8020, request.sequence(), rpcReplyData(5, 0));
    };
    ovBL flag = 7;
    EXPECT_EQ(rpcCallSig<10>(&ctx, 5, &flag), 2);
    EXPECT_EQ(flag, 0u);
}

TEST_F(RpcCallTest, ACancelledExchangeIsToldFromASilentOne) {
    BreakerHook breaker;
    line.adapter.breakerHook = &breaker.hook;
    device.silent = true;
    EXPECT_EQ(rpcCallSig<1>(&ctx, 5, nullptr), 3);
    breaker.breakFrom = breaker.asked;
    EXPECT_EQ(rpcCallSig<1>(&ctx, 5, nullptr), 16);
    EXPECT_EQ(rpcCallSig<1>(nullptr, 5, nullptr), 3);
}

TEST_F(RpcCallTest, TheRawCallCountsTheFillByteAndTheValue) {
    answerWith(0x0801, 0, {1, 2, 3, 4, 5, 6});
    ctx.frame[16] = 0x42;
    ctx.frame[17] = 0x43;
    ctx.frame[18] = 0x44;
    ovU32 length = 3;
    EXPECT_EQ(rpcCallRaw(&ctx, 0x0801, 27, length), 0);
    EXPECT_EQ(lastRequestData(), (Bytes{0x01, 0x08, 27, 0, 0x42, 0x43, 0x44, 0}));
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(Bytes(ctx.frame + 16, ctx.frame + 22), (Bytes{1, 2, 3, 4, 5, 6}));
    length = 495;
    EXPECT_EQ(rpcCallRaw(&ctx, 0x0801, 27, length), 4);
}

TEST(RpcWire, AByteArrayPackWritesItsCountBeforeItChecksTheBytes) {
    ovU8 area[8] = {};
    ovU8* cursor = area;
    Bytes bytes(5, 0x77);
    EXPECT_FALSE(rpcPackBA(cursor, area + 8, ovBA{5, bytes.data()}));
    EXPECT_EQ(Bytes(area, area + 4), (Bytes{5, 0, 0, 0}));
    cursor = area;
    EXPECT_TRUE(rpcPackBA(cursor, area + 8, ovBA{4, bytes.data()}));
    EXPECT_EQ(cursor, area + 8);
}

TEST(RpcWire, UnpacksStopAtTheEndOfTheUsableArea) {
    const ovU8 area[6] = {2, 0, 0, 0, 0xAB, 0xCD};
    const ovU8* cursor = area;
    ovBA array{};
    EXPECT_FALSE(rpcUnpackBA(cursor, area + 5, array));
    EXPECT_EQ(cursor, area);
    EXPECT_TRUE(rpcUnpackBA(cursor, area + 6, array));
    EXPECT_EQ(cursor, area + 6);
    ovU32 word = 0;
    cursor = area + 3;
    EXPECT_FALSE(rpcUnpackU32(cursor, area + 6, word));
    ovU16 half = 0;
    EXPECT_TRUE(rpcUnpackU16(cursor, area + 6, half));
    EXPECT_EQ(half, 0xAB00);
}
