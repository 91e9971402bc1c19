// The main thread's wait that keeps the window alive: while it waits for a worker, timers
// fire, posted work and the worker's calls run, and the dispatcher's events wait their turn.

#include "platform/uicore/OvEventTicker.h"
#include "platform/uicore/OvMainThread.h"

#include "framework/events/tests/EventsTestSupport.h"
#include "platform/uicore/OvUiTimer.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

namespace {

using namespace uicoretest;
using eventstest::EventsTest;
using eventstest::Recorder;

// A worker that runs until the test lets it go; the main thread waits for it.
class HeldWorker {
public:
    explicit HeldWorker(std::function<void()> work = [] {})
        : thread_([this, work = std::move(work)] {
              work();
              while (!released) {
                  std::this_thread::sleep_for(milliseconds(1));
              }
              done = true;
          }) {}
    ~HeldWorker() {
        released = true;
        thread_.join();
    }

    std::atomic<bool> released{false};
    std::atomic<bool> done{false};

private:
    std::thread thread_;
};

using MainThreadLoopWaitTest = EventsTest;

TEST_F(MainThreadLoopWaitTest, TimersAndPostedWorkRunWhileItWaits) {
    HeldWorker worker;
    int ticks = 0;
    OvUiTimer timer;
    timer.intervalSet(10);
    timer.onTimerSet([&] {
        // The window's own timers go on; the fifth tick lets the worker go.
        if (++ticks == 5) {
            worker.released = true;
        }
    });
    timer.enabledSet(true);
    bool posted = false;
    const OvMainThreadContext context;
    OvMainThread::post(context, [&] { posted = true; });
    EXPECT_FALSE(OvMainThread::isLooping());
    bool loopingInside = false;
    OvMainThread::post(context, [&] { loopingInside = OvMainThread::isLooping(); });
    OvMainThread::waitLooping([&] { return worker.done.load(); });
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(posted);
    EXPECT_TRUE(loopingInside);
    EXPECT_FALSE(OvMainThread::isLooping());
}

TEST_F(MainThreadLoopWaitTest, TheWorkersCallIsServedWhileItWaits) {
    // Written by the worker while the main thread's wait reads it.
    std::atomic<std::thread::id> answeredOn;
    HeldWorker worker(
        [&] { answeredOn = OvMainThread::call([] { return std::this_thread::get_id(); }); });
    OvMainThread::waitLooping([&] { return answeredOn.load() != std::thread::id(); });
    EXPECT_EQ(answeredOn.load(), std::this_thread::get_id());
}

// Held, the dispatcher's events wait until the wait returns, also while the user's input is
// dropped; taken, they come as in the main loop. Either way in posting order.
struct EventsCase {
    const char* name;
    OvMainThread::Input input;
    bool inputDropped;
    std::size_t deliveredDuring;
};

// Drops the input of no receiver.
class NoReceiversDrop : public OvMainThread::InputDrop {
public:
    bool isDropped(const QObject&) const override { return false; }
    void droppingShow() override {}
    void droppingEnd() override {}
};

class MainThreadLoopWaitEventsTest : public EventsTest,
                                     public ::testing::WithParamInterface<EventsCase> {};

TEST_P(MainThreadLoopWaitEventsTest, ComeInTheirOrderWhenTheInputAllows) {
    Recorder recorder(u"held");
    NoReceiversDrop drop;
    std::optional<OvMainThread::InputDropScope> dropping;
    if (GetParam().inputDropped) {
        dropping.emplace(drop);
    }
    OvEventTicker ticker;
    ticker.start();
    OvEventDispatcher::eventPost(u"held", 1, OvVariant::nullGet());
    OvEventDispatcher::eventPost(u"held", 2, OvVariant::nullGet());
    // Held: long enough for several ticks of the ticker. Taken: until both came.
    OvUiTimer timer;
    int ticks = 0;
    timer.intervalSet(10);
    timer.onTimerSet([&] { ++ticks; });
    timer.enabledSet(true);
    const auto waited = [&] {
        return GetParam().input == OvMainThread::Input::taken
                   ? recorder.received.size() == 2
                   : ticks * 10 >= 4 * static_cast<int>(OvEventTicker::interval);
    };
    OvMainThread::waitLooping(waited, GetParam().input);
    EXPECT_EQ(recorder.received.size(), GetParam().deliveredDuring);
    ASSERT_TRUE(spinUntil([&] { return recorder.received.size() == 2; }));
    EXPECT_EQ(recorder.received[0]->idGet(), 1u);
    EXPECT_EQ(recorder.received[1]->idGet(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MainThreadLoopWaitEventsTest,
                         ::testing::Values(EventsCase{"Held", OvMainThread::Input::held, false, 0},
                                           EventsCase{"HeldAndDropped", OvMainThread::Input::held, true, 0},
                                           EventsCase{"Taken", OvMainThread::Input::taken, false, 2}),
                         caseName<EventsCase>);

TEST_F(MainThreadLoopWaitTest, WorkRunAsideLeavesTheMainThreadLooping) {
    std::thread::id ranOn;
    int ticks = 0;
    OvUiTimer timer;
    timer.intervalSet(10);
    timer.onTimerSet([&] { ++ticks; });
    timer.enabledSet(true);
    OvMainThread::runAside([&] {
        ranOn = std::this_thread::get_id();
        // It asks the main thread and waits for the window's timer to have ticked.
        OvMainThread::call([] {});
        while (OvMainThread::call([&] { return ticks; }) < 3) {
            std::this_thread::sleep_for(milliseconds(1));
        }
    });
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_GE(ticks, 3);
}

// A handler that runs work aside while its event is still being delivered: the work may build
// and drop subscribers meanwhile.
struct AsideChangeCase {
    const char* name;
    // Changes the subscribers; `kept` was built before the delivery.
    std::function<void(std::unique_ptr<Recorder>& kept)> change;
};

void PrintTo(const AsideChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class MainThreadLoopWaitAsideTest : public EventsTest,
                                    public ::testing::WithParamInterface<AsideChangeCase> {};

TEST_P(MainThreadLoopWaitAsideTest, WorkAsideChangesTheSubscribersDuringADelivery) {
    Recorder handler(u"delivered");
    auto kept = std::make_unique<Recorder>(u"other");
    // The change runs on a thread of its own, joined once the delivery has ended: one that
    // waited for the dispatcher would otherwise hold the test for ever.
    std::thread changer;
    std::atomic<bool> changed{false};
    bool changedInTime = false;
    handler.onNotify = [&](const OvEventIntfPtr&) {
        OvMainThread::runAside([&] {
            changer = std::thread([&] {
                GetParam().change(kept);
                changed = true;
            });
            const Clock::time_point deadline = Clock::now() + patience;
            while (!changed && Clock::now() < deadline) {
                std::this_thread::sleep_for(milliseconds(1));
            }
            changedInTime = changed;
        });
    };
    OvEventDispatcher::eventPost(u"delivered", 1, OvVariant::nullGet());
    eventstest::drain();
    changer.join();
    EXPECT_TRUE(changedInTime);
    EXPECT_EQ(handler.received.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Changes, MainThreadLoopWaitAsideTest,
                         ::testing::Values(AsideChangeCase{"Subscribing",
                                                           [](std::unique_ptr<Recorder>&) {
                                                               Recorder passing(u"other");
                                                           }},
                                           AsideChangeCase{"Unsubscribing",
                                                           [](std::unique_ptr<Recorder>& kept) {
                                                               kept.reset();
                                                           }}),
                         caseName<AsideChangeCase>);

TEST_F(MainThreadLoopWaitTest, WhatTheWorkAsideThrowsReachesTheCaller) {
    EXPECT_THROW(OvMainThread::runAside([] { throw std::runtime_error("refused"); }),
                 std::runtime_error);
}

TEST_F(MainThreadLoopWaitTest, ALimitedWaitEndsAtItsLimit) {
    EXPECT_FALSE(OvMainThread::waitLooping([] { return false; }, milliseconds(20)));
    EXPECT_TRUE(OvMainThread::waitLooping([] { return true; }, milliseconds(20)));
}

TEST(MainThreadLoopWaitOffMainTest, AWorkerOnlyWaits) {
    std::atomic<bool> flag{false};
    bool looping = true;
    std::thread worker([&] {
        OvMainThread::waitLooping([&] { return flag.load(); });
        looping = OvMainThread::isLooping();
    });
    flag = true;
    worker.join();
    EXPECT_FALSE(looping);
}

} // namespace
