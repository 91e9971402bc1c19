#include "framework/codecs/OvDoubleUlps.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr std::uint64_t signBit = std::uint64_t{1} << 63;

// The bit pattern mapped onto an unsigned scale that keeps the order of all non-NaN values:
// negatives below 2^63 (the two zeros both at 2^63), positives above.
std::uint64_t biased(double value) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits & signBit) != 0 ? ~bits + 1 : bits | signBit;
}

} // namespace

bool doubleEqualUlps(double a, double b, std::uint32_t maxUlps) noexcept {
    if (std::isnan(a) || std::isnan(b)) {
        return false;
    }
    const std::uint64_t limit = std::clamp<std::uint32_t>(maxUlps, 1, 4);
    const std::uint64_t x = biased(a);
    const std::uint64_t y = biased(b);
    return (x > y ? x - y : y - x) <= limit;
}
