#include "app/devices/workerWait.h"

#include "framework/core/OvThread.h"
#include "platform/uicore/OvMainThread.h"

void workerWaitUntil(const std::function<bool()>& done) {
    if (OvMainThread::isCurrent()) {
        OvMainThread::waitServing(done);
        return;
    }
    while (!done()) {
        OvThread::sleep(1);
    }
}
