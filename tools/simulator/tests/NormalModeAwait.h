#pragma once

// Waiting, from the program's end, for an instrument to leave its bootloader: it is pinged until
// it answers in normal mode again.

#include "SlaveLine.h"
#include "TestFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace simulator::test {

// Far above any stay a test names, far below never.
inline constexpr std::chrono::seconds bootloaderLeaveBound{30};

// How long after since the instrument answered a protocol ping; none within the bound. The pings
// hold no enquiry byte, so they never hold a bootloader themselves.
inline std::optional<std::chrono::steady_clock::duration>
normalAnswerAwait(const SlaveLine& line, std::chrono::steady_clock::time_point since) {
    using Clock = std::chrono::steady_clock;
    constexpr std::uint16_t sequence = 1;
    const Bytes ping = requestOf(255, 0, sequence);
    const Bytes answer = answerOf(255, 0x8000, sequence);
    if (std::find(ping.begin(), ping.end(), 0x05) != ping.end()) {
        ADD_FAILURE() << "the ping holds an enquiry byte";
        return std::nullopt;
    }
    const Clock::time_point giveUp = Clock::now() + bootloaderLeaveBound;
    while (Clock::now() < giveUp) {
        line.write(ping);
        if (line.read(answer.size(), 100) == answer) {
            return Clock::now() - since;
        }
    }
    return std::nullopt;
}

} // namespace simulator::test
