#pragma once
// The workers' retries: an instrument access tried a few times, ending at the first success.

#include <cstdint>

// True at the first attempt that answers true; false when all of them failed.
template <class Attempt> bool attemptUpTo(std::uint32_t times, Attempt&& attempt) {
    for (std::uint32_t tried = 0; tried < times; ++tried) {
        if (attempt()) {
            return true;
        }
    }
    return false;
}
