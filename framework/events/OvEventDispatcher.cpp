#include "framework/events/OvEventDispatcher.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/events/OvEvent.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/reflection/OvVariant.h"

#include <utility>

namespace {

// Cleared when the dispatcher is torn down at exit, so that late callers find none.
std::atomic<bool> dispatcherAlive{false};

// Leaves a section held by the calling thread for its own lifetime, and takes it again after.
class Unlocked {
public:
    explicit Unlocked(OvCriticalSection& section) : section_(section) { section_.leave(); }
    ~Unlocked() { section_.enter(); }
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    OvCriticalSection& section_;
};

} // namespace

// Counts a delivery in progress; the last one to end sweeps the entries cleared meanwhile,
// also when a subscriber's notify throws.
class OvEventDispatcher::WalkScope {
public:
    explicit WalkScope(OvEventDispatcher& dispatcher) : dispatcher_(dispatcher) {
        ++dispatcher_.walks_;
    }
    ~WalkScope() {
        if (--dispatcher_.walks_ == 0) {
            dispatcher_.sweep();
        }
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    OvEventDispatcher& dispatcher_;
};

OvEventDispatcher::OvEventDispatcher() {
    dispatcherAlive = true;
    OvCoreHooks::logPosterSet(&OvEventDispatcher::logPost);
}

OvEventDispatcher::~OvEventDispatcher() {
    OvCoreHooks::logPosterSet(nullptr);
    dispatcherAlive = false;
    {
        OvCriticalSectionLocker mapGuard(mapLock_);
        for (const auto& entry : subscribers_) {
            if (entry.second != nullptr) {
                OvCriticalSectionLocker guard(entry.second->lock_);
                entry.second->registered_ = false;
            }
        }
        subscribers_.clear();
    }
    std::deque<OvEventIntfPtr> undelivered;
    {
        OvCriticalSectionLocker guard(queueLock_);
        undelivered.swap(queue_);
    }
}

OvEventDispatcher* OvEventDispatcher::instanceGet() {
    static OvEventDispatcher dispatcher;
    return dispatcherAlive ? &dispatcher : nullptr;
}

void OvEventDispatcher::eventPost(const OvString& category, std::uint32_t id,
                                  const OvVariant& payload) {
    OvEventDispatcher* dispatcher = instanceGet();
    if (dispatcher == nullptr) {
        return;
    }
    if (dispatcher->logListeners_ == 0 && category == logCategory) {
        return;
    }
    dispatcher->eventEnqueue(OvEvent::create(category, id, payload));
}

bool OvEventDispatcher::eventProcess() {
    OvEventDispatcher* dispatcher = instanceGet();
    if (dispatcher == nullptr) {
        return false;
    }
    const OvEventIntfPtr event = dispatcher->eventTake();
    if (event.isNull()) {
        return false;
    }
    dispatcher->deliver(event);
    return true;
}

void OvEventDispatcher::subscribe(OvEventSubscriber& subscriber, std::uint32_t priority) {
    OvEventDispatcher* dispatcher = instanceGet();
    if (dispatcher == nullptr) {
        return;
    }
    OvCriticalSectionLocker mapGuard(dispatcher->mapLock_);
    OvCriticalSectionLocker guard(subscriber.lock_);
    if (subscriber.registered_) {
        return;
    }
    subscriber.priority_ = priority;
    dispatcher->subscriberAdd(&subscriber);
    subscriber.registered_ = true;
}

void OvEventDispatcher::unsubscribe(OvEventSubscriber& subscriber) {
    OvEventDispatcher* dispatcher = instanceGet();
    if (dispatcher == nullptr) {
        return;
    }
    OvCriticalSectionLocker mapGuard(dispatcher->mapLock_);
    OvCriticalSectionLocker guard(subscriber.lock_);
    if (!subscriber.registered_) {
        return;
    }
    dispatcher->subscriberRemove(&subscriber);
    subscriber.registered_ = false;
}

void OvEventDispatcher::logPost(std::int32_t level, const OvString& text, const OvVariant& data) {
    eventPost(OvString(logCategory), static_cast<std::uint32_t>(level),
              OvVariant(OvVariant::Collection{OvVariant(text), data}));
}

void OvEventDispatcher::eventEnqueue(const OvEventIntfPtr& event) {
    // Released outside the lock: its payload's destructors may post.
    OvEventIntfPtr dropped;
    OvCriticalSectionLocker guard(queueLock_);
    if (queue_.size() >= queueLimit) {
        dropped = std::move(queue_.front());
        queue_.pop_front();
    }
    queue_.push_back(event);
}

OvEventIntfPtr OvEventDispatcher::eventTake() {
    OvEventIntfPtr event;
    OvCriticalSectionLocker guard(queueLock_);
    if (!queue_.empty()) {
        event = std::move(queue_.front());
        queue_.pop_front();
    }
    return event;
}

void OvEventDispatcher::deliver(const OvEventIntfPtr& event) {
    static const OvString wildcard = OvString::hashed(anyCategory);
    OvEventIntf* const delivered = event.get();
    const OvString& category = delivered->categoryGet();

    OvCriticalSectionLocker guard(mapLock_);
    const WalkScope walk(*this);
    for (auto entry = subscribers_.begin(); entry != subscribers_.end(); ++entry) {
        OvEventSubscriber* const subscriber = entry->second;
        if (subscriber != nullptr && subscriber->receives(category, wildcard)) {
            // A handler may wait for another thread that subscribes or unsubscribes. The walk
            // stands on an entry that is only cleared, never erased, while it lasts.
            const Unlocked unlocked(mapLock_);
            subscriber->notify(event);
        }
        if ((delivered->flagsGet() & OvEventIntf::consumedFlag) != 0) {
            break;
        }
    }
}

void OvEventDispatcher::subscriberAdd(OvEventSubscriber* subscriber) {
    for (const auto& entry : subscribers_) {
        if (entry.second == subscriber) {
            return;
        }
    }
    // A multimap inserts after the entries of equal priority.
    subscribers_.emplace(subscriber->priority_, subscriber);
    if (subscriber->hearsLog()) {
        ++logListeners_;
    }
}

void OvEventDispatcher::subscriberRemove(OvEventSubscriber* subscriber) {
    for (auto entry = subscribers_.begin(); entry != subscribers_.end(); ++entry) {
        if (entry->second != subscriber) {
            continue;
        }
        if (subscriber->hearsLog()) {
            --logListeners_;
        }
        if (walks_ > 0) {
            entry->second = nullptr;
            sweepPending_ = true;
        } else {
            subscribers_.erase(entry);
        }
        return;
    }
}

void OvEventDispatcher::sweep() {
    if (!sweepPending_) {
        return;
    }
    std::erase_if(subscribers_, [](const auto& entry) { return entry.second == nullptr; });
    sweepPending_ = false;
}
