// OvThread: start, pause and resume, stop and the stop request, the states between them,
// the priority, and exceptions of the hooks and the worker becoming the run's result and
// error texts.

#include "framework/core/OvThread.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvSemaphore.h"
#include "framework/core/OvThreadPriority.h"
#include "framework/core/OvWaitTime.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A thread whose hooks and worker are set by the test. By default the worker waits for a
// stop request.
class ScriptedThread : public OvThread {
public:
    ~ScriptedThread() override { stop(); }

    std::function<void()> enter = [] {};
    std::function<std::int32_t()> work = [this] {
        while (!checkForStop(10000)) {
        }
        return 0;
    };
    std::function<void()> exit = [] {};

    std::atomic<int> enterCalls{0};
    std::atomic<int> workCalls{0};
    std::atomic<int> exitCalls{0};

protected:
    void onEnterWorker() override {
        ++enterCalls;
        enter();
    }
    std::int32_t worker() override {
        ++workCalls;
        return work();
    }
    void onExitWorker() override {
        ++exitCalls;
        exit();
    }
};

// Whether the thread reaches the state within a second.
bool reachesState(const OvThread& thread, std::int32_t state) {
    const steady_clock::time_point deadline = steady_clock::now() + milliseconds(1000);
    while (thread.stateGet() != state) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        OvThread::sleep(1);
    }
    return true;
}

const char16_t* const alreadyExecuting = u"Thread is already executing";
const char16_t* const inStoppingStage =
    u"Thread is in stopping stage and could not be started until after termination";

TEST(OvThread, PriorityOutsideTheRangeIsRefused) {
    for (const std::int32_t priority : {101, -1}) {
        SCOPED_TRACE(priority);
        ScriptedThread thread;
        const OvException failure = ovThrownBy([&] { thread.start(priority, false); });
        EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
        EXPECT_EQ(failure.messageGet(),
                  OvString::format(OvLocale::defaultGet(),
                                   u"Value 'Thread priority'=%d is out of [0, 100] range",
                                   OvVariant(priority)));
        EXPECT_EQ(thread.stateGet(), OvThread::idle);
        thread.stop();
        EXPECT_EQ(thread.enterCalls, 0);
    }
    for (const std::int32_t priority : {0, 100}) {
        SCOPED_TRACE(priority);
        ScriptedThread thread;
        thread.start(priority, false);
        EXPECT_EQ(thread.stateGet(), OvThread::running);
        thread.stop();
        EXPECT_EQ(thread.workCalls, 1);
    }
}

TEST(OvThread, PrioritiesMapOntoFiveNiceSteps) {
    const struct {
        std::int32_t priority;
        std::int32_t nice;
    } cases[] = {{0, 10}, {20, 10}, {21, 5},  {40, 5},   {41, 0},
                 {60, 0}, {61, -5}, {80, -5}, {81, -10}, {100, -10}};
    for (const auto& c : cases) {
        EXPECT_EQ(ovThreadNiceGet(c.priority), c.nice) << c.priority;
    }
}

TEST(OvThread, WorkerRunsAtTheNiceValueOfItsPriority) {
    const int ownNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (ownNice > 10) {
        GTEST_SKIP() << "the test runs below the lowest thread priority";
    }
    ScriptedThread thread;
    std::atomic<int> workerNice{-100};
    thread.work = [&] {
        workerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        return 0;
    };
    thread.start(20, false);
    thread.stop();
    EXPECT_EQ(workerNice, 10);
    // The starting thread keeps its own.
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), ownNice);
}

TEST(OvThread, StartRunsUntilStopped) {
    ScriptedThread thread;
    thread.start(50, false);
    // Running by the time start returns.
    EXPECT_EQ(thread.stateGet(), OvThread::running);
    EXPECT_EQ(ovThrownMessage([&] { thread.start(50, false); }), OvString(alreadyExecuting));
    EXPECT_EQ(thread.stateGet(), OvThread::running);

    thread.stop();
    EXPECT_EQ(thread.stateGet(), OvThread::idle);
    EXPECT_EQ(thread.enterCalls, 1);
    EXPECT_EQ(thread.workCalls, 1);
    EXPECT_EQ(thread.exitCalls, 1);
    EXPECT_EQ(thread.resultGet(), 0);
    EXPECT_TRUE(thread.errorsGet().empty());

    // Once more from idle.
    thread.start(50, false);
    EXPECT_EQ(thread.stateGet(), OvThread::running);
    thread.stop();
    EXPECT_EQ(thread.workCalls, 2);
}

TEST(OvThread, StopAndStopRequestWithoutARunDoNothing) {
    ScriptedThread thread;
    thread.stop();
    thread.stop();
    thread.stopRequest();
    EXPECT_EQ(thread.stateGet(), OvThread::idle);
    EXPECT_EQ(thread.enterCalls, 0);
}

TEST(OvThread, StartWhileStoppingIsRefused) {
    ScriptedThread thread;
    OvSemaphore working(0, 1);
    OvSemaphore finish(0, 1);
    // A worker that does not look at the stop request until the test lets it go.
    thread.work = [&] {
        working.release();
        finish.wait();
        return 0;
    };
    thread.start(50, false);
    ASSERT_EQ(working.wait(1000), OvSemaphore::done);
    thread.stopRequest();
    EXPECT_EQ(thread.stateGet(), OvThread::stopping);
    EXPECT_EQ(ovThrownMessage([&] { thread.start(50, false); }), OvString(inStoppingStage));
    EXPECT_EQ(thread.stateGet(), OvThread::stopping);
    finish.release();
    thread.stop();
    EXPECT_EQ(thread.stateGet(), OvThread::idle);
    EXPECT_EQ(thread.workCalls, 1);
}

TEST(OvThread, PausedStartIsHeldBeforeTheEnterHookAndResumesAtOnce) {
    ScriptedThread thread;
    for (int round = 1; round <= 50; ++round) {
        SCOPED_TRACE(round);
        thread.start(50, true);
        // Paused already: the next start resumes instead of finding it running.
        ASSERT_EQ(thread.stateGet(), OvThread::paused);
        EXPECT_EQ(thread.enterCalls, round - 1);
        thread.start(50, false);
        EXPECT_EQ(thread.stateGet(), OvThread::running);
        thread.stop();
        EXPECT_EQ(thread.enterCalls, round);
        EXPECT_EQ(thread.workCalls, round);
    }
}

TEST(OvThread, PausedThreadHoldsUntilResumed) {
    ScriptedThread thread;
    thread.start(50, true);
    OvThread::sleep(20);
    EXPECT_EQ(thread.stateGet(), OvThread::paused);
    EXPECT_EQ(thread.enterCalls, 0);
    thread.start(50, false);
    EXPECT_TRUE(reachesState(thread, OvThread::running));
    thread.stop();
    EXPECT_EQ(thread.workCalls, 1);
}

TEST(OvThread, StopWhilePausedRunsTheHooksWithTheStopRequested) {
    ScriptedThread thread;
    std::atomic<bool> firstCheck{false};
    thread.work = [&] {
        firstCheck = thread.checkForStop(0);
        return 0;
    };
    thread.start(50, true);
    thread.stop();
    EXPECT_EQ(thread.enterCalls, 1);
    EXPECT_EQ(thread.workCalls, 1);
    EXPECT_EQ(thread.exitCalls, 1);
    EXPECT_TRUE(firstCheck);
    EXPECT_EQ(thread.stateGet(), OvThread::idle);
}

TEST(OvThread, CheckForStopWaitsAtMostItsTimeAndWakesOnStop) {
    ScriptedThread thread;
    OvSemaphore waiting(0, 1);
    std::atomic<bool> polled{true};
    std::atomic<bool> timedCheck{true};
    std::atomic<std::int64_t> timedCheckMs{0};
    thread.work = [&] {
        polled = thread.checkForStop(0);
        const steady_clock::time_point begin = steady_clock::now();
        timedCheck = thread.checkForStop(50);
        timedCheckMs =
            std::chrono::duration_cast<milliseconds>(steady_clock::now() - begin).count();
        waiting.release();
        return thread.checkForStop(ovWaitForever) ? 1 : 2;
    };
    thread.start(50, false);
    ASSERT_EQ(waiting.wait(1000), OvSemaphore::done);
    const steady_clock::time_point stopBegin = steady_clock::now();
    thread.stop();
    EXPECT_LT(steady_clock::now() - stopBegin, milliseconds(500));
    EXPECT_FALSE(polled);
    EXPECT_FALSE(timedCheck);
    EXPECT_GE(timedCheckMs, 50);
    EXPECT_EQ(thread.resultGet(), 1);
}

TEST(OvThread, RunEndingOnItsOwnLeavesTheStopRaisedUntilTheNextStart) {
    ScriptedThread thread;
    thread.work = [] {
        OvException::Throw(u"lost the port");
        return 0;
    };
    thread.exit = [] { throw std::runtime_error("port closed"); };
    thread.start(50, false);
    ASSERT_TRUE(reachesState(thread, OvThread::idle));
    EXPECT_EQ(thread.resultGet(), -1);
    EXPECT_EQ(thread.errorsGet(), ovTexts({u"lost the port", u"port closed"}));
    EXPECT_TRUE(thread.checkForStop(0));
    EXPECT_TRUE(thread.checkForStop(0));
    thread.stopRequest();
    EXPECT_EQ(thread.stateGet(), OvThread::idle);

    // The next start waits for the ended thread and begins afresh.
    OvSemaphore working(0, 1);
    thread.work = [&] {
        working.release();
        while (!thread.checkForStop(10000)) {
        }
        return 0;
    };
    thread.exit = [] {};
    thread.start(50, false);
    ASSERT_EQ(working.wait(1000), OvSemaphore::done);
    EXPECT_EQ(thread.resultGet(), 0);
    EXPECT_TRUE(thread.errorsGet().empty());
    EXPECT_FALSE(thread.checkForStop(0));
    thread.stop();
    EXPECT_EQ(thread.workCalls, 2);
}

TEST(OvThread, StopFromTheThreadItselfOnlyRequestsIt) {
    ScriptedThread thread;
    std::atomic<bool> stopSeen{false};
    thread.work = [&] {
        thread.stop();
        stopSeen = thread.checkForStop(0);
        return 0;
    };
    thread.start(50, false);
    ASSERT_TRUE(reachesState(thread, OvThread::idle));
    thread.stop();
    EXPECT_TRUE(stopSeen);
}

// What a hook or the worker throws.
enum class Raise { nothing, ovException, rootException, standardException, other };

struct Step {
    Raise raise = Raise::nothing;
    std::uint32_t code = 0;
    const char16_t* text = u"";
};

void perform(const Step& step) {
    switch (step.raise) {
    case Raise::nothing:
        return;
    case Raise::ovException:
        throw OvException(step.code, 1, OvException::facilityGeneric, OvString(step.text),
                          OvBaseIntfPtr());
    case Raise::rootException:
        throw Exception(OvString(step.text));
    case Raise::standardException:
        throw std::runtime_error(OvString::toUtf8(OvString(step.text)));
    case Raise::other:
        throw 42;
    }
}

TEST(OvThread, FailuresBecomeTheResultAndTheErrorTexts) {
    const Step none;
    const struct Case {
        const char* name;
        Step enter;
        Step work;
        std::int32_t workResult;
        Step exit;
        std::int32_t result;
        std::vector<const char16_t*> errors;
        bool workerRuns;
    } cases[] = {
        {"clean run", none, none, 5, none, 5, {}, true},
        {"enter fails with code 0: the worker still runs, the text is listed once",
         {Raise::ovException, 0, u"enter zero"},
         none,
         3,
         none,
         3,
         {u"enter zero"},
         true},
        {"enter with code 0, then the worker fails",
         {Raise::ovException, 0, u"enter zero"},
         {Raise::ovException, 4, u"work four"},
         0,
         none,
         4,
         {u"enter zero", u"work four"},
         true},
        {"enter fails with a code",
         {Raise::ovException, 7, u"enter seven"},
         none,
         3,
         none,
         7,
         {u"enter seven"},
         false},
        {"enter throws a root exception",
         {Raise::rootException, 0, u"enter root"},
         none,
         3,
         none,
         -1,
         {u"enter root"},
         false},
        {"enter throws a standard exception",
         {Raise::standardException, 0, u"enter caf\u00e9"},
         none,
         3,
         none,
         -1,
         {u"enter caf\u00e9"},
         false},
        {"enter throws something else",
         {Raise::other},
         none,
         3,
         none,
         -1,
         {u"Unknown exception occured on entering worker thread"},
         false},
        {"worker fails with a code",
         none,
         {Raise::ovException, 4, u"work four"},
         0,
         none,
         4,
         {u"work four"},
         true},
        {"worker fails with code 0",
         none,
         {Raise::ovException, 0, u"work zero"},
         0,
         none,
         0,
         {u"work zero"},
         true},
        {"worker throws a standard exception",
         none,
         {Raise::standardException, 0, u"work std"},
         0,
         none,
         -1,
         {u"work std"},
         true},
        {"worker throws something else",
         none,
         {Raise::other},
         0,
         none,
         -1,
         {u"Unknown exception occured in worker thread"},
         true},
        {"exit fails after the worker's result",
         none,
         none,
         5,
         {Raise::ovException, 9, u"exit nine"},
         9,
         {u"exit nine"},
         true},
        {"exit throws a standard exception",
         none,
         none,
         5,
         {Raise::standardException, 0, u"exit std"},
         -1,
         {u"exit std"},
         true},
        {"exit throws something else",
         none,
         none,
         5,
         {Raise::other},
         -1,
         {u"Unknown exception occured upon exiting worker thread"},
         true},
        {"an exception without a message lists nothing",
         none,
         {Raise::ovException, 6, u""},
         0,
         none,
         6,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedThread thread;
        thread.enter = [&] { perform(c.enter); };
        thread.work = [&] {
            perform(c.work);
            return c.workResult;
        };
        thread.exit = [&] { perform(c.exit); };
        thread.start(50, false);
        ASSERT_TRUE(reachesState(thread, OvThread::idle));
        EXPECT_EQ(thread.resultGet(), c.result);
        EXPECT_EQ(thread.errorsGet(), OvStringArray(c.errors.begin(), c.errors.end()));
        EXPECT_EQ(thread.workCalls, c.workerRuns ? 1 : 0);
        EXPECT_EQ(thread.exitCalls, 1);
    }
}

OvString bracketed(const OvString& text) {
    return OvString(u"[") + text + u"]";
}

// Installs a catalogue lookup that brackets every text, for the length of a test.
class TranslatedThreadTexts : public testing::Test {
protected:
    void SetUp() override { OvCoreHooks::translatorSet(&bracketed); }
    void TearDown() override { OvCoreHooks::translatorSet(nullptr); }
};

TEST_F(TranslatedThreadTexts, RefusalsAndUnknownFailuresAreTranslated) {
    ScriptedThread thread;
    OvSemaphore working(0, 1);
    OvSemaphore finish(0, 1);
    thread.work = [&] {
        working.release();
        finish.wait();
        throw 42;
        return 0;
    };
    thread.start(50, false);
    ASSERT_EQ(working.wait(1000), OvSemaphore::done);
    EXPECT_EQ(ovThrownMessage([&] { thread.start(50, false); }),
              bracketed(OvString(alreadyExecuting)));
    thread.stopRequest();
    EXPECT_EQ(ovThrownMessage([&] { thread.start(50, false); }),
              bracketed(OvString(inStoppingStage)));
    finish.release();
    thread.stop();
    EXPECT_EQ(thread.errorsGet(),
              OvStringArray{bracketed(OvString(u"Unknown exception occured in worker thread"))});
}

} // namespace
