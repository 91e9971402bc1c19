#pragma once
// The receiving end of the event dispatcher. A derived class overrides notify; it is
// registered from construction to destruction and receives, on the delivering thread, every
// event of its categories (or every event when it holds "all"), in ascending priority, until
// a subscriber consumes the event.
//
// The base constructor registers and the base destructor unregisters, and a delivery calls
// notify outside the dispatcher's lock. So a subscriber is built and destroyed on the
// delivering thread, or on another thread only while no event it hears is being delivered:
// it could be notified half-built, or after it was freed. Subscribers of other categories may
// come and go on any thread meanwhile (a notify may wait for such a thread), and one that
// another thread unsubscribes may still hear the event under delivery.
//
//   class Handler : public OvEventSubscriber {
//   public:
//       Handler() : OvEventSubscriber(u"appInit", 1000) {}
//       void notify(const OvEventIntfPtr& event) override { ... }
//   };

#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvString.h"
#include "framework/core/OvStringIndexedMap.h"
#include "framework/events/OvEventIntf.h"

#include <cstdint>

class OvEventDispatcher;

class OvEventSubscriber {
public:
    // The category list is split at ",; \n\r\t"; an empty list means "generic". An empty
    // category in the list ("a,", ",a", " ") raises "Subscriber category must not be empty".
    OvEventSubscriber(const OvString& categories, std::uint32_t priority);
    virtual ~OvEventSubscriber();
    OvEventSubscriber(const OvEventSubscriber&) = delete;
    OvEventSubscriber& operator=(const OvEventSubscriber&) = delete;

    // Registers under the priority, after those already registered under it; a registered
    // subscriber keeps its priority and place.
    void subscribe(std::uint32_t priority);
    // Takes the subscriber out of the dispatcher, if it is registered.
    void unsubscribe();

    // Called once for each matching event; may consume it, keep it, post, and build or
    // destroy subscribers, itself included.
    virtual void notify(const OvEventIntfPtr& event) = 0;

private:
    friend class OvEventDispatcher;

    // Only the constructor fills the set: the dispatcher counts the subscribers that hear log
    // lines as they register, so the set must not change afterwards.
    void categoriesSet(const OvString& categories);
    void categoriesDefaultSet();

    // Active, and holding the category or the wildcard.
    bool receives(const OvString& category, const OvString& wildcard) const;
    // Holding "applog" or "all": log lines are queued only while such a subscriber exists.
    bool hearsLog() const;

    // Guards priority_, active_ and registered_; the dispatcher takes it after its map lock.
    mutable OvCriticalSection lock_;
    std::uint32_t priority_ = 0;
    bool active_ = true;
    bool registered_ = false;
    OvStringIndexedMap categories_;
};
