#include "app/devices/workerWait.h"

#include "platform/uicore/OvMainThread.h"

void workerWaitUntil(const std::function<bool()>& done) {
    OvMainThread::waitLooping(done);
}
