#pragma once
// The serial channel's held device, published to the transfers of other threads. A plain
// mutex around the shared pointer: the lock-bit atomic of the standard library is not visible
// to the thread checkers, and the handle changes only on open, close and loss.

#include <memory>
#include <mutex>
#include <utility>

template <class T> class OvPortHandle {
public:
    std::shared_ptr<T> load() const {
        const std::lock_guard<std::mutex> guard(mutex_);
        return held_;
    }

    // The handle held before; it is released by the caller, outside the lock.
    std::shared_ptr<T> exchange(std::shared_ptr<T> replacement) {
        const std::lock_guard<std::mutex> guard(mutex_);
        std::swap(held_, replacement);
        return replacement;
    }

    // Clears the handle when it still holds expected; false when it was replaced meanwhile.
    bool clearIfHeld(const std::shared_ptr<T>& expected) {
        std::shared_ptr<T> released;
        const std::lock_guard<std::mutex> guard(mutex_);
        if (held_ != expected) {
            return false;
        }
        std::swap(held_, released);
        return true;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> held_;
};
