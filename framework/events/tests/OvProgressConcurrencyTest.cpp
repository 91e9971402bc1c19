// Progress trees used from several threads at once: changes climbing from a sub-task while
// its parent is read and moved, and a monitor asked for tasks that other threads let go.

#include "framework/events/tests/EventsTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using eventstest::attach;
using eventstest::EventsTest;
using eventstest::task;

constexpr int rounds = 2000;

TEST_F(EventsTest, ParentAndSubTaskWorkedOnTogether) {
    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    const OvProgressMonitorTaskIntfPtr parent = task(u"p");
    const OvProgressMonitorTaskIntfPtr other = task(u"q");
    const OvProgressMonitorTaskIntfPtr child = task(u"c", OvVariant(rounds), OvVariant(0));
    attach(parent, monitor);
    attach(other, monitor);
    attach(child, parent);

    // The child climbs to its parent; the other thread reads down from the parent and
    // moves the child between the two parents.
    std::thread climber([&] {
        for (int round = 0; round < rounds; ++round) {
            child->positionSet(OvVariant(round));
            if (round % 50 == 0) {
                child->end(u"");
                child->pulse(u"");
                child->initialize(u"", OvVariant(rounds), OvVariant(round));
            }
        }
    });
    std::thread mover([&] {
        for (int round = 0; round < rounds; ++round) {
            // Without its sub-task the parent has no range of its own to measure.
            try {
                parent->completionGet();
            } catch (const OvException&) {
            }
            child->pathGet();
            if (round % 20 == 0) {
                attach(child, round % 40 == 0 ? other : parent);
            }
        }
    });
    climber.join();
    mover.join();
    eventstest::drain();

    EXPECT_FALSE(child->isOrphaned());
    monitor->reset();
    child->detach();
}

TEST_F(EventsTest, MonitorNeverHandsOutATaskThatIsGoing) {
    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    std::atomic<bool> done{false};
    std::vector<std::thread> makers;
    for (int maker = 0; maker < 3; ++maker) {
        makers.emplace_back([&, maker] {
            for (int round = 0; round < rounds; ++round) {
                // A found task may outlive its round, so every round has its own id.
                const OvString id = OvString::format(OvLocale::defaultGet(), u"t%d-%d",
                                                     OvVariant(maker), OvVariant(round));
                const OvProgressMonitorTaskIntfPtr made =
                    OvProgressMonitorTask::create(id, OvString(), OvVariant(), OvVariant());
                made->attachTo(OvBaseIntfPtr(monitor));
                // The last reference goes while the task is still registered.
            }
        });
    }
    std::thread finder([&] {
        while (!done) {
            for (const OvString& path : monitor->taskPathsGet()) {
                try {
                    const OvProgressMonitorTaskIntfPtr found(monitor->taskGet(path));
                    EXPECT_EQ(found->pathGet(), path);
                } catch (const OvException&) {
                    // Gone between the listing and the look-up.
                }
            }
        }
    });
    for (std::thread& maker : makers) {
        maker.join();
    }
    done = true;
    finder.join();
    eventstest::drain();
    EXPECT_TRUE(monitor->taskPathsGet().empty());
}

} // namespace
