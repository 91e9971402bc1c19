// The dispatcher and its subscribers: queue order and limit, priorities, consumption,
// category lists and matching, subscribing again, posts from other threads, failing and
// self-removing subscribers, the log lines, and the teardown at exit.

#include "framework/codecs/OvAppLog.h"
#include "framework/core/OvException.h"
#include "framework/events/tests/EventsTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using eventstest::drain;
using eventstest::EventsTest;
using eventstest::Recorder;

void post(const char16_t* category, std::uint32_t id = 0) {
    OvEventDispatcher::eventPost(category, id, OvVariant::nullGet());
}

// The ids a recorder received, in order.
std::vector<std::uint32_t> idsOf(const Recorder& recorder) {
    std::vector<std::uint32_t> ids;
    for (const OvEventIntfPtr& event : recorder.received) {
        ids.push_back(event->idGet());
    }
    return ids;
}

// Appends its name to a shared log when notified.
class Named : public OvEventSubscriber {
public:
    Named(std::string name, std::vector<std::string>& log, const OvString& categories,
          std::uint32_t priority)
        : OvEventSubscriber(categories, priority), name_(std::move(name)), log_(log) {}

    void notify(const OvEventIntfPtr& event) override {
        log_.push_back(name_);
        if (action) {
            action(event);
        }
    }

    std::function<void(const OvEventIntfPtr&)> action;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST_F(EventsTest, EmptyQueueDeliversNothing) {
    Recorder recorder(u"all");
    EXPECT_FALSE(OvEventDispatcher::eventProcess());
    EXPECT_TRUE(recorder.received.empty());
}

TEST_F(EventsTest, UnheardEventIsTakenAndDropped) {
    Recorder recorder(u"other");
    post(u"nobody");
    EXPECT_TRUE(OvEventDispatcher::eventProcess());
    EXPECT_FALSE(OvEventDispatcher::eventProcess());
    EXPECT_TRUE(recorder.received.empty());
}

TEST_F(EventsTest, OneEventPerCallInPostingOrder) {
    Recorder recorder(u"seq");
    for (std::uint32_t id : {1u, 2u, 3u}) {
        post(u"seq", id);
    }
    for (std::size_t delivered = 1; delivered <= 3; ++delivered) {
        EXPECT_TRUE(OvEventDispatcher::eventProcess());
        EXPECT_EQ(recorder.received.size(), delivered);
    }
    EXPECT_EQ(idsOf(recorder), (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(EventsTest, FullQueueDropsTheOldest) {
    Recorder recorder(u"flood");
    const auto limit = static_cast<std::uint32_t>(OvEventDispatcher::queueLimit);
    for (std::uint32_t id = 0; id <= limit; ++id) {
        post(u"flood", id);
    }
    drain();
    ASSERT_EQ(recorder.received.size(), OvEventDispatcher::queueLimit);
    EXPECT_EQ(recorder.received.front()->idGet(), 1u);
    EXPECT_EQ(recorder.received.back()->idGet(), limit);
}

TEST_F(EventsTest, AscendingPriorityThenSubscriptionOrder) {
    std::vector<std::string> log;
    Named first("first", log, u"p", 1000);
    Named urgent("urgent", log, u"p", 5);
    Named second("second", log, u"p", 1000);
    post(u"p");
    drain();
    EXPECT_EQ(log, (std::vector<std::string>{"urgent", "first", "second"}));
}

TEST_F(EventsTest, ConsumingStopsTheDelivery) {
    std::vector<std::string> log;
    Named consumer("consumer", log, u"c", 1);
    Named later("later", log, u"c", 2);
    consumer.action = [](const OvEventIntfPtr& event) { event->consume(); };
    post(u"c");
    EXPECT_TRUE(OvEventDispatcher::eventProcess());
    EXPECT_FALSE(OvEventDispatcher::eventProcess());
    EXPECT_EQ(log, (std::vector<std::string>{"consumer"}));
}

TEST_F(EventsTest, CategoryListsAndMatching) {
    struct Case {
        const char16_t* categories;
        std::vector<std::string> heard;
    } cases[] = {
        {u"a, b;c", {"a", "b", "c"}},
        {u"a,,b", {"a", "b"}},
        {u"a,a", {"a"}},
        {u"a\r\nb\tc", {"a", "b", "c"}},
        {u"", {"generic", "empty"}},
        {u"generic", {"generic", "empty"}},
        {u"appInit", {"appInit"}},
        {u"all", {"a", "b", "c", "d", "A", "appInit", "AppInit", "generic", "empty", "all"}},
        {u"all,a", {"a", "b", "c", "d", "A", "appInit", "AppInit", "generic", "empty", "all"}},
    };
    const std::vector<std::pair<const char16_t*, std::string>> posted = {
        {u"a", "a"},
        {u"b", "b"},
        {u"c", "c"},
        {u"d", "d"},
        {u"A", "A"},
        {u"appInit", "appInit"},
        {u"AppInit", "AppInit"},
        {u"generic", "generic"},
        {u"", "empty"},
        {u"all", "all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.categories));
        Recorder recorder(c.categories);
        for (std::size_t index = 0; index < posted.size(); ++index) {
            post(posted[index].first, static_cast<std::uint32_t>(index));
        }
        drain();
        std::vector<std::string> heard;
        for (std::uint32_t id : idsOf(recorder)) {
            heard.push_back(posted[id].second);
        }
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(EventsTest, EmptyCategoryInTheListIsRefused) {
    Recorder heard(u"a");
    for (const char16_t* categories : {u",a", u"a,", u" ", u"a;;,"}) {
        SCOPED_TRACE(ovTestText(categories));
        EXPECT_EQ(ovThrownMessage([&] { Recorder refused(categories); }),
                  OvString(u"Subscriber category must not be empty"));
    }
    // The refused subscribers were never entered: delivering touches only the one left.
    post(u"a");
    drain();
    EXPECT_EQ(eventstest::describe(heard.received), (std::vector<std::string>{"0 -"}));
}

TEST_F(EventsTest, SubscribingAgain) {
    std::vector<std::string> log;
    Named moved("moved", log, u"s", 7);
    Named seven("seven", log, u"s", 7);
    Named early("early", log, u"s", 3);

    moved.subscribe(1); // registered already: keeps priority 7 and its place
    early.unsubscribe();
    early.unsubscribe(); // not registered: nothing happens
    post(u"s");
    drain();
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "seven"}));

    log.clear();
    moved.unsubscribe();
    moved.subscribe(7);
    early.subscribe(7);
    post(u"s");
    drain();
    EXPECT_EQ(log, (std::vector<std::string>{"seven", "moved", "early"}));
}

TEST_F(EventsTest, PostFromAnotherThreadDoesNotWaitForTheDelivery) {
    Recorder recorder(u"cross");
    recorder.onNotify = [](const OvEventIntfPtr& event) {
        if (event->idGet() != 0) {
            return;
        }
        auto poster = std::async(std::launch::async, [] { post(u"cross", 1); });
        EXPECT_EQ(poster.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    };
    post(u"cross", 0);
    EXPECT_TRUE(OvEventDispatcher::eventProcess());
    EXPECT_EQ(idsOf(recorder), (std::vector<std::uint32_t>{0}));
    drain();
    EXPECT_EQ(idsOf(recorder), (std::vector<std::uint32_t>{0, 1}));
}

TEST_F(EventsTest, ThrowingSubscriberLosesOnlyThatEvent) {
    std::vector<std::string> log;
    Named thrower("thrower", log, u"t", 1);
    Named later("later", log, u"t", 2);
    thrower.action = [](const OvEventIntfPtr& event) {
        if (event->idGet() == 1) {
            OvException::Throw(u"handler failed");
        }
    };
    post(u"t", 1);
    post(u"t", 2);
    EXPECT_EQ(ovThrownMessage([] { OvEventDispatcher::eventProcess(); }),
              OvString(u"handler failed"));
    EXPECT_EQ(log, (std::vector<std::string>{"thrower"}));
    EXPECT_TRUE(OvEventDispatcher::eventProcess());
    EXPECT_EQ(log, (std::vector<std::string>{"thrower", "thrower", "later"}));
}

TEST_F(EventsTest, PostsFromManyThreadsArriveInEachThreadsOrder) {
    constexpr std::uint32_t threads = 4;
    constexpr std::uint32_t perThread = 200;
    static_assert(threads * perThread < OvEventDispatcher::queueLimit);
    Recorder recorder(u"mt0,mt1,mt2,mt3");
    std::vector<std::thread> posters;
    for (std::uint32_t t = 0; t < threads; ++t) {
        posters.emplace_back([t] {
            const OvString category =
                OvString(u"mt") + OvString::fromULong(t, 10, OvLocale::defaultGet());
            for (std::uint32_t id = 0; id < perThread; ++id) {
                OvEventDispatcher::eventPost(category, id, OvVariant(t));
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (recorder.received.size() < threads * perThread &&
           std::chrono::steady_clock::now() < deadline) {
        if (!OvEventDispatcher::eventProcess()) {
            std::this_thread::yield();
        }
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    ASSERT_EQ(recorder.received.size(), threads * perThread);
    std::vector<std::uint32_t> next(threads, 0);
    for (const OvEventIntfPtr& event : recorder.received) {
        const std::uint32_t thread = event->payloadGet().asULong();
        EXPECT_EQ(event->categoryGet(),
                  OvString(u"mt") + OvString::fromULong(thread, 10, OvLocale::defaultGet()));
        EXPECT_EQ(event->idGet(), next[thread]++);
    }
}

// Subscribers that leave, or are made, while an event is being delivered.
class SubscribersChangingDuringDelivery : public EventsTest {
protected:
    std::vector<std::string> log;
    std::unique_ptr<Named> first = std::make_unique<Named>("first", log, u"d", 1);
    std::unique_ptr<Named> second = std::make_unique<Named>("second", log, u"d", 2);
    std::unique_ptr<Named> third = std::make_unique<Named>("third", log, u"d", 3);

    std::vector<std::string> deliverTwice() {
        post(u"d", 1);
        post(u"d", 2);
        drain();
        return log;
    }
};

TEST_F(SubscribersChangingDuringDelivery, UnsubscribingItself) {
    second->action = [this](const OvEventIntfPtr&) { second->unsubscribe(); };
    EXPECT_EQ(deliverTwice(),
              (std::vector<std::string>{"first", "second", "third", "first", "third"}));
}

TEST_F(SubscribersChangingDuringDelivery, DestroyingItself) {
    second->action = [this](const OvEventIntfPtr&) { second.reset(); };
    EXPECT_EQ(deliverTwice(),
              (std::vector<std::string>{"first", "second", "third", "first", "third"}));
}

TEST_F(SubscribersChangingDuringDelivery, DestroyingALaterOne) {
    first->action = [this](const OvEventIntfPtr&) { third.reset(); };
    EXPECT_EQ(deliverTwice(), (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(SubscribersChangingDuringDelivery, DestroyingAnEarlierOneAndItself) {
    second->action = [this](const OvEventIntfPtr&) {
        first.reset();
        second.reset();
    };
    EXPECT_EQ(deliverTwice(), (std::vector<std::string>{"first", "second", "third", "third"}));
}

TEST_F(SubscribersChangingDuringDelivery, BuildingOneThatComesLater) {
    std::unique_ptr<Named> added;
    first->action = [&](const OvEventIntfPtr&) {
        if (!added) {
            added = std::make_unique<Named>("added", log, u"d", 2);
        }
    };
    EXPECT_EQ(deliverTwice(), (std::vector<std::string>{"first", "second", "added", "third",
                                                        "first", "second", "added", "third"}));
}

TEST_F(SubscribersChangingDuringDelivery, ConsumingAfterUnsubscribingItself) {
    second->action = [this](const OvEventIntfPtr& event) {
        second->unsubscribe();
        event->consume();
    };
    EXPECT_EQ(deliverTwice(), (std::vector<std::string>{"first", "second", "first", "third"}));
}

TEST_F(EventsTest, LogLinesNeverPushDeviceEventsOut) {
    Recorder device(u"device");
    const auto limit = static_cast<std::uint32_t>(OvEventDispatcher::queueLimit);
    for (std::uint32_t id = 0; id < limit; ++id) {
        post(u"device", id);
    }
    ovThrownMessage([] { OvException::Throw(u"unheard"); });
    appLogPost(1, u"unheard line", OvVariant());
    drain();
    ASSERT_EQ(device.received.size(), OvEventDispatcher::queueLimit);
    EXPECT_EQ(device.received.front()->idGet(), 0u);
}

TEST_F(EventsTest, LogLinesReachTheirListeners) {
    for (const char16_t* categories : {u"applog", u"all"}) {
        SCOPED_TRACE(ovTestText(categories));
        Recorder log(categories);
        ovThrownMessage([] { OvException::Throw(u"heard %s", OvVariant(u"once")); });
        appLogPost(3, u"line", OvVariant(7));
        drain();
        EXPECT_EQ(eventstest::describe(log.received),
                  (std::vector<std::string>{
                      "2 ['heard once', 'Code: 0, severity: 1, facility: 65536, debug: 'None'']",
                      "3 ['line', i7]"}));
        for (const OvEventIntfPtr& event : log.received) {
            EXPECT_EQ(event->categoryGet(), OvString(u"applog"));
        }
    }
    // No listener is left: log lines are dropped again.
    appLogPost(1, u"dropped", OvVariant());
    EXPECT_FALSE(OvEventDispatcher::eventProcess());
}

// Runs in a fresh process: the subscriber outlives the dispatcher, which goes at exit first.
TEST(OvEventDispatcherExit, SubscriberOutlivingTheDispatcher) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static Recorder* late = nullptr;
            std::atexit([] {
                post(u"late");
                EXPECT_FALSE(OvEventDispatcher::eventProcess());
                delete late;
                _Exit(3);
            });
            late = new Recorder(u"late");
            post(u"late");
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
}

} // namespace
