#include "platform/uicore/OvEventTicker.h"

#include "framework/events/OvEventDispatcher.h"

OvEventTicker::OvEventTicker() {
    timer_.intervalSet(interval);
    timer_.onTimerSet([] { OvEventDispatcher::eventProcess(); });
}
