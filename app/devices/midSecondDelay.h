#pragma once
// How long to wait from a wall-clock millisecond until the middle part of its second (300 to
// 700 ms, both included), far from both boundaries: 0 inside it.

#include <cstdint>

std::uint32_t midSecondDelayMs(std::uint32_t millisecond);
