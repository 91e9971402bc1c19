#include "platform/uicore/OvEventTicker.h"

#include "framework/events/OvEventDispatcher.h"
#include "platform/uicore/OvMainThread.h"

OvEventTicker::OvEventTicker() {
    timer_.intervalSet(interval);
    timer_.onTimerSet([] { tick(); });
}

bool OvEventTicker::tick() {
    // A handler that waits for a worker gets no other handler run inside it.
    if (OvMainThread::isLooping()) {
        return false;
    }
    return OvEventDispatcher::eventProcess();
}
