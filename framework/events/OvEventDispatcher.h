#pragma once
// The process-wide event queue and its subscribers. Any thread posts; the thread that calls
// eventProcess (the main thread's ticker) delivers the oldest event to its subscribers. The
// queue keeps at most 1024 events and drops the oldest to make room. Log lines ("applog")
// are queued only while some subscriber listens to them, so unheard log lines never push
// other events out.
//
// The dispatcher is made on first use and torn down at exit; afterwards every entry point
// does nothing. On being made it becomes the framework's "applog" poster.
//
//   OvEventDispatcher::eventPost(u"appInit", 0, OvVariant::nullGet());   // any thread
//   while (OvEventDispatcher::eventProcess()) {}                          // delivering thread

#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvString.h"
#include "framework/events/OvEventIntf.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

class OvEventSubscriber;
class OvVariant;

class OvEventDispatcher {
public:
    static constexpr std::size_t queueLimit = 1024;
    // The category of the framework's log lines.
    static constexpr const char16_t* logCategory = u"applog";
    // A subscriber holding it receives every category.
    static constexpr const char16_t* anyCategory = u"all";

    // Queues a new event; never waits for a delivery.
    static void eventPost(const OvString& category, std::uint32_t id, const OvVariant& payload);
    // Delivers the oldest event; false when the queue was empty.
    static bool eventProcess();

    // The one dispatcher, made on first use; null once it has been torn down at exit.
    static OvEventDispatcher* instanceGet();

    ~OvEventDispatcher();
    OvEventDispatcher(const OvEventDispatcher&) = delete;
    OvEventDispatcher& operator=(const OvEventDispatcher&) = delete;

private:
    friend class OvEventSubscriber;

    // Priority to subscriber; equal priorities in the order added. A subscriber that leaves
    // during a delivery has its entry cleared, and cleared entries are swept when the last
    // delivery ends, so the walk can always step on from where it stands. The walk holds the
    // map lock between subscribers but not inside their notify, which may wait for a thread
    // that subscribes or unsubscribes; such a thread builds and destroys no subscriber of
    // the event under delivery (see OvEventSubscriber).
    using SubscriberMap = std::multimap<std::uint32_t, OvEventSubscriber*>;

    class WalkScope;

    OvEventDispatcher();

    static void subscribe(OvEventSubscriber& subscriber, std::uint32_t priority);
    static void unsubscribe(OvEventSubscriber& subscriber);
    // The "applog" poster installed into the framework's hook.
    static void logPost(std::int32_t level, const OvString& text, const OvVariant& data);

    void eventEnqueue(const OvEventIntfPtr& event);
    // Takes the front event, or leaves the pointer empty.
    OvEventIntfPtr eventTake();
    void deliver(const OvEventIntfPtr& event);
    // With the map lock held.
    void subscriberAdd(OvEventSubscriber* subscriber);
    void subscriberRemove(OvEventSubscriber* subscriber);
    void sweep();

    OvCriticalSection queueLock_;
    std::deque<OvEventIntfPtr> queue_;
    OvCriticalSection mapLock_;
    SubscriberMap subscribers_;
    // Deliveries in progress on the delivering thread, nested ones included; with the map lock.
    std::uint32_t walks_ = 0;
    bool sweepPending_ = false;
    // Registered subscribers that hear log lines; read by posters without the map lock.
    std::atomic<std::uint32_t> logListeners_{0};
};
