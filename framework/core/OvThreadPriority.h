#pragma once
// Thread priorities 0 to 100 on the scheduler's nice values, in five steps:
// 0-20 lowest, 21-40 below normal, 41-60 normal, 61-80 above normal, 81-100 highest.

#include <cstdint>

// The nice value of a priority: 10, 5, 0, -5 or -10.
std::int32_t ovThreadNiceGet(std::int32_t priority);

// Gives the calling thread the nice value of the priority. Best effort: without the right
// to raise its priority the thread keeps the one it has.
void ovThreadPriorityApply(std::int32_t priority);
