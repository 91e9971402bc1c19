// OvMutex and its guard: result codes by kind and thread, timed waits, an abandoned holder,
// an unlock by a thread that does not hold the mutex, mutual exclusion, and a guard whose lock
// fails.

#include "framework/core/OvException.h"
#include "framework/core/OvMutex.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The call's result, taken on a thread of its own.
template <class Call> std::int32_t onOtherThread(Call call) {
    std::int32_t result = -1;
    std::thread([&] { result = call(); }).join();
    return result;
}

// Whether another thread could take the mutex now (it gives it back at once).
bool freeForOthers(OvMutex& mutex) {
    return onOtherThread([&] {
               const std::int32_t taken = mutex.lock(0);
               if (taken == OvMutex::done) {
                   mutex.unlock();
               }
               return taken;
           }) == OvMutex::done;
}

TEST(OvMutex, OwnerTrackingResultCodes) {
    OvMutex mutex(OvMutex::ownerTracking);
    EXPECT_EQ(mutex.lock(), OvMutex::done);
    // A second lock by the holder neither waits nor nests, whatever its time-out.
    EXPECT_EQ(mutex.lock(), OvMutex::ownedByCaller);
    EXPECT_EQ(mutex.lock(0), OvMutex::ownedByCaller);
    EXPECT_EQ(mutex.lock(100), OvMutex::ownedByCaller);
    EXPECT_FALSE(freeForOthers(mutex));
    // Held once: one unlock frees it.
    EXPECT_EQ(mutex.unlock(), OvMutex::done);
    EXPECT_TRUE(freeForOthers(mutex));
    // Not held any more.
    EXPECT_EQ(mutex.unlock(), OvMutex::osFailed);
    EXPECT_EQ(mutex.lock(0), OvMutex::done);
    EXPECT_EQ(mutex.unlock(), OvMutex::done);
}

TEST(OvMutex, PlainKindNestsAndNeedsOneUnlockPerLock) {
    OvMutex mutex(OvMutex::plain);
    EXPECT_EQ(mutex.lock(), OvMutex::done);
    EXPECT_EQ(mutex.lock(0), OvMutex::done);
    EXPECT_EQ(mutex.unlock(), OvMutex::done);
    EXPECT_FALSE(freeForOthers(mutex));
    EXPECT_EQ(mutex.unlock(), OvMutex::done);
    EXPECT_TRUE(freeForOthers(mutex));
    EXPECT_EQ(mutex.unlock(), OvMutex::osFailed);
}

TEST(OvMutex, UnlockByAnotherThreadFailsAndKeepsTheHolder) {
    for (const std::int32_t kind : {OvMutex::ownerTracking, OvMutex::plain}) {
        SCOPED_TRACE(kind);
        OvMutex mutex(kind);
        ASSERT_EQ(mutex.lock(), OvMutex::done);
        EXPECT_EQ(onOtherThread([&] { return mutex.unlock(); }), OvMutex::osFailed);
        EXPECT_FALSE(freeForOthers(mutex));
        if (kind == OvMutex::ownerTracking) {
            // The holder is still on record.
            EXPECT_EQ(mutex.lock(0), OvMutex::ownedByCaller);
        }
        EXPECT_EQ(mutex.unlock(), OvMutex::done);
        EXPECT_TRUE(freeForOthers(mutex));
    }
}

TEST(OvMutex, TimedLockTimesOutWhileAnotherThreadHolds) {
    OvMutex mutex(OvMutex::ownerTracking);
    ASSERT_EQ(mutex.lock(), OvMutex::done);
    std::chrono::steady_clock::duration waited{};
    const std::int32_t result = onOtherThread([&] {
        const steady_clock::time_point begin = steady_clock::now();
        const std::int32_t taken = mutex.lock(100);
        waited = steady_clock::now() - begin;
        return taken;
    });
    EXPECT_EQ(result, OvMutex::timedOut);
    EXPECT_GE(waited, milliseconds(100));
    EXPECT_EQ(onOtherThread([&] { return mutex.lock(0); }), OvMutex::timedOut);
    EXPECT_EQ(mutex.unlock(), OvMutex::done);
}

TEST(OvMutex, TimedLockTakesTheMutexOnceReleased) {
    OvMutex mutex(OvMutex::ownerTracking);
    ASSERT_EQ(mutex.lock(), OvMutex::done);
    std::promise<void> waiting;
    std::future<std::int32_t> taken = std::async(std::launch::async, [&] {
        waiting.set_value();
        const std::int32_t result = mutex.lock(5000);
        if (result == OvMutex::done) {
            EXPECT_EQ(mutex.unlock(), OvMutex::done);
        }
        return result;
    });
    waiting.get_future().wait();
    EXPECT_EQ(mutex.unlock(), OvMutex::done);
    EXPECT_EQ(taken.get(), OvMutex::done);
}

TEST(OvMutex, AbandonedMutexGoesToTheNextLocker) {
    for (const std::int32_t kind : {OvMutex::ownerTracking, OvMutex::plain}) {
        SCOPED_TRACE(kind);
        OvMutex mutex(kind);
        // The holder's thread ends without unlocking.
        ASSERT_EQ(onOtherThread([&] { return mutex.lock(); }), OvMutex::done);
        EXPECT_EQ(mutex.lock(), OvMutex::done);
        if (kind == OvMutex::ownerTracking) {
            EXPECT_EQ(mutex.lock(), OvMutex::ownedByCaller);
        }
        EXPECT_FALSE(freeForOthers(mutex));
        EXPECT_EQ(mutex.unlock(), OvMutex::done);
        EXPECT_TRUE(freeForOthers(mutex));
    }
}

TEST(OvMutex, AbandonedMutexTakenByATimedLock) {
    OvMutex mutex(OvMutex::ownerTracking);
    ASSERT_EQ(onOtherThread([&] { return mutex.lock(); }), OvMutex::done);
    EXPECT_EQ(mutex.lock(0), OvMutex::done);
    EXPECT_EQ(mutex.lock(0), OvMutex::ownedByCaller);
    EXPECT_EQ(mutex.unlock(), OvMutex::done);
}

TEST(OvMutexLocker, NestedGuardsReleaseOnceAtTheOutermost) {
    OvMutex mutex(OvMutex::ownerTracking);
    {
        const OvMutexLocker outer(mutex);
        {
            const OvMutexLocker inner(mutex);
            EXPECT_FALSE(freeForOthers(mutex));
        }
        EXPECT_FALSE(freeForOthers(mutex));
        EXPECT_EQ(mutex.lock(0), OvMutex::ownedByCaller);
    }
    EXPECT_TRUE(freeForOthers(mutex));
}

TEST(OvMutexLocker, GuardInsideAnExplicitLockLeavesTheMutexHeld) {
    OvMutex mutex(OvMutex::ownerTracking);
    ASSERT_EQ(mutex.lock(), OvMutex::done);
    { const OvMutexLocker guard(mutex); }
    EXPECT_FALSE(freeForOthers(mutex));
    EXPECT_EQ(mutex.unlock(), OvMutex::done);
    EXPECT_TRUE(freeForOthers(mutex));
}

TEST(OvMutexLocker, KeepsThreadsOutOfEachOther) {
    OvMutex mutex(OvMutex::ownerTracking);
    std::int32_t counter = 0;
    constexpr int threads = 4;
    constexpr int rounds = 2000;
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            for (int round = 0; round < rounds; ++round) {
                const OvMutexLocker guard(mutex);
                const std::int32_t seen = counter;
                std::this_thread::yield();
                counter = seen + 1;
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(counter, threads * rounds);
}

// A mutex whose every lock answers one chosen result; counts the unlocks it gets.
struct ScriptedMutex {
    std::int32_t lockResult;
    int unlocks = 0;
    std::int32_t lock() { return lockResult; }
    std::int32_t unlock() {
        ++unlocks;
        return OvMutex::done;
    }
};

struct GuardCase {
    const char* name;
    std::int32_t lockResult;
    bool raises;
    int unlocks;
};

class OvMutexLockerResult : public testing::TestWithParam<GuardCase> {};

TEST_P(OvMutexLockerResult, HoldsPassesOrRaises) {
    const GuardCase& guardCase = GetParam();
    ScriptedMutex mutex{guardCase.lockResult};
    const auto guarded = [&] { const OvMutexScope<ScriptedMutex> guard(mutex); };
    if (guardCase.raises) {
        EXPECT_THROW(guarded(), OvException);
    } else {
        EXPECT_NO_THROW(guarded());
    }
    EXPECT_EQ(mutex.unlocks, guardCase.unlocks);
}

INSTANTIATE_TEST_SUITE_P(Results, OvMutexLockerResult,
                         testing::Values(GuardCase{"Done", OvMutex::done, false, 1},
                                         GuardCase{"OwnedByCaller", OvMutex::ownedByCaller, false,
                                                   0},
                                         GuardCase{"TimedOut", OvMutex::timedOut, true, 0},
                                         GuardCase{"OsFailed", OvMutex::osFailed, true, 0}),
                         ovCaseName<GuardCase>);

TEST(OvMutexLocker, FailureMessageSaysWhatFailed) {
    ScriptedMutex mutex{OvMutex::osFailed};
    try {
        const OvMutexScope<ScriptedMutex> guard(mutex);
        FAIL() << "no exception";
    } catch (const OvException& error) {
        EXPECT_NE(error.messageGet().view().find(u"Failed to lock"), std::u16string_view::npos);
    }
}

} // namespace
