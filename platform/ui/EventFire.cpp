#include "platform/ui/EventFire.h"

#include "platform/uicore/OvGuardedCall.h"

namespace ui {

void eventFire(const std::function<void()>& handler) {
    if (const std::function<void()> copy = handler) {
        ovGuardedCall(copy);
    }
}

} // namespace ui
