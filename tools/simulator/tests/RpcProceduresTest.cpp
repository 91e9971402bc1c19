// The procedure table: calls reach the procedure set for their RPC id and signature id, and every
// refusal carries the status an instrument gives.

#include "tools/simulator/RpcProcedures.h"

#include "tools/simulator/WireReader.h"
#include "tools/simulator/WireWriter.h"

#include "TestFrames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace simulator;
using test::Bytes;
using test::rpcDataOf;

// A table with a few procedures of the kinds the instrument families use.
class RpcProceduresTest : public testing::Test {
protected:
    void SetUp() override {
        procedures.procedureSet(0x080B, 19, [this](const RpcCall& call) {
            lastCall = call;
            return RpcAnswer::success();
        });
        procedures.procedureSet(2052, 12, [](const RpcCall&) {
            return RpcAnswer::success(WireWriter().byteArray({1, 2, 3}).bytes());
        });
        procedures.procedureSet(11, 3, [](const RpcCall&) { return RpcAnswer::failure(9); });
        procedures.procedureSet(2056, 18, [](const RpcCall& call) {
            const std::uint16_t page = WireReader(call.parameters).u16();
            return RpcAnswer::success(WireWriter().u16(page).bytes());
        });
        procedures.procedureSet(40, 4, [](const RpcCall& call) {
            // Reads a parameter its signature does not have.
            WireReader(call.parameters).u8();
            return RpcAnswer::success();
        });
        procedures.procedureSet(41, 12,
                                [](const RpcCall&) { return RpcAnswer::success(Bytes(495, 0)); });
    }

    Bytes answer(const Bytes& request) const { return procedures.answer(request).value(); }

    RpcProcedures procedures;
    RpcCall lastCall;
};

TEST_F(RpcProceduresTest, Answers) {
    struct Case {
        const char* name;
        Bytes request;
        Bytes answer;
    } cases[] = {
        {"value of a byte array", rpcDataOf(2052, 12), {0x04, 0x08, 0, 0, 3, 0, 0, 0, 1, 2, 3}},
        {"no value", rpcDataOf(0x080B, 19, {5, 0}), {0x0B, 0x08, 0, 0}},
        {"parameter reaches the procedure",
         rpcDataOf(2056, 18, {0x34, 0x12}),
         {0x08, 0x08, 0, 0, 0x34, 0x12}},
        {"status of the procedure, no value", rpcDataOf(11, 3), {11, 0, 9, 0}},
        {"id not implemented", rpcDataOf(12, 3), {12, 0, 1, 0}},
        {"id known with another signature", rpcDataOf(11, 4), {11, 0, 6, 0}},
        {"signature 0 unknown", rpcDataOf(11, 0), {11, 0, 5, 0}},
        {"signature 33 unknown", rpcDataOf(77, 33), {77, 0, 5, 0}},
        {"parameters not of the signature", rpcDataOf(0x080B, 19, {5}), {0x0B, 0x08, 2, 0}},
        {"procedure that throws", rpcDataOf(40, 4), {40, 0, 2, 0}},
        {"value longer than a frame", rpcDataOf(41, 12), {41, 0, 2, 0}},
        {"implemented list, itself included, ascending",
         rpcDataOf(0, 12),
         {0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 11, 0, 40, 0, 41, 0, 0x04, 0x08, 0x08, 0x08, 0x0B, 0x08}},
        {"implemented list asked with another signature", rpcDataOf(0, 4), {0, 0, 6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answer(c.request), c.answer);
    }
}

TEST_F(RpcProceduresTest, ProcedureSeesItsCallWithoutTheFillByte) {
    answer(rpcDataOf(0x080B, 19, {5, 0}));
    EXPECT_EQ(lastCall.rpcId, 0x080B);
    EXPECT_EQ(lastCall.signatureId, 19);
    EXPECT_EQ(lastCall.parameters, Bytes{5});
}

TEST_F(RpcProceduresTest, ProcedureSetInPlaceOfTheList) {
    procedures.procedureSet(0, 12, [](const RpcCall&) {
        return RpcAnswer::success(WireWriter().byteArray({1, 0}).bytes());
    });
    EXPECT_EQ(answer(rpcDataOf(0, 12)), (Bytes{0, 0, 0, 0, 2, 0, 0, 0, 1, 0}));
}

TEST_F(RpcProceduresTest, ProcedureReplaced) {
    procedures.procedureSet(
        11, 3, [](const RpcCall&) { return RpcAnswer::success(WireWriter().u16(7).bytes()); });
    EXPECT_EQ(answer(rpcDataOf(11, 3)), (Bytes{11, 0, 0, 0, 7, 0}));
}

TEST_F(RpcProceduresTest, RequestsTooShortForTheirIdsAreRefused) {
    EXPECT_FALSE(procedures.answer({}));
    EXPECT_FALSE(procedures.answer({0x04, 0x08, 12}));
}

TEST_F(RpcProceduresTest, ProceduresThatCannotBeCalledAreRefused) {
    const RpcHandler handler = [](const RpcCall&) { return RpcAnswer::success(); };
    for (const std::uint16_t signatureId : {0, 33}) {
        EXPECT_THROW(procedures.procedureSet(1, signatureId, handler), std::invalid_argument);
    }
    EXPECT_THROW(procedures.procedureSet(1, 1, {}), std::invalid_argument);
    EXPECT_EQ(answer(rpcDataOf(1, 1)), (Bytes{1, 0, 1, 0}));
}

} // namespace
