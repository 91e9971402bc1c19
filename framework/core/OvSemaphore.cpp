#include "framework/core/OvSemaphore.h"

#include "framework/core/OvWaitTime.h"

#include <algorithm>
#include <chrono>

OvSemaphore::OvSemaphore(std::uint32_t initialCount, std::uint32_t maximumCount)
    : maximum_(maximumCount == 0 ? largestMaximum : maximumCount),
      count_(std::min(initialCount, maximum_)) {}

std::int32_t OvSemaphore::wait() {
    return wait(ovWaitForever);
}

std::int32_t OvSemaphore::wait(std::uint32_t timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto available = [this] { return count_ > 0; };
    if (timeoutMs == ovWaitForever) {
        raised_.wait(lock, available);
    } else if (!raised_.wait_for(lock, std::chrono::milliseconds(timeoutMs), available)) {
        return timedOut;
    }
    --count_;
    return done;
}

std::int32_t OvSemaphore::tryWait() {
    return wait(0);
}

std::int32_t OvSemaphore::release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (count_ >= maximum_) {
        return atMaximum;
    }
    ++count_;
    raised_.notify_one();
    return done;
}
