// The event ticker: one queued event per tick, delivered on the main thread, in posting
// order; nothing while stopped; a throwing subscriber does not stop it.

#include "platform/uicore/OvEventTicker.h"

#include "framework/events/tests/EventsTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace uicoretest;
using eventstest::EventsTest;
using eventstest::Recorder;

void post(std::uint32_t id) {
    OvEventDispatcher::eventPost(u"tick", id, OvVariant::nullGet());
}

std::vector<std::uint32_t> idsOf(const Recorder& recorder) {
    std::vector<std::uint32_t> ids;
    for (const OvEventIntfPtr& event : recorder.received) {
        ids.push_back(event->idGet());
    }
    return ids;
}

using EventTickerTest = EventsTest;

TEST_F(EventTickerTest, DeliversOneEventPerTickInPostingOrder) {
    constexpr std::uint32_t eventCount = 20;
    Recorder recorder(u"tick");
    std::vector<std::uint32_t> posted;
    for (std::uint32_t id = 0; id < eventCount; ++id) {
        post(id);
        posted.push_back(id);
    }
    OvEventTicker ticker;
    ticker.start();
    ASSERT_TRUE(spinUntil([&] { return !recorder.received.empty(); }));
    const Clock::time_point first = Clock::now();
    spinFor(milliseconds(150));
    // At most one event per tick that can have come since the first, plus one for rounding.
    const long long ticksSince = msBetween(first, Clock::now()) / OvEventTicker::interval;
    EXPECT_LE(static_cast<long long>(recorder.received.size()), 1 + ticksSince + 1);
    ASSERT_TRUE(spinUntil([&] { return recorder.received.size() == eventCount; }));
    EXPECT_EQ(idsOf(recorder), posted);
}

TEST_F(EventTickerTest, WorkersEventsReachSubscribersOnTheMainThread) {
    std::vector<std::thread::id> deliveredOn;
    Recorder recorder(u"tick");
    recorder.onNotify = [&](const OvEventIntfPtr&) {
        deliveredOn.push_back(std::this_thread::get_id());
    };
    std::thread([] {
        post(1);
        post(2);
    }).join();
    OvEventTicker ticker;
    ticker.start();
    ASSERT_TRUE(spinUntil([&] { return recorder.received.size() == 2; }));
    EXPECT_EQ(deliveredOn, (std::vector<std::thread::id>{std::this_thread::get_id(),
                                                         std::this_thread::get_id()}));
}

struct StoppedCase {
    const char* name;
    bool startedFirst;
};

void PrintTo(const StoppedCase& c, std::ostream* os) {
    *os << c.name;
}

class EventTickerStoppedTest : public EventsTest,
                               public ::testing::WithParamInterface<StoppedCase> {};

TEST_P(EventTickerStoppedTest, DeliversNothing) {
    Recorder recorder(u"tick");
    OvEventTicker ticker;
    if (GetParam().startedFirst) {
        ticker.start();
        ticker.stop();
    }
    EXPECT_FALSE(ticker.isRunning());
    post(1);
    spinFor(milliseconds(150));
    EXPECT_TRUE(recorder.received.empty());
}

INSTANTIATE_TEST_SUITE_P(States, EventTickerStoppedTest,
                         ::testing::Values(StoppedCase{"neverStarted", false},
                                           StoppedCase{"startedThenStopped", true}),
                         caseName<StoppedCase>);

TEST_F(EventTickerTest, AThrowingSubscriberLosesOnlyItsEvent) {
    Recorder recorder(u"tick");
    recorder.onNotify = [](const OvEventIntfPtr& event) {
        if (event->idGet() == 1) {
            OvException::Throw(u"handler failed");
        }
    };
    post(1);
    post(2);
    OvEventTicker ticker;
    ticker.start();
    ASSERT_TRUE(spinUntil([&] { return recorder.received.size() == 2; }));
    EXPECT_TRUE(ticker.isRunning());
    EXPECT_EQ(idsOf(recorder), (std::vector<std::uint32_t>{1, 2}));
}

} // namespace
