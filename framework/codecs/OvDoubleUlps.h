#pragma once
// Equality of two doubles within a few units in the last place.

#include <cstdint>

// True when a and b are at most maxUlps representable doubles apart, maxUlps taken as 1 to 4
// (0 counts as 1, anything above 4 as 4). +0 equals -0; a NaN equals nothing, not itself;
// infinity is one unit beyond the largest finite double.
bool doubleEqualUlps(double a, double b, std::uint32_t maxUlps) noexcept;
