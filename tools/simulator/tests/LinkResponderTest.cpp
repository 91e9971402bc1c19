// The instrument's answers to the link commands and RPC calls, before any fault is applied: the
// flipped command, the echoed sequence, the protocol error codes, the settings taken up after
// the answer and the fill byte of odd answers.

#include "tools/simulator/LinkResponder.h"

#include "tools/simulator/WireWriter.h"

#include "TestFrames.h"

#include <gtest/gtest.h>

namespace {

using namespace simulator;
using test::Bytes;

ReceivedFrame requestOf(std::uint16_t command, const Bytes& data = {}, std::uint16_t error = 0) {
    ReceivedFrame request;
    request.header = {requestStart, 4,
                      command,      static_cast<std::uint16_t>(data.empty() ? 0 : data.size() + 2),
                      0x1234,       0};
    request.data = data;
    request.error = error;
    return request;
}

class LinkResponderTest : public testing::Test {
protected:
    LinkResponderTest() : responder(procedures, {9600, 115200}) {
        procedures.procedureSet(2052, 12, [](const RpcCall&) {
            return RpcAnswer::success(WireWriter().byteArray({0xAB}).bytes());
        });
    }

    RpcProcedures procedures;
    LinkResponder responder;
};

TEST_F(LinkResponderTest, Answers) {
    struct Case {
        const char* name;
        ReceivedFrame request;
        std::uint16_t command;
        Bytes data;
        std::optional<std::uint8_t> addressAfter;
        std::optional<std::uint32_t> rateAfter;
    } cases[] = {
        {"ping", requestOf(0), 0x8000, {}, {}, {}},
        {"ping with data", requestOf(0, {1, 2}), 0xFF05, {}, {}, {}},
        {"address change", requestOf(1, {7, 0}), 0x8001, {}, 7, {}},
        {"address change to 0", requestOf(1, {0, 0}), 0x8001, {}, 0, {}},
        {"address change to 254", requestOf(1, {254, 0}), 0x8001, {}, 254, {}},
        {"address change to 255", requestOf(1, {255, 0}), 0xFF07, {}, {}, {}},
        {"address word above a byte", requestOf(1, {7, 1}), 0xFF07, {}, {}, {}},
        {"address change of the wrong size", requestOf(1, {7, 0, 0, 0}), 0xFF05, {}, {}, {}},
        {"rate set", requestOf(3, {0x00, 0xC2, 0x01, 0x00}), 0x8003, {}, {}, 115200},
        {"rate not supported", requestOf(3, {0x60, 0x09, 0x00, 0x00}), 0xFF06, {}, {}, {}},
        {"rate set of the wrong size", requestOf(3, {0x80, 0x25}), 0xFF05, {}, {}, {}},
        {"unknown command", requestOf(2), 0xFF03, {}, {}, {}},
        {"a request's command with bit 15 set", requestOf(0x8000), 0xFF03, {}, {}, {}},
        {"RPC, odd answer gets a fill byte",
         requestOf(0x20, {0x04, 0x08, 12, 0}),
         0x8020,
         {0x04, 0x08, 0, 0, 1, 0, 0, 0, 0xAB, 0},
         {},
         {}},
        {"RPC without room for its ids", requestOf(0x20, {0x04, 0x08}), 0xFF05, {}, {}, {}},
        {"request with damaged data", requestOf(0x20, {1, 2}, 0xFF02), 0xFF02, {}, {}, {}},
        {"request that stopped short", requestOf(0x20, {1}, 0xFF00), 0xFF00, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LinkReply reply = responder.reply(c.request, 4);
        EXPECT_EQ(reply.answer.start, answerStart);
        EXPECT_EQ(reply.answer.address, 4);
        EXPECT_EQ(reply.answer.command, c.command);
        EXPECT_EQ(reply.answer.sequence, 0x1234);
        EXPECT_EQ(reply.answer.data, c.data);
        EXPECT_EQ(reply.addressAfter, c.addressAfter);
        EXPECT_EQ(reply.rateAfter, c.rateAfter);
    }
}

} // namespace
