// The workers' command queue: order, de-duplication, payload copies, and a lock that fails
// loudly instead of being asked for ever.

#include "app/devices/workerCommandQueue.h"
#include "app/devices/workerQueueLock.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::vector<std::int32_t> drained(workerCommandQueue& queue) {
    std::vector<std::int32_t> ids;
    std::int32_t id = 0;
    OvVariant payload;
    while (queue.pop(id, payload)) {
        ids.push_back(id);
    }
    return ids;
}

struct postCase {
    const char* name;
    bool unique;
    std::vector<std::int32_t> posted;
    std::vector<std::int32_t> waiting;
};

class QueuePostTest : public ::testing::TestWithParam<postCase> {};

TEST_P(QueuePostTest, LeavesTheCommandsInPostingOrder) {
    const postCase& c = GetParam();
    workerCommandQueue queue(c.unique);
    for (std::int32_t id : c.posted) {
        queue.post(id);
    }
    EXPECT_EQ(drained(queue), c.waiting);
    EXPECT_TRUE(queue.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Posts, QueuePostTest,
    ::testing::Values(postCase{"UniqueKeepsOneOfARepeatedId", true, {0, 0, 0}, {0}},
                      postCase{"UniqueKeepsTheFirstPlace", true, {0, 5, 0}, {0, 5}},
                      postCase{"UniqueTellsNegativeIdsApart", true, {-1, 1, -1}, {-1, 1}},
                      postCase{"PlainKeepsEveryPost", false, {0, 0, 0}, {0, 0, 0}},
                      postCase{"PlainKeepsTheOrder", false, {7, 2, 9}, {7, 2, 9}}),
    [](const ::testing::TestParamInfo<postCase>& info) { return info.param.name; });

TEST(QueueTest, PushChoosesDeDuplicationPerCall) {
    workerCommandQueue queue(true);
    queue.push(3, OvVariant(1), false);
    queue.push(3, OvVariant(2), false);
    queue.push(3, OvVariant(3), true);
    EXPECT_EQ(drained(queue), (std::vector<std::int32_t>{3, 3}));
}

TEST(QueueTest, AnIdLeavesTheQueueWhenPoppedAndMayComeAgain) {
    workerCommandQueue queue(true);
    queue.post(4);
    std::int32_t id = -1;
    OvVariant payload;
    ASSERT_TRUE(queue.pop(id, payload));
    queue.post(4);
    EXPECT_EQ(drained(queue), (std::vector<std::int32_t>{4}));
}

TEST(QueueTest, PopOnAnEmptyQueueLeavesTheOutputs) {
    workerCommandQueue queue;
    std::int32_t id = 77;
    OvVariant payload(u"untouched");
    EXPECT_FALSE(queue.pop(id, payload));
    EXPECT_EQ(id, 77);
    EXPECT_EQ(payload.asString(), u"untouched");
}

TEST(QueueTest, APayloadComesOutAsACopyAfterThePosterDroppedIt) {
    workerCommandQueue queue(true);
    {
        auto posted =
            std::make_unique<OvVariant>(OvBinBuffer(reinterpret_cast<const ovU8*>("abc"), 3));
        queue.post(6, *posted);
        OvBinBuffer changed(2);
        *posted = changed;
    }
    queue.post(1);
    std::int32_t id = 0;
    OvVariant payload;
    ASSERT_TRUE(queue.pop(id, payload));
    EXPECT_EQ(id, 6);
    ASSERT_EQ(payload.typeGet(), OvVariant::VAR_BIN_BUFFER);
    EXPECT_EQ(payload.asBinBuffer(), OvBinBuffer(reinterpret_cast<const ovU8*>("abc"), 3));
    ASSERT_TRUE(queue.pop(id, payload));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(payload.typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(payload.asLong(), 0);
}

TEST(QueueTest, ClearDropsEverythingWaiting) {
    workerCommandQueue queue;
    queue.post(1);
    queue.post(2);
    EXPECT_FALSE(queue.isEmpty());
    EXPECT_TRUE(queue.clear());
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(queue.clear());
}

TEST(QueueTest, PostersOnSeveralThreadsLoseNothing) {
    workerCommandQueue queue;
    constexpr int perThread = 500;
    std::vector<std::thread> posters;
    for (int thread = 0; thread < 4; ++thread) {
        posters.emplace_back([&queue, thread] {
            for (int index = 0; index < perThread; ++index) {
                queue.post(thread * perThread + index);
            }
        });
    }
    std::size_t popped = 0;
    std::int32_t id = 0;
    OvVariant payload;
    while (popped < 4 * perThread) {
        if (queue.pop(id, payload)) {
            ++popped;
        }
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    EXPECT_TRUE(queue.isEmpty());
}

TEST(QueueLockTest, ALockTheHolderAsksAgainFailsAtOnce) {
    OvMutex mutex(OvMutex::ownerTracking);
    workerQueueLock first(mutex);
    EXPECT_EQ(ovThrownMessage([&] { workerQueueLock second(mutex); }),
              u"Failed to lock the worker command queue (result 2)");
}

TEST(QueueLockTest, ReleasesTheMutexForTheNextHolder) {
    OvMutex mutex(OvMutex::ownerTracking);
    { workerQueueLock hold(mutex); }
    std::int32_t result = -1;
    std::thread([&] {
        result = mutex.lock(0);
        mutex.unlock();
    }).join();
    EXPECT_EQ(result, OvMutex::done);
}

} // namespace
