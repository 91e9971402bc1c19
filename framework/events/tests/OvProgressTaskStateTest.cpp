// Progress task states and completion: the completion from range and position, the moves
// between pulsing, ranged and ended with the events they post, the operations that a task
// with sub-tasks refuses, and the mean completion of sub-tasks.

#include "framework/events/tests/EventsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using eventstest::collection;
using eventstest::EventsTest;
using eventstest::MonitorEvents;
using eventstest::range;

// A task "t" registered in the monitor "m", its events recorded from then on.
class TaskUnderMonitor : public EventsTest {
protected:
    void SetUp() override {
        eventstest::attach(task, monitor);
        events.take();
    }
    void TearDown() override {
        monitor->reset();
        EventsTest::TearDown();
    }

    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    const OvProgressMonitorTaskIntfPtr task = eventstest::task(u"t");
    MonitorEvents events{monitor};
};

TEST(OvProgressTaskCompletion, FromRangeAndPosition) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        OvVariant range;
        OvVariant position;
        double completion;
    } cases[] = {
        {"number", OvVariant(100), OvVariant(25), 0.25},
        {"negative number", OvVariant(-100), OvVariant(-25), 0.75},
        {"collection", collection({OvVariant(0), OvVariant(100)}), OvVariant(25), 0.25},
        {"descending collection", collection({OvVariant(100), OvVariant(0)}), OvVariant(25), 0.25},
        {"OvRange", range(OvVariant(10), OvVariant(20)), OvVariant(12.5), 0.25},
        {"text position", OvVariant(8), OvVariant(u"6"), 0.75},
        {"below", OvVariant(100), OvVariant(-1), 0.0},
        {"above", OvVariant(100), OvVariant(101), 1.0},
        {"at the top", OvVariant(100), OvVariant(100), 1.0},
        {"zero span", collection({OvVariant(5), OvVariant(5)}), OvVariant(5), 1.0},
        {"zero span below", collection({OvVariant(5), OvVariant(5)}), OvVariant(4), 0.0},
        {"boolean range", OvVariant(true), OvVariant(0.5), 0.5},
        {"NaN position", OvVariant(100), OvVariant(nan), nan},
        {"NaN position on zero span", OvVariant(0), OvVariant(nan), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OvProgressMonitorTaskIntfPtr task = eventstest::task(u"t", c.range, c.position);
        const OvVariant completion = task->completionGet();
        ASSERT_EQ(completion.typeGet(), OvVariant::VAR_DOUBLE);
        if (std::isnan(c.completion)) {
            EXPECT_TRUE(std::isnan(completion.asDouble()));
        } else {
            EXPECT_DOUBLE_EQ(completion.asDouble(), c.completion);
        }
    }
}

TEST(OvProgressTaskCompletion, EmptyWhilePulsing) {
    const OvProgressMonitorTaskIntfPtr task = eventstest::task(u"t", OvVariant(10));
    EXPECT_EQ(eventstest::describe(task->completionGet()), "-");
    EXPECT_EQ(task->progressTextGet(), OvString());
}

TEST(OvProgressTaskCompletion, EndedTaskIsComplete) {
    struct Case {
        const char* name;
        OvVariant range;
        OvVariant position;
    } cases[] = {
        {"ranged at 40 of 100", OvVariant(100), OvVariant(40)},
        {"pulsing without position", OvVariant(100), OvVariant()},
        {"without range or position", OvVariant(), OvVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OvProgressMonitorTaskIntfPtr task = eventstest::task(u"t", c.range, c.position);
        task->end(u"done");
        EXPECT_TRUE(task->isComplete());
        EXPECT_EQ(eventstest::describe(task->completionGet()), "d1");
        EXPECT_EQ(task->progressTextGet(), OvString(u"100.0 %"));
        EXPECT_EQ(task->textGet(), OvString(u"done"));
    }
}

TEST_F(TaskUnderMonitor, InitializePostsCompletionAndStateBeforeText) {
    task->initialize(u"copying", OvVariant(100), OvVariant(40));
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"2 ['/t', '', d0.4]", "1 ['/t', u1, '40.0 %', d0.4]",
                                        "0 ['/t', '', 'copying']"}));
    task->initialize(u"copying", OvVariant(100), OvVariant(50));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"2 ['/t', '50.0 %', d0.5]"}));
    EXPECT_EQ(eventstest::describe(task->rangeGet()), "i100");
    EXPECT_EQ(eventstest::describe(task->positionGet()), "i50");
}

TEST_F(TaskUnderMonitor, EqualPositionChangesNothing) {
    task->initialize(u"", OvVariant(100), OvVariant(50.0));
    events.take();
    task->positionSet(OvVariant(50));
    EXPECT_EQ(eventstest::describe(task->positionGet()), "d50");
    EXPECT_TRUE(events.take().empty());
    task->positionSet(OvVariant(75u));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"2 ['/t', '75.0 %', d0.75]"}));
}

TEST_F(TaskUnderMonitor, SameRangePostsNothing) {
    task->initialize(u"", OvVariant(100), OvVariant(50));
    events.take();
    task->rangeSet(OvVariant(100));
    EXPECT_TRUE(events.take().empty());
    task->rangeSet(OvVariant(200));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"2 ['/t', '25.0 %', d0.25]"}));
}

TEST_F(TaskUnderMonitor, PulseClearsThePosition) {
    task->initialize(u"a", OvVariant(100), OvVariant(50));
    events.take();
    task->pulse(u"waiting");
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"2 ['/t', '0.0 %', d0]", "1 ['/t', u0, '', -]",
                                        "0 ['/t', 'a', 'waiting']"}));
    EXPECT_EQ(eventstest::describe(task->positionGet()), "-");
    task->rangeSet(OvVariant(10));
    EXPECT_TRUE(task->isPulsing());
    task->pulse(u"still waiting");
    EXPECT_EQ(events.take(), (std::vector<std::string>{"0 ['/t', 'waiting', 'still waiting']"}));
}

TEST_F(TaskUnderMonitor, EndThenNewRangeThenPosition) {
    task->pulse(u"");
    task->end(u"");
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"2 ['/t', '', d1]", "1 ['/t', u2, '100.0 %', d1]"}));
    task->rangeSet(OvVariant(10));
    EXPECT_TRUE(task->isPulsing());
    // The completion event carries the old state's text with the new completion.
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"2 ['/t', '0.0 %', d0]", "1 ['/t', u0, '', -]"}));
    task->positionSet(OvVariant(5));
    EXPECT_FALSE(task->isPulsing());
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"2 ['/t', '', d0.5]", "1 ['/t', u1, '50.0 %', d0.5]"}));
    task->end(u"");
    task->end(u"");
    task->positionSet(OvVariant(2));
    EXPECT_EQ(events.take(), (std::vector<std::string>{
                                 "2 ['/t', '100.0 %', d1]", "1 ['/t', u2, '100.0 %', d1]",
                                 "2 ['/t', '20.0 %', d0.2]", "1 ['/t', u1, '20.0 %', d0.2]"}));
}

TEST_F(TaskUnderMonitor, RangeCheckComesFirst) {
    task->initialize(u"a", OvVariant(100), OvVariant(50));
    events.take();
    EXPECT_EQ(ovThrownMessage([&] { task->rangeSet(OvVariant(u"x")); }),
              OvString(u"Task range of type 'VAR_STRING' is not supported"));
    EXPECT_EQ(ovThrownMessage([&] { task->initialize(u"b", OvVariant(u"x"), OvVariant(1)); }),
              OvString(u"Task range of type 'VAR_STRING' is not supported"));
    EXPECT_EQ(eventstest::describe(task->rangeGet()), "i100");
    EXPECT_EQ(task->textGet(), OvString(u"a"));
    EXPECT_TRUE(events.take().empty());
}

TEST(OvProgressTaskWithSubTasks, RefusesDirectChanges) {
    const OvProgressMonitorTaskIntfPtr parent = eventstest::task(u"p", OvVariant(10), OvVariant(1));
    const OvProgressMonitorTaskIntfPtr child = eventstest::task(u"c");
    eventstest::attach(child, parent);
    struct Case {
        const char* name;
        std::function<void()> call;
        const char16_t* message;
    } cases[] = {
        {"range read", [&] { parent->rangeGet(); },
         u"Range of task, containing sub-tasks, could not be read"},
        {"range write", [&] { parent->rangeSet(OvVariant(5)); },
         u"Range of task, containing sub-tasks, could not be explicitly assigned"},
        {"position read", [&] { parent->positionGet(); },
         u"Value of task, containing sub-tasks, could not be read"},
        {"position write", [&] { parent->positionSet(OvVariant(5)); },
         u"Value of task, containing sub-tasks, could not be explicitly assigned"},
        {"initialize", [&] { parent->initialize(u"x", OvVariant(5), OvVariant(1)); },
         u"Task, containing sub-tasks, could not be explicitly initialized"},
        {"pulse", [&] { parent->pulse(u"x"); },
         u"Task, containing sub-tasks, could not be explicitly set to 'pulsing' state"},
        {"end", [&] { parent->end(u"x"); },
         u"Task, containing sub-tasks, could not be explicitly ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ovThrownMessage(c.call), OvString(c.message));
    }
    EXPECT_FALSE(parent->isPulsing());
    EXPECT_EQ(parent->textGet(), OvString());
    child->detach();
    EXPECT_EQ(eventstest::describe(parent->rangeGet()), "i10");
}

TEST(OvProgressTaskWithSubTasks, CompletionIsTheMeanOfTheSubTasks) {
    const OvProgressMonitorTaskIntfPtr parent = eventstest::task(u"p");
    const OvProgressMonitorTaskIntfPtr half =
        eventstest::task(u"half", OvVariant(10), OvVariant(5));
    const OvProgressMonitorTaskIntfPtr full =
        eventstest::task(u"full", OvVariant(10), OvVariant(10));
    eventstest::attach(half, parent);
    eventstest::attach(full, parent);
    // The parent pulses until one of its sub-tasks changes state; it takes the state of
    // the first that does, and an ended parent becomes ranged with its first ranged child.
    EXPECT_EQ(eventstest::describe(parent->completionGet()), "-");
    half->end(u"");
    EXPECT_TRUE(parent->isComplete());
    half->initialize(u"", OvVariant(10), OvVariant(5));
    EXPECT_FALSE(parent->isComplete());
    EXPECT_EQ(eventstest::describe(parent->completionGet()), "d0.75");
    EXPECT_EQ(parent->progressTextGet(), OvString(u"75.0 %"));

    // The stored completion follows only state changes; the reading is always fresh.
    half->positionSet(OvVariant(0));
    EXPECT_EQ(eventstest::describe(parent->completionGet()), "d0.5");
    EXPECT_EQ(parent->progressTextGet(), OvString(u"75.0 %"));

    half->pulse(u"");
    EXPECT_EQ(eventstest::describe(parent->completionGet()), "-");
    half->detach();
    full->detach();
}

TEST(OvProgressTaskWithSubTasks, PulsingSubTaskUnderRangedParentHasNoValue) {
    const OvProgressMonitorTaskIntfPtr parent = eventstest::task(u"p");
    const OvProgressMonitorTaskIntfPtr ranged = eventstest::task(u"r", OvVariant(10), OvVariant(5));
    eventstest::attach(ranged, parent);
    ranged->end(u"");
    ranged->initialize(u"", OvVariant(10), OvVariant(5));
    EXPECT_FALSE(parent->isPulsing());
    // Attaching does not make the parent look at its sub-tasks again.
    const OvProgressMonitorTaskIntfPtr pulsing = eventstest::task(u"q");
    eventstest::attach(pulsing, parent);
    EXPECT_EQ(ovThrownMessage([&] { parent->completionGet(); }), OvString(u"No value exists"));
    pulsing->detach();
    ranged->detach();
}

} // namespace
