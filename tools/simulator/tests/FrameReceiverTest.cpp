// Cutting requests out of the received byte stream: noise and broken headers skipped, frames split
// across reads, and the protocol errors an instrument answers for unusable data.

#include "tools/simulator/FrameReceiver.h"

#include "TestFrames.h"

#include <gtest/gtest.h>

namespace {

using namespace simulator;
using test::Bytes;
using test::requestOf;

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A sound header announcing lengthField bytes, followed by the given bytes.
Bytes headerAnnouncing(std::uint16_t lengthField, const Bytes& following = {}) {
    Bytes frame{0x7B, 0xFF, 0x20, 0x00};
    test::wordAppend(frame, lengthField);
    test::wordAppend(frame, 1);
    test::wordAppend(frame, 0);
    test::wordAppend(frame, test::checksumOf(frame));
    frame.insert(frame.end(), following.begin(), following.end());
    return frame;
}

struct Taken {
    std::uint16_t command;
    std::uint16_t sequence;
    Bytes data;
    std::uint16_t error;
};

std::vector<Taken> takeAll(FrameReceiver& receiver) {
    std::vector<Taken> taken;
    while (const std::optional<ReceivedFrame> frame = receiver.frameTake()) {
        taken.push_back({frame->header.command, frame->header.sequence, frame->data, frame->error});
    }
    return taken;
}

void expectTaken(const std::vector<Taken>& got, const std::vector<Taken>& wanted) {
    ASSERT_EQ(got.size(), wanted.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].command, wanted[i].command);
        EXPECT_EQ(got[i].sequence, wanted[i].sequence);
        EXPECT_EQ(got[i].data, wanted[i].data);
        EXPECT_EQ(got[i].error, wanted[i].error);
    }
}

TEST(FrameReceiver, StreamsCutIntoRequests) {
    const Bytes ping = requestOf(255, 0, 1);
    Bytes brokenHeader = requestOf(255, 0, 2);
    brokenHeader[10] ^= 0x01;
    Bytes damagedData = requestOf(255, 0x20, 4, {1, 2, 3, 4});
    damagedData[13] ^= 0x40;
    struct Case {
        const char* name;
        Bytes stream;
        std::vector<Taken> taken;
        bool pending;
    } cases[] = {
        {"one ping", ping, {{0, 1, {}, 0}}, false},
        {"noise, even a lone start byte, before it",
         joined({{0x00, 0x7B, 0x7A, 0x55}, ping}),
         {{0, 1, {}, 0}},
         false},
        {"a header with a bad checksum is skipped",
         joined({brokenHeader, ping}),
         {{0, 1, {}, 0}},
         false},
        {"two frames back to back",
         joined({requestOf(255, 0x20, 7, {9, 8}), requestOf(3, 1, 8, {5, 0})}),
         {{0x20, 7, {9, 8}, 0}, {1, 8, {5, 0}, 0}},
         false},
        {"an empty data block with its checksum",
         headerAnnouncing(2, {0xFF, 0xFF}),
         {{0x20, 1, {}, 0}},
         false},
        {"data checksum wrong", damagedData, {{0x20, 4, {1, 0x42, 3, 4}, 0xFF02}}, false},
        {"length over 500 taken at once", headerAnnouncing(501), {{0x20, 1, {}, 0xFF04}}, false},
        {"odd length taken at once",
         headerAnnouncing(5, {1, 2, 3}),
         {{0x20, 1, {}, 0xFF01}},
         false},
        {"exactly 500 waits for its data", headerAnnouncing(500, Bytes(100, 0)), {}, true},
        {"half a header waits", Bytes(ping.begin(), ping.begin() + 7), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameReceiver receiver;
        receiver.bytesAdd(c.stream.data(), c.stream.size());
        expectTaken(takeAll(receiver), c.taken);
        EXPECT_EQ(receiver.dataPending(), c.pending);
    }
}

TEST(FrameReceiver, FrameArrivingByteByByte) {
    const Bytes frame = requestOf(5, 0x20, 0x1234, {0x0B, 0x08, 0x13, 0x00, 0x05, 0x00});
    FrameReceiver receiver;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
        receiver.bytesAdd(&frame[i], 1);
        ASSERT_FALSE(receiver.frameTake()) << i;
    }
    receiver.bytesAdd(&frame.back(), 1);
    expectTaken(takeAll(receiver), {{0x20, 0x1234, {0x0B, 0x08, 0x13, 0x00, 0x05, 0x00}, 0}});
}

TEST(FrameReceiver, DataThatStopShortAreGivenUpWithTheirHeader) {
    const Bytes frame = requestOf(9, 0x20, 3, {1, 2, 3, 4, 5, 6});
    FrameReceiver receiver;
    receiver.bytesAdd(frame.data(), 15);
    ASSERT_FALSE(receiver.frameTake());
    ASSERT_TRUE(receiver.dataPending());
    const ReceivedFrame incomplete = receiver.incompleteTake();
    EXPECT_EQ(incomplete.error, 0xFF00);
    EXPECT_EQ(incomplete.header.address, 9);
    EXPECT_EQ(incomplete.header.sequence, 3);
    EXPECT_EQ(incomplete.data, (Bytes{1, 2, 3}));
    EXPECT_FALSE(receiver.dataPending());
    // Nothing of the abandoned frame is left to spoil the next one.
    const Bytes ping = requestOf(9, 0, 4);
    receiver.bytesAdd(ping.data(), ping.size());
    expectTaken(takeAll(receiver), {{0, 4, {}, 0}});
}

} // namespace
