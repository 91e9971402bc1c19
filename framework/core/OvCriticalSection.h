#pragma once
// Recursive in-process lock embedded by value in framework objects, and its scope guard.

#include <mutex>

class OvCriticalSection {
public:
    OvCriticalSection() = default;
    OvCriticalSection(const OvCriticalSection&) = delete;
    OvCriticalSection& operator=(const OvCriticalSection&) = delete;

    void enter() { mutex_.lock(); }
    void leave() { mutex_.unlock(); }
    // True when entered, also when the calling thread already holds the section.
    bool tryEnter() { return mutex_.try_lock(); }

private:
    std::recursive_mutex mutex_;
};

class OvCriticalSectionLocker {
public:
    explicit OvCriticalSectionLocker(OvCriticalSection& section) : section_(section) {
        section_.enter();
    }
    ~OvCriticalSectionLocker() { section_.leave(); }
    OvCriticalSectionLocker(const OvCriticalSectionLocker&) = delete;
    OvCriticalSectionLocker& operator=(const OvCriticalSectionLocker&) = delete;

private:
    OvCriticalSection& section_;
};
