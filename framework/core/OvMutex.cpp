#include "framework/core/OvMutex.h"

#include "framework/core/OvException.h"
#include "framework/core/OvThread.h"
#include "framework/core/OvWaitTime.h"

#include <cerrno>
#include <chrono>
#include <ctime>

namespace {

using std::chrono::steady_clock;

timespec wallClockAfter(std::chrono::nanoseconds span) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto total =
        std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec) + span;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(total);
    return timespec{static_cast<time_t>(seconds.count()),
                    static_cast<long>((total - seconds).count())};
}

} // namespace

OvMutex::OvMutex(std::int32_t kind) : kind_(kind) {
    pthread_mutexattr_t attributes;
    int error = pthread_mutexattr_init(&attributes);
    if (error == 0) {
        // Recursive, so that a plain mutex nests; robust, so that a holder's thread that ends
        // without unlocking abandons the mutex instead of blocking every later lock.
        error = pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
        if (error == 0) {
            error = pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
        }
        if (error == 0) {
            error = pthread_mutex_init(&mutex_, &attributes);
        }
        pthread_mutexattr_destroy(&attributes);
    }
    if (error != 0) {
        OvException::ThrowOsError(static_cast<std::uint32_t>(error), OvString());
    }
}

OvMutex::~OvMutex() {
    pthread_mutex_destroy(&mutex_);
}

std::int32_t OvMutex::lock() {
    return lock(ovWaitForever);
}

std::int32_t OvMutex::lock(std::uint32_t timeoutMs) {
    const std::uint32_t self = OvThread::currentIdGet();
    if (kind_ != plain && holder_.load() == self) {
        return ownedByCaller;
    }
    switch (osLock(timeoutMs)) {
    case 0:
        if (holder_.load() == self) {
            ++depth_;
        } else {
            holder_.store(self);
            depth_ = 1;
        }
        return done;
    case EBUSY:
    case ETIMEDOUT:
        return timedOut;
    default:
        return osFailed;
    }
}

std::int32_t OvMutex::unlock() {
    std::uint32_t self = OvThread::currentIdGet();
    if (holder_.load() != self) {
        return osFailed;
    }
    const bool last = --depth_ == 0;
    if (pthread_mutex_unlock(&mutex_) != 0) {
        ++depth_;
        return osFailed;
    }
    // Cleared after the release and only while it still names this thread, so the record of
    // a thread that has taken the mutex meanwhile stays.
    if (last) {
        holder_.compare_exchange_strong(self, 0);
    }
    return done;
}

void ovMutexLockFailed(std::int32_t result) {
    OvException::Throw(u"Failed to lock a mutex for a guarded scope: %s",
                       result == OvMutex::timedOut ? u"the wait timed out"
                                                   : u"the system refused the lock");
}

int OvMutex::osLock(std::uint32_t timeoutMs) {
    int error = 0;
    if (timeoutMs == ovWaitForever) {
        error = pthread_mutex_lock(&mutex_);
    } else if (timeoutMs == 0) {
        error = pthread_mutex_trylock(&mutex_);
    } else {
        error = osTimedLock(timeoutMs);
    }
    if (error == EOWNERDEAD) {
        // The holder's thread ended holding it: the mutex is now the caller's.
        error = pthread_mutex_consistent(&mutex_);
    }
    return error;
}

int OvMutex::osTimedLock(std::uint32_t timeoutMs) {
    // The system's timed wait runs on the wall clock; the deadline is kept on the steady
    // clock, so a step of the wall clock never ends the wait early.
    const steady_clock::time_point deadline =
        steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const timespec until = wallClockAfter(deadline - steady_clock::now());
        const int error = pthread_mutex_timedlock(&mutex_, &until);
        if (error != ETIMEDOUT || steady_clock::now() >= deadline) {
            return error;
        }
    }
}
