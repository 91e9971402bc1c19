#include "framework/core/OvBinBuffer.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <utility>

namespace {

// n bytes counting up from first.
OvBinBuffer counting(std::uint32_t n, ovU8 first = 1) {
    OvBinBuffer buffer(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        buffer[i] = static_cast<ovU8>(first + i);
    }
    return buffer;
}

bool countsUp(const OvBinBuffer& buffer, std::uint32_t from, std::uint32_t n, ovU8 first = 1) {
    for (std::uint32_t i = 0; i < n; ++i) {
        if (buffer.data()[from + i] != static_cast<ovU8>(first + i)) {
            return false;
        }
    }
    return true;
}

TEST(OvBinBuffer, NewBufferIsEmptyInline) {
    const OvBinBuffer buffer;
    EXPECT_EQ(buffer.capacity(), 32u);
    EXPECT_EQ(buffer.length(), 0u);
    EXPECT_TRUE(buffer.isInline());
    EXPECT_TRUE(OvBinBuffer::null().empty());
    EXPECT_EQ(&OvBinBuffer::null(), &OvBinBuffer::null());
}

TEST(OvBinBuffer, ReserveGrowsToPowersOfTwo) {
    const struct {
        std::uint32_t request;
        std::uint32_t capacity;
        bool inlineStore;
    } cases[] = {
        {0, 32, true},   {1, 32, true},    {32, 32, true},      {33, 64, false},
        {64, 64, false}, {65, 128, false}, {1000, 1024, false}, {1024, 1024, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        OvBinBuffer buffer;
        buffer.reserve(c.request);
        EXPECT_EQ(buffer.capacity(), c.capacity);
        EXPECT_EQ(buffer.isInline(), c.inlineStore);
        EXPECT_EQ(buffer.length(), 0u);
    }
}

TEST(OvBinBuffer, ReserveNeverShrinksNorChangesContents) {
    OvBinBuffer buffer = counting(40);
    buffer.reserve(1000);
    buffer.reserve(10);
    EXPECT_EQ(buffer.capacity(), 1024u);
    EXPECT_EQ(buffer.length(), 40u);
    EXPECT_TRUE(countsUp(buffer, 0, 40));
}

TEST(OvBinBuffer, RequestsBeyondTwoToTheThirtyFirstFailAndLeaveTheBuffer) {
    OvBinBuffer buffer = counting(3);
    EXPECT_THROW(buffer.reserve(0x80000001u), std::bad_alloc);
    EXPECT_EQ(buffer.capacity(), 32u);
    EXPECT_TRUE(countsUp(buffer, 0, 3));
    const ovU8 byte = 0;
    OvBinBuffer full;
    full.resize(16);
    EXPECT_THROW(full.append(0xFFFFFFFFu, &byte), std::bad_alloc);
    EXPECT_EQ(full.length(), 16u);
}

TEST(OvBinBuffer, AppendPastTheInlineStoreMovesToTheHeap) {
    OvBinBuffer buffer = counting(30);
    const OvBinBuffer tail = counting(10, 31);
    buffer.append(tail);
    EXPECT_FALSE(buffer.isInline());
    EXPECT_EQ(buffer.capacity(), 64u);
    EXPECT_EQ(buffer.length(), 40u);
    EXPECT_TRUE(countsUp(buffer, 0, 40));
}

TEST(OvBinBuffer, AppendOfItsOwnBytesSurvivesGrowth) {
    OvBinBuffer inlineBuffer = counting(30);
    inlineBuffer.append(30, inlineBuffer.data());
    EXPECT_EQ(inlineBuffer.length(), 60u);
    EXPECT_TRUE(countsUp(inlineBuffer, 30, 30));

    OvBinBuffer heapBuffer = counting(64);
    heapBuffer.append(heapBuffer);
    EXPECT_EQ(heapBuffer.length(), 128u);
    EXPECT_TRUE(countsUp(heapBuffer, 64, 64));

    OvBinBuffer middle = counting(64);
    middle.append(10, middle.data() + 5);
    EXPECT_TRUE(countsUp(middle, 64, 10, 6));
}

TEST(OvBinBuffer, ZeroLengthNeverReadsThePointer) {
    OvBinBuffer fromView(ovBA{0, nullptr});
    EXPECT_TRUE(fromView.empty());
    fromView.append(0, nullptr);
    EXPECT_TRUE(fromView.empty());
    EXPECT_EQ(OvBinBuffer(nullptr, 0).length(), 0u);
}

TEST(OvBinBuffer, ViewsBothWays) {
    const ovBA empty = ovByteViewFromBuffer(OvBinBuffer());
    EXPECT_EQ(empty.length, 0u);
    EXPECT_EQ(empty.data, nullptr);
    const OvBinBuffer buffer = counting(5);
    const ovBA view = ovByteViewFromBuffer(buffer);
    EXPECT_EQ(view.length, 5u);
    EXPECT_EQ(view.data, buffer.data());
    const OvBinBuffer copy(view);
    EXPECT_TRUE(copy == buffer);
    EXPECT_NE(copy.data(), buffer.data());
}

TEST(OvBinBuffer, SizedConstructionAndResizeFillWithZeros) {
    const OvBinBuffer sized(16);
    EXPECT_TRUE(sized.isInline());
    EXPECT_EQ(sized.length(), 16u);
    EXPECT_EQ(std::memcmp(sized.data(), OvBinBuffer(32).data(), 16), 0);
    EXPECT_EQ(sized.data()[15], 0);

    OvBinBuffer buffer = counting(8);
    buffer.resize(2);
    EXPECT_EQ(buffer.length(), 2u);
    buffer.resize(8);
    EXPECT_TRUE(countsUp(buffer, 0, 2));
    for (std::uint32_t i = 2; i < 8; ++i) {
        EXPECT_EQ(buffer[i], 0) << i;
    }
}

TEST(OvBinBuffer, CopiesSizeTheirStorageByLengthAndAssignmentKeepsLargerStorage) {
    OvBinBuffer large = counting(100);
    large.reserve(1000);
    const OvBinBuffer copy(large);
    EXPECT_EQ(copy.capacity(), 128u);
    EXPECT_TRUE(copy == large);

    OvBinBuffer target;
    target.reserve(256);
    target = counting(4);
    EXPECT_EQ(target.capacity(), 256u);
    EXPECT_EQ(target.length(), 4u);
    EXPECT_TRUE(countsUp(target, 0, 4));

    OvBinBuffer& self = target;
    target = self;
    EXPECT_EQ(target.length(), 4u);
    EXPECT_TRUE(countsUp(target, 0, 4));
}

TEST(OvBinBuffer, MovesLeaveAnEmptyUsableSource) {
    OvBinBuffer heapSource = counting(100);
    const ovU8* block = heapSource.data();
    OvBinBuffer taken(std::move(heapSource));
    EXPECT_EQ(taken.data(), block);
    EXPECT_TRUE(countsUp(taken, 0, 100));
    EXPECT_TRUE(heapSource.empty());
    EXPECT_TRUE(heapSource.isInline());
    heapSource.append(counting(3));
    EXPECT_TRUE(countsUp(heapSource, 0, 3));

    OvBinBuffer inlineSource = counting(7);
    taken = std::move(inlineSource);
    EXPECT_EQ(taken.length(), 7u);
    EXPECT_TRUE(countsUp(taken, 0, 7));
    EXPECT_TRUE(inlineSource.empty());
}

TEST(OvBinBuffer, ElementAccessIsBoundedByTheLength) {
    OvBinBuffer buffer = counting(3);
    EXPECT_EQ(buffer[2], 3);
    buffer[2] = 9;
    EXPECT_EQ(std::as_const(buffer)[2], 9);
    EXPECT_EQ(ovThrownMessage([&] { buffer[3]; }), u"Vector position is out of bounds");
    buffer.reserve(64);
    EXPECT_THROW(buffer[3], OvException);
    const OvBinBuffer empty;
    EXPECT_EQ(ovThrownMessage([&] { empty[0]; }), u"Vector position is out of bounds");
}

} // namespace
