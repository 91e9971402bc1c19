#include "platform/uicore/OvMainThreadContext.h"

#include "platform/uicore/OvGuardedCall.h"

#include <mutex>

// Held while the context's work runs; recursive, so that the work may destroy its own
// context.
struct OvMainThreadContext::Handle::Anchor {
    std::recursive_mutex lock;
    bool alive = true;
};

OvMainThreadContext::OvMainThreadContext() : anchor_(std::make_shared<Handle::Anchor>()) {}

OvMainThreadContext::~OvMainThreadContext() {
    std::lock_guard<std::recursive_mutex> guard(anchor_->lock);
    anchor_->alive = false;
}

bool OvMainThreadContext::Handle::run(const std::function<void()>& work) const {
    const std::shared_ptr<Anchor> anchor = anchor_.lock();
    if (!anchor) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(anchor->lock);
    if (!anchor->alive) {
        return false;
    }
    ovGuardedCall(work);
    return true;
}
