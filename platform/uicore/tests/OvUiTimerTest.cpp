// The main-thread timer: ticking and holding still, the restart rules, ticks inside nested
// loops, setters from other threads, failing handlers, and destruction at awkward moments.

#include "platform/uicore/OvUiTimer.h"

#include "framework/core/OvException.h"
#include "platform/uicore/OvMainThread.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace uicoretest;

// Records when and where each tick of a timer ran.
class TickLog {
public:
    explicit TickLog(OvUiTimer& timer) {
        timer.onTimerSet([this] {
            times.push_back(Clock::now());
            threads.push_back(std::this_thread::get_id());
        });
    }

    std::size_t count() const { return times.size(); }

    std::vector<Clock::time_point> times;
    std::vector<std::thread::id> threads;
};

void timerRun(OvUiTimer& timer, std::uint32_t interval) {
    timer.intervalSet(interval);
    timer.enabledSet(true);
}

TEST(UiTimerTest, StartsDisabledWithTheDefaultInterval) {
    OvUiTimer timer;
    EXPECT_FALSE(timer.enabledGet());
    EXPECT_EQ(timer.intervalGet(), OvUiTimer::defaultInterval);
}

struct MakerCase {
    const char* name;
    bool onWorker;
};

void PrintTo(const MakerCase& c, std::ostream* os) {
    *os << c.name;
}

class UiTimerMakerTest : public ::testing::TestWithParam<MakerCase> {};

TEST_P(UiTimerMakerTest, TicksRepeatedlyOnTheMainThread) {
    std::unique_ptr<OvUiTimer> timer;
    if (GetParam().onWorker) {
        std::thread([&] { timer = std::make_unique<OvUiTimer>(); }).join();
    } else {
        timer = std::make_unique<OvUiTimer>();
    }
    TickLog ticks(*timer);
    timerRun(*timer, 15);
    ASSERT_TRUE(spinUntil([&] { return ticks.count() >= 3; }));
    for (std::thread::id thread : ticks.threads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
}

INSTANTIATE_TEST_SUITE_P(MadeOn, UiTimerMakerTest,
                         ::testing::Values(MakerCase{"main", false}, MakerCase{"worker", true}),
                         caseName<MakerCase>);

struct StillCase {
    const char* name;
    std::function<void(OvUiTimer&)> setUp;
};

void PrintTo(const StillCase& c, std::ostream* os) {
    *os << c.name;
}

class UiTimerStillTest : public ::testing::TestWithParam<StillCase> {};

TEST_P(UiTimerStillTest, DoesNotTick) {
    OvUiTimer timer;
    TickLog ticks(timer);
    GetParam().setUp(timer);
    spinFor(milliseconds(120));
    EXPECT_EQ(ticks.count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, UiTimerStillTest,
                         ::testing::Values(StillCase{"disabled",
                                                     [](OvUiTimer& t) { t.intervalSet(10); }},
                                           StillCase{"intervalZero",
                                                     [](OvUiTimer& t) {
                                                         t.intervalSet(0);
                                                         t.enabledSet(true);
                                                     }},
                                           StillCase{"disabledAgain",
                                                     [](OvUiTimer& t) {
                                                         timerRun(t, 10);
                                                         t.enabledSet(false);
                                                     }},
                                           StillCase{"intervalZeroWhileRunning",
                                                     [](OvUiTimer& t) {
                                                         timerRun(t, 10);
                                                         t.intervalSet(0);
                                                     }}),
                         caseName<StillCase>);

struct RestartCase {
    const char* name;
    std::function<void(OvUiTimer&)> action;
    bool restarts;
};

void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

class UiTimerRestartTest : public ::testing::TestWithParam<RestartCase> {};

// A 600 ms timer is touched halfway: the first tick comes about 300 ms after the touch when
// the count goes on, about 600 ms after it when the count starts again.
TEST_P(UiTimerRestartTest, ACountStartsAgainOnlyForANewInterval) {
    constexpr long long halfway = 450;
    OvUiTimer timer;
    TickLog ticks(timer);
    timerRun(timer, 600);
    spinFor(milliseconds(300));
    ASSERT_EQ(ticks.count(), 0u) << "the loop was too late to touch the timer halfway";
    const Clock::time_point touched = Clock::now();
    GetParam().action(timer);
    ASSERT_TRUE(spinUntil([&] { return ticks.count() >= 1; }));
    const long long firstTick = msBetween(touched, ticks.times.front());
    if (GetParam().restarts) {
        EXPECT_GE(firstTick, halfway);
    } else {
        EXPECT_LT(firstTick, halfway);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Touches, UiTimerRestartTest,
    ::testing::Values(RestartCase{"enabledAgain", [](OvUiTimer& t) { t.enabledSet(true); }, false},
                      RestartCase{"sameInterval", [](OvUiTimer& t) { t.intervalSet(600); }, false},
                      RestartCase{"newInterval", [](OvUiTimer& t) { t.intervalSet(601); }, true}),
    caseName<RestartCase>);

TEST(UiTimerTest, TicksInsideANestedLoop) {
    OvUiTimer timer;
    bool nested = false;
    int ticksWhileNested = 0;
    timer.onTimerSet([&] { ticksWhileNested += nested ? 1 : 0; });
    timerRun(timer, 10);
    OvMainThreadContext context;
    bool modalEnded = false;
    OvMainThread::post(context, [&] {
        nested = true;
        spinUntil([&] { return ticksWhileNested >= 3; });
        nested = false;
        modalEnded = true;
    });
    ASSERT_TRUE(spinUntil([&] { return modalEnded; }));
    EXPECT_GE(ticksWhileNested, 3);
}

TEST(UiTimerTest, ATickThatRunsANestedLoopGoesOnTickingInsideIt) {
    OvUiTimer timer;
    int depth = 0;
    int ticksInsideItsOwnTick = 0;
    timer.onTimerSet([&] {
        if (depth > 0) {
            ++ticksInsideItsOwnTick;
            return;
        }
        ++depth;
        // As a modal dialog shown by the tick's own work.
        spinUntil([&] { return ticksInsideItsOwnTick >= 3; });
        --depth;
    });
    timerRun(timer, 10);
    ASSERT_TRUE(spinUntil([&] { return ticksInsideItsOwnTick >= 3; }));
}

struct WorkerSetCase {
    const char* name;
    std::function<void(OvUiTimer&)> fromWorker;
    bool ticks;
};

void PrintTo(const WorkerSetCase& c, std::ostream* os) {
    *os << c.name;
}

class UiTimerWorkerSetTest : public ::testing::TestWithParam<WorkerSetCase> {};

// The main thread runs no loop while the worker sets: the setters return without it, and
// take effect in their order once the loop runs.
TEST_P(UiTimerWorkerSetTest, SettersArePostedInOrder) {
    OvUiTimer timer;
    TickLog ticks(timer);
    std::thread([&] { GetParam().fromWorker(timer); }).join();
    EXPECT_EQ(timer.intervalGet(), 10u);
    EXPECT_EQ(timer.enabledGet(), GetParam().ticks);
    spinFor(milliseconds(150));
    EXPECT_EQ(ticks.count() > 0, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Sequences, UiTimerWorkerSetTest,
                         ::testing::Values(WorkerSetCase{"disableIntervalEnable",
                                                         [](OvUiTimer& t) {
                                                             t.enabledSet(false);
                                                             t.intervalSet(10);
                                                             t.enabledSet(true);
                                                         },
                                                         true},
                                           WorkerSetCase{"enableThenDisable",
                                                         [](OvUiTimer& t) {
                                                             timerRun(t, 10);
                                                             t.enabledSet(false);
                                                         },
                                                         false}),
                         caseName<WorkerSetCase>);

TEST(UiTimerTest, AThrowingHandlerIsStoppedAndTheTimerGoesOn) {
    OvUiTimer timer;
    int ticks = 0;
    timer.onTimerSet([&] {
        ++ticks;
        OvException::Throw(u"tick failed");
    });
    timerRun(timer, 10);
    EXPECT_TRUE(spinUntil([&] { return ticks >= 3; }));
}

TEST(UiTimerTest, AHandlerMayDestroyItsTimer) {
    auto timer = std::make_unique<OvUiTimer>();
    int ticks = 0;
    timer->onTimerSet([&] {
        ++ticks;
        timer.reset();
    });
    timerRun(*timer, 10);
    ASSERT_TRUE(spinUntil([&] { return ticks == 1; }));
    spinFor(milliseconds(60));
    EXPECT_EQ(ticks, 1);
}

TEST(UiTimerTest, DestroyedBeforeAWorkersSettersArrive) {
    auto timer = std::make_unique<OvUiTimer>();
    int ticks = 0;
    timer->onTimerSet([&] { ++ticks; });
    std::thread([&] { timerRun(*timer, 10); }).join();
    timer.reset();
    spinFor(milliseconds(60));
    EXPECT_EQ(ticks, 0);
}

TEST(UiTimerTest, DestroyedOnAWorkerThreadTicksNoMore) {
    auto timer = std::make_unique<OvUiTimer>();
    int ticks = 0;
    timer->onTimerSet([&] { ++ticks; });
    timerRun(*timer, 10);
    ASSERT_TRUE(spinUntil([&] { return ticks >= 1; }));
    std::thread([&] { timer.reset(); }).join();
    const int ticksAtDestruction = ticks;
    spinFor(milliseconds(60));
    EXPECT_EQ(ticks, ticksAtDestruction);
}

} // namespace
