#pragma once
// Holds a worker queue's owner-tracking mutex for one operation. The wait has no time limit,
// but a lock that does not succeed (the holder asking again, or the system refusing) raises
// at once instead of being asked again and again.

#include "framework/core/OvMutex.h"

class workerQueueLock {
public:
    // Raises "Failed to lock the worker command queue (result %d)" when the lock fails.
    explicit workerQueueLock(OvMutex& mutex);
    ~workerQueueLock();
    workerQueueLock(const workerQueueLock&) = delete;
    workerQueueLock& operator=(const workerQueueLock&) = delete;

private:
    OvMutex& mutex_;
};
