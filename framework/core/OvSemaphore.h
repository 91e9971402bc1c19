#pragma once
// A counting semaphore with a maximum count, shared between threads.
// Operations answer a result code; none throws.

#include <condition_variable>
#include <cstdint>
#include <mutex>

class OvSemaphore {
public:
    // The maximum that a maximum of 0 stands for.
    static constexpr std::uint32_t largestMaximum = 0x7FFFFFFF;

    // Result codes of the waits and the release.
    static constexpr std::int32_t done = 0;
    static constexpr std::int32_t timedOut = 3;
    static constexpr std::int32_t atMaximum = 4;

    // The initial count is clipped to the maximum.
    OvSemaphore(std::uint32_t initialCount, std::uint32_t maximumCount);
    OvSemaphore(const OvSemaphore&) = delete;
    OvSemaphore& operator=(const OvSemaphore&) = delete;

    // Takes one count, waiting without limit.
    std::int32_t wait();
    // Takes one count, waiting at most timeoutMs (ovWaitForever: without limit).
    std::int32_t wait(std::uint32_t timeoutMs);
    // Takes one count only when one is there now.
    std::int32_t tryWait();
    // Adds one count; atMaximum, changing nothing, when the count is at its maximum.
    std::int32_t release();

private:
    std::mutex mutex_;
    std::condition_variable raised_;
    std::uint32_t maximum_;
    std::uint32_t count_;
};
