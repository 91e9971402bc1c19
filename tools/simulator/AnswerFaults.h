#pragma once

#include "tools/simulator/Frame.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace simulator {

// Ways to spoil the instrument's answers, so that every failure road of the master is exercised.
// They hold for as many answers as spoiledAnswers says (every answer, by default) until they are
// changed or cleared; the silence counts down on its own.
struct AnswerFaults {
    // Not "forever", which Qt's headers define as a macro.
    static constexpr std::uint32_t unlimited = std::numeric_limits<std::uint32_t>::max();

    // Requests left unanswered, counted down per request (unlimited: never counts down).
    std::uint32_t silentRequests = 0;
    // Pause before each answer.
    std::uint32_t delayMs = 0;
    bool headerChecksumDamaged = false;
    // Takes effect only on answers that carry data.
    bool dataChecksumDamaged = false;
    // The answer starts with the request's start byte 0x7B.
    bool startByteWrong = false;
    // The answer comes from the next address up.
    bool addressWrong = false;
    // The answer carries the request's command with bit 15 as it was.
    bool commandUnflipped = false;
    // A protocol error code answered instead of executing the request (no data); 0 for none.
    std::uint16_t errorCode = 0;
    // Sequence number answered instead of the request's.
    std::optional<std::uint16_t> sequence{};
    // Length field announced instead of the true one (the bytes sent stay the true ones).
    std::optional<std::uint16_t> lengthField{};
    // Only this many bytes of the answer are sent.
    std::optional<std::size_t> truncatedLength{};
    // Bytes sent before the answer, as noise on the line.
    std::vector<std::uint8_t> noiseBefore{};
    // Answers the faults spoil before every fault clears itself (unlimited: never).
    std::uint32_t spoiledAnswers = unlimited;

    // The bytes sent for the answer with these faults.
    std::vector<std::uint8_t> answerEncode(Frame answer) const;
};

} // namespace simulator
