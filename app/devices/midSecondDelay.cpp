#include "app/devices/midSecondDelay.h"

namespace {

constexpr std::uint32_t alignedFromMs = 300;
constexpr std::uint32_t alignedToMs = 700;
constexpr std::uint32_t secondMs = 1000;

} // namespace

std::uint32_t midSecondDelayMs(std::uint32_t millisecond) {
    if (millisecond < alignedFromMs) {
        return alignedFromMs - millisecond;
    }
    if (millisecond <= alignedToMs) {
        return 0;
    }
    return secondMs + alignedFromMs - millisecond;
}
