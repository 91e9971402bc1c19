#include "app/devices/workerQueueLock.h"

#include "framework/core/OvException.h"

workerQueueLock::workerQueueLock(OvMutex& mutex) : mutex_(mutex) {
    const std::int32_t result = mutex_.lock();
    if (result != OvMutex::done) {
        OvException::Throw(u"Failed to lock the worker command queue (result %d)", result);
    }
}

workerQueueLock::~workerQueueLock() {
    mutex_.unlock();
}
