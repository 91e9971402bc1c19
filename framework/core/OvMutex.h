#pragma once
// An in-process mutex that survives an abandoned holder, and its scope guard.
//
// Kind ownerTracking (the one the system uses) refuses a second lock from the holding thread:
// it answers ownedByCaller at once instead of nesting. Kind plain nests: each successful lock
// needs its own unlock. Of either kind only the holder unlocks. When a holder's thread ends
// without unlocking, the next lock succeeds and takes the mutex over.
//
// Operations answer a result code instead of throwing; only the constructor throws. The
// guard, OvMutexLocker, raises when its lock fails.

#include <pthread.h>

#include <atomic>
#include <cstdint>

class OvMutex {
public:
    static constexpr std::int32_t ownerTracking = 0;
    static constexpr std::int32_t plain = 1;

    // Result codes of lock and unlock.
    static constexpr std::int32_t done = 0;
    static constexpr std::int32_t ownedByCaller = 2;
    static constexpr std::int32_t timedOut = 5;
    static constexpr std::int32_t osFailed = 6;

    // Throws the OS error when the system refuses the mutex.
    explicit OvMutex(std::int32_t kind);
    ~OvMutex();
    OvMutex(const OvMutex&) = delete;
    OvMutex& operator=(const OvMutex&) = delete;

    // Waits without limit.
    std::int32_t lock();
    // Waits at most timeoutMs (ovWaitForever: without limit; 0: only tries).
    std::int32_t lock(std::uint32_t timeoutMs);
    // osFailed when the calling thread does not hold the mutex; the holder keeps it.
    std::int32_t unlock();

private:
    // The OS wait; an abandoned mutex is repaired and counts as taken.
    int osLock(std::uint32_t timeoutMs);
    int osTimedLock(std::uint32_t timeoutMs);

    std::int32_t kind_;
    // The thread holding the mutex, 0 when free: the owner that kind ownerTracking refuses a
    // second lock, and the only thread whose unlock reaches the system, of either kind.
    // Written by the holder; every caller compares it with its own id.
    std::atomic<std::uint32_t> holder_{0};
    // How often the holder has taken it; above 1 only for kind plain.
    std::uint32_t depth_ = 0;
    pthread_mutex_t mutex_;
};

// Raises the OvException of a guard that could not take its mutex.
[[noreturn]] void ovMutexLockFailed(std::int32_t result);

// Holds the mutex for its scope. Built by the thread that already holds an owner-tracking
// mutex, it neither waits nor releases, so nested guards release once, at the outermost.
// A failed lock raises, so that no scope runs believing it holds a mutex it lacks.
// The mutex type is a parameter only so that tests can make the lock fail.
template <class Mutex> class OvMutexScope {
public:
    explicit OvMutexScope(Mutex& mutex) : mutex_(mutex), locked_(takenBy(mutex.lock())) {}
    ~OvMutexScope() {
        if (locked_) {
            mutex_.unlock();
        }
    }
    OvMutexScope(const OvMutexScope&) = delete;
    OvMutexScope& operator=(const OvMutexScope&) = delete;

private:
    // Whether this guard took the mutex (and so releases it); raises when nobody holds it.
    static bool takenBy(std::int32_t result) {
        if (result != OvMutex::done && result != OvMutex::ownedByCaller) {
            ovMutexLockFailed(result);
        }
        return result == OvMutex::done;
    }

    Mutex& mutex_;
    bool locked_;
};

using OvMutexLocker = OvMutexScope<OvMutex>;
