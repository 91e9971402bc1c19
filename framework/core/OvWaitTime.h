#pragma once
// The time-out value of the lock and semaphore waits that means "no time limit".

#include <cstdint>

inline constexpr std::uint32_t ovWaitForever = 0xFFFFFFFF;
