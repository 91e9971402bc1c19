// OvSemaphore: result codes, the maximum and the clipped initial count, timed waits and a
// wait released by another thread.

#include "framework/core/OvSemaphore.h"
#include "framework/core/OvWaitTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Takes every count there is and tells how many there were.
std::uint32_t drain(OvSemaphore& semaphore) {
    std::uint32_t count = 0;
    while (semaphore.tryWait() == OvSemaphore::done) {
        ++count;
    }
    return count;
}

TEST(OvSemaphore, CountAndMaximumResultCodes) {
    OvSemaphore semaphore(0, 1);
    EXPECT_EQ(semaphore.tryWait(), OvSemaphore::timedOut);
    EXPECT_EQ(semaphore.release(), OvSemaphore::done);
    EXPECT_EQ(semaphore.release(), OvSemaphore::atMaximum);
    EXPECT_EQ(semaphore.wait(), OvSemaphore::done);
    EXPECT_EQ(semaphore.tryWait(), OvSemaphore::timedOut);
}

TEST(OvSemaphore, InitialCountIsClippedToTheMaximum) {
    struct Case {
        std::uint32_t initial;
        std::uint32_t maximum;
        std::uint32_t count;
        // Whether one more release still fits.
        bool roomLeft;
    } cases[] = {
        {0, 1, 0, true},
        {5, 2, 2, false},
        {2, 2, 2, false},
        {1, 0, 1, true},
        // A maximum of 0 stands for 0x7FFFFFFF, and the clipping compares unsigned.
        {0xFFFFFFFF, 0, OvSemaphore::largestMaximum, false},
        {0x7FFFFFFE, 0, 0x7FFFFFFE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.initial << " of " << c.maximum);
        OvSemaphore semaphore(c.initial, c.maximum);
        EXPECT_EQ(semaphore.release(), c.roomLeft ? OvSemaphore::done : OvSemaphore::atMaximum);
        if (c.count <= 16) {
            EXPECT_EQ(drain(semaphore), c.count + (c.roomLeft ? 1 : 0));
        }
    }
}

TEST(OvSemaphore, TimedWait) {
    OvSemaphore semaphore(0, 1);
    // A wait of 0 ms only tries.
    EXPECT_EQ(semaphore.wait(0), OvSemaphore::timedOut);
    const steady_clock::time_point begin = steady_clock::now();
    EXPECT_EQ(semaphore.wait(60), OvSemaphore::timedOut);
    EXPECT_GE(steady_clock::now() - begin, milliseconds(60));
    ASSERT_EQ(semaphore.release(), OvSemaphore::done);
    EXPECT_EQ(semaphore.wait(0), OvSemaphore::done);
    ASSERT_EQ(semaphore.release(), OvSemaphore::done);
    EXPECT_EQ(semaphore.wait(ovWaitForever), OvSemaphore::done);
}

TEST(OvSemaphore, WaitEndsWhenAnotherThreadReleases) {
    for (const std::uint32_t timeout : {ovWaitForever, 5000u}) {
        SCOPED_TRACE(timeout);
        OvSemaphore semaphore(0, 1);
        std::future<std::int32_t> waited =
            std::async(std::launch::async, [&] { return semaphore.wait(timeout); });
        EXPECT_EQ(waited.wait_for(milliseconds(20)), std::future_status::timeout);
        EXPECT_EQ(semaphore.release(), OvSemaphore::done);
        EXPECT_EQ(waited.get(), OvSemaphore::done);
        EXPECT_EQ(semaphore.tryWait(), OvSemaphore::timedOut);
    }
}

TEST(OvSemaphore, EachReleaseWakesOneWaiter) {
    OvSemaphore semaphore(0, 3);
    std::future<std::int32_t> waits[3];
    for (std::future<std::int32_t>& waited : waits) {
        waited = std::async(std::launch::async, [&] { return semaphore.wait(); });
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(semaphore.release(), OvSemaphore::done);
    }
    for (std::future<std::int32_t>& waited : waits) {
        EXPECT_EQ(waited.get(), OvSemaphore::done);
    }
    EXPECT_EQ(semaphore.tryWait(), OvSemaphore::timedOut);
}

} // namespace
