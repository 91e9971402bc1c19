// Work posted to the main thread: never inline, in posting order per thread, dropped with its
// context, and stopped by the guard when it throws.

#include "platform/uicore/OvMainThread.h"

#include "framework/core/OvException.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace uicoretest;

TEST(MainThreadPostTest, RunsLaterOnTheMainThreadNeverInline) {
    OvMainThreadContext context;
    const std::thread::id mainId = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    auto record = [&] { ranOn.push_back(std::this_thread::get_id()); };
    OvMainThread::post(context, record);
    std::thread([&] { OvMainThread::post(context, record); }).join();
    EXPECT_TRUE(ranOn.empty());
    ASSERT_TRUE(spinUntil([&] { return ranOn.size() == 2; }));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{mainId, mainId}));
}

TEST(MainThreadPostTest, EachThreadsWorkRunsInPostingOrder) {
    constexpr int threadCount = 4;
    constexpr int postsEach = 300;
    OvMainThreadContext context;
    // Touched only by the posted work, on the main thread.
    std::map<int, std::vector<int>> arrived;
    int total = 0;
    std::vector<std::thread> posters;
    for (int poster = 0; poster < threadCount; ++poster) {
        posters.emplace_back([&, poster] {
            for (int sequence = 0; sequence < postsEach; ++sequence) {
                OvMainThread::post(context, [&, poster, sequence] {
                    arrived[poster].push_back(sequence);
                    ++total;
                });
            }
        });
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    ASSERT_TRUE(spinUntil([&] { return total == threadCount * postsEach; }));
    std::vector<int> expected(postsEach);
    for (int sequence = 0; sequence < postsEach; ++sequence) {
        expected[sequence] = sequence;
    }
    for (int poster = 0; poster < threadCount; ++poster) {
        EXPECT_EQ(arrived[poster], expected) << "poster " << poster;
    }
}

TEST(MainThreadPostTest, WorkOfADestroyedContextIsDropped) {
    auto context = std::make_unique<OvMainThreadContext>();
    int ran = 0;
    OvMainThread::post(*context, [&] { ++ran; });
    std::thread([&] { OvMainThread::post(*context, [&] { ++ran; }); }).join();
    context.reset();
    OvMainThreadContext other;
    bool otherRan = false;
    OvMainThread::post(other, [&] { otherRan = true; });
    ASSERT_TRUE(spinUntil([&] { return otherRan; }));
    EXPECT_EQ(ran, 0);
}

TEST(MainThreadPostTest, WorkMayDestroyItsOwnContext) {
    auto context = std::make_unique<OvMainThreadContext>();
    std::vector<int> ran;
    OvMainThread::post(*context, [&] {
        ran.push_back(1);
        context.reset();
    });
    OvMainThread::post(*context, [&] { ran.push_back(2); });
    OvMainThreadContext other;
    bool otherRan = false;
    OvMainThread::post(other, [&] { otherRan = true; });
    ASSERT_TRUE(spinUntil([&] { return otherRan; }));
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(MainThreadPostTest, DestroyingAContextWaitsForItsRunningWork) {
    auto context = std::make_unique<OvMainThreadContext>();
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    bool finishedWhenDestroyed = false;
    OvMainThread::post(*context, [&] {
        started = true;
        std::this_thread::sleep_for(milliseconds(100));
        finished = true;
    });
    std::thread destroyer([&] {
        while (!started) {
            std::this_thread::sleep_for(milliseconds(1));
        }
        context.reset();
        finishedWhenDestroyed = finished;
    });
    EXPECT_TRUE(spinUntil([&] { return finished.load(); }));
    destroyer.join();
    EXPECT_TRUE(finishedWhenDestroyed);
}

TEST(MainThreadPostTest, ThrowingWorkIsStoppedAndTheLoopGoesOn) {
    OvMainThreadContext context;
    bool afterRan = false;
    OvMainThread::post(context, [] { OvException::Throw(u"posted work failed"); });
    OvMainThread::post(context, [] { throw 3; });
    OvMainThread::post(context, [&] { afterRan = true; });
    EXPECT_TRUE(spinUntil([&] { return afterRan; }));
}

} // namespace
