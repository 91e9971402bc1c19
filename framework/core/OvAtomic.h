#pragma once
// Full-barrier interlocked counters under every reference count.

#include <atomic>
#include <cstdint>

inline std::int32_t ovAtomicIncrement(std::atomic<std::int32_t>* counter) noexcept {
    return counter->fetch_add(1, std::memory_order_seq_cst) + 1;
}

inline std::int32_t ovAtomicDecrement(std::atomic<std::int32_t>* counter) noexcept {
    return counter->fetch_sub(1, std::memory_order_seq_cst) - 1;
}
