// Transmit estimates: the per-character time, the channel's estimate and the frame
// engine's whole-count estimate.

#include "CommTestSupport.h"

#include "framework/comm/OvChannelAdapter.h"

using namespace commtest;

namespace {

struct Line {
    std::int32_t baud;
    std::int32_t bits;
    std::int32_t parity;
    std::int32_t stopBits;
};

void lineSet(OvChannelIoUart& uart, const Line& line) {
    uart.baudSet(line.baud);
    uart.bitsSet(line.bits);
    uart.paritySet(line.parity);
    uart.stopBitsSet(line.stopBits);
}

} // namespace

TEST(OvChannelIoUartEstimate, PerCharacterTimeIsOneAndAHalfBitTimesAtLeastOneMs) {
    struct Case {
        ovU32 baud;
        ovU32 bits;
        bool parity;
        ovU32 stopBits;
        ovU32 ms;
    };
    const Case cases[] = {
        {9600, 8, false, 0, 1},  {2400, 8, false, 0, 6}, {4800, 8, false, 0, 3},
        {1000, 8, false, 0, 15}, {2400, 5, false, 0, 4}, {110, 7, true, 2, 150},
        {921600, 8, true, 2, 1}, {300, 8, false, 1, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baud);
        EXPECT_EQ(OvChannelIoUart::getMaxByteTmo(c.baud, c.bits, c.parity, c.stopBits), c.ms);
    }
    EXPECT_EQ(ovThrownMessage([] { OvChannelIoUart::getMaxByteTmo(0, 8, false, 0); }),
              u"Baud rate 0 is not supported.");
}

TEST(OvChannelIoUartEstimate, ChannelDividesPerCharacterTheEngineOverTheWholeCount) {
    struct Case {
        Line line;
        ovU32 count;
        ovU32 channel;
        ovU32 engine;
    };
    const Case cases[] = {
        {{9600, 8, 0, 0}, 12, 12, 18},    {{9600, 8, 0, 0}, 1, 1, 1},
        {{9600, 8, 0, 0}, 14, 14, 21},    {{9600, 8, 0, 0}, 500, 500, 781},
        {{9600, 8, 0, 0}, 512, 512, 800}, {{2400, 8, 0, 0}, 10, 60, 62},
        {{2400, 8, 0, 0}, 12, 72, 75},    {{2400, 8, 2, 0}, 12, 72, 82},
        {{115200, 8, 0, 0}, 12, 12, 1},   {{115200, 8, 0, 0}, 512, 512, 66},
        {{921600, 8, 0, 0}, 12, 12, 0},   {{9600, 8, 0, 0}, 0, 0, 0},
    };
    UartHolder holder;
    channelAdapter adapter{};
    holder.uart.channelAdapterGet(adapter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.baud * 1000 + c.count);
        lineSet(holder.uart, c.line);
        EXPECT_EQ(holder.uart.txTimeEstimateGet(c.count), c.channel);
        EXPECT_EQ(adapter.txTimeEstimateGet(&adapter, c.count), c.engine);
    }
}
