#pragma once
// The outcome of every device-link request.

#include <cstdint>

enum class deviceLinkResult : std::int32_t {
    success = 0,
    // The master raised, or the answer had the wrong size.
    failed = 1,
    // The holder has no master, or the master is not active (no channel, or a closed one).
    noMaster = 2,
};

inline bool linkSucceeded(deviceLinkResult result) {
    return result == deviceLinkResult::success;
}
