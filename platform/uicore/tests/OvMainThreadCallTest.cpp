// Blocking calls from workers to the main thread: served by the main loop, by nested loops
// and by waitServing, so that a main thread waiting for a worker never deadlocks; answers and
// failures reach the caller.

#include "platform/uicore/OvMainThread.h"

#include "framework/core/tests/OvCoreTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace uicoretest;

// A worker thread that asks the main thread for the id of the thread that answers.
class AskingWorker {
public:
    AskingWorker()
        : thread_([this] {
              answeredOn = OvMainThread::call([] { return std::this_thread::get_id(); });
              done = true;
          }) {}
    // Serves the call first when the test did not, so that a failing test never hangs.
    ~AskingWorker() {
        spinUntil([this] { return done.load(); });
        thread_.join();
    }

    std::thread::id answeredOn;
    std::atomic<bool> done{false};

private:
    std::thread thread_;
};

TEST(MainThreadCallTest, TheMainLoopServesAWorkersCall) {
    AskingWorker worker;
    ASSERT_TRUE(spinUntil([&] { return worker.done.load(); }));
    EXPECT_EQ(worker.answeredOn, std::this_thread::get_id());
}

TEST(MainThreadCallTest, ANestedLoopServesAWorkersCall) {
    OvMainThreadContext context;
    std::atomic<bool> nestedEnded{false};
    bool servedWhileNested = false;
    std::unique_ptr<AskingWorker> worker;
    OvMainThread::post(context, [&] {
        worker = std::make_unique<AskingWorker>();
        servedWhileNested = spinUntil([&] { return worker->done.load(); });
        nestedEnded = true;
    });
    ASSERT_TRUE(spinUntil([&] { return nestedEnded.load(); }));
    EXPECT_TRUE(servedWhileNested);
    EXPECT_EQ(worker->answeredOn, std::this_thread::get_id());
}

TEST(MainThreadCallTest, WaitingForAWorkerServesItsCalls) {
    constexpr int workerCount = 4;
    constexpr int callsEach = 20;
    std::atomic<int> finished{0};
    int served = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < workerCount; ++worker) {
        workers.emplace_back([&] {
            for (int call = 0; call < callsEach; ++call) {
                OvMainThread::call([&] { ++served; });
            }
            ++finished;
        });
    }
    // The main thread runs no event loop here: only the wait serves the calls.
    EXPECT_TRUE(OvMainThread::waitServing([&] { return finished == workerCount; }, patience));
    spinUntil([&] { return finished == workerCount; });
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(served, workerCount * callsEach);
}

TEST(MainThreadCallTest, WaitingWithoutLimitServesItsWorker) {
    AskingWorker worker;
    // The condition gives up by itself, so that a wait that serves nothing fails the test
    // instead of hanging it.
    const Clock::time_point deadline = Clock::now() + patience;
    bool gaveUp = false;
    OvMainThread::waitServing([&] { return worker.done || (gaveUp = Clock::now() >= deadline); });
    EXPECT_FALSE(gaveUp);
    EXPECT_EQ(worker.answeredOn, std::this_thread::get_id());
}

TEST(MainThreadCallTest, WaitingRunsNoPostedWorkAndEndsAtItsLimit) {
    OvMainThreadContext context;
    bool postedRan = false;
    OvMainThread::post(context, [&] { postedRan = true; });
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(OvMainThread::waitServing([] { return false; }, milliseconds(40)));
    EXPECT_GE(msBetween(start, Clock::now()), 40);
    EXPECT_FALSE(postedRan);
    EXPECT_TRUE(spinUntil([&] { return postedRan; }));
}

TEST(MainThreadCallTest, AWorkersWaitServesNoCalls) {
    AskingWorker asking;
    std::thread([] {
        EXPECT_FALSE(OvMainThread::waitServing([] { return false; }, milliseconds(60)));
    }).join();
    EXPECT_FALSE(asking.done);
    EXPECT_TRUE(spinUntil([&] { return asking.done.load(); }));
    EXPECT_EQ(asking.answeredOn, std::this_thread::get_id());
}

TEST(MainThreadCallTest, OnTheMainThreadTheCallRunsAtOnce) {
    EXPECT_EQ(OvMainThread::call([] { return std::this_thread::get_id(); }),
              std::this_thread::get_id());
}

struct FailureCase {
    const char* name;
    bool fromWorker;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class MainThreadCallFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(MainThreadCallFailureTest, WhatTheWorkThrowsReachesTheCaller) {
    OvString ovMessage;
    std::string standardMessage;
    auto caller = [&] {
        ovMessage =
            ovThrownMessage([] { OvMainThread::call([] { OvException::Throw(u"refused"); }); });
        try {
            OvMainThread::call([] { throw std::logic_error("no answer"); });
        } catch (const std::logic_error& failure) {
            standardMessage = failure.what();
        }
    };
    if (GetParam().fromWorker) {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            caller();
            done = true;
        });
        EXPECT_TRUE(spinUntil([&] { return done.load(); }));
        worker.join();
    } else {
        caller();
    }
    EXPECT_EQ(ovMessage, OvString(u"refused"));
    EXPECT_EQ(standardMessage, "no answer");
}

INSTANTIATE_TEST_SUITE_P(Callers, MainThreadCallFailureTest,
                         ::testing::Values(FailureCase{"worker", true}, FailureCase{"main", false}),
                         caseName<FailureCase>);

// Thrown by the work: tells which thread destroys it.
struct DestructionTold {
    std::atomic<std::thread::id>* destroyedOn;
    ~DestructionTold() { *destroyedOn = std::this_thread::get_id(); }
};

// Served by a wait, the call's wake-up stays queued on the main thread, as it may on a busy one,
// and with it the main thread's hold on the call. What the work threw is the caller's alone
// once it has been thrown again: a thread that frees what another has read is a race.
TEST(MainThreadCallTest, TheCallersThreadHoldsWhatTheWorkThrewLast) {
    std::atomic<std::thread::id> destroyedOn;
    std::atomic<bool> caught{false};
    std::thread worker([&] {
        try {
            OvMainThread::call([&] { throw DestructionTold{&destroyedOn}; });
        } catch (const DestructionTold&) {
        }
        caught = true;
    });
    const std::thread::id caller = worker.get_id();
    EXPECT_TRUE(OvMainThread::waitServing([&] { return caught.load(); }, patience));
    const std::thread::id destroyedOnceCaught = destroyedOn;
    worker.join();
    // The wake-up delivered, the main thread lets go of the call.
    spinUntil([&] { return destroyedOn.load() != std::thread::id(); });
    EXPECT_EQ(destroyedOnceCaught, caller) << "still held once the caller was done with it";
    EXPECT_EQ(destroyedOn.load(), caller);
}

} // namespace
