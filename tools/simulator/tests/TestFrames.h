#pragma once

// The test side's own frame encoding, written apart from the simulator's so that the two check
// each other.

#include <cstdint>
#include <vector>

namespace simulator::test {

using Bytes = std::vector<std::uint8_t>;

// RFC 1071 taken byte by byte: even offsets are low bytes, odd offsets high bytes.
inline std::uint16_t checksumOf(const Bytes& bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        sum += i % 2 == 0 ? bytes[i] : bytes[i] * 256u;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(0xFFFF - sum);
}

inline void wordAppend(Bytes& bytes, std::uint32_t word) {
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8 & 0xFF));
}

inline Bytes concatenated(const Bytes& first, const Bytes& second) {
    Bytes bytes = first;
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

// A frame: start byte, address, command, length field, sequence, reserved 0, checksums.
inline Bytes frameOf(std::uint8_t start, std::uint8_t address, std::uint16_t command,
                     std::uint16_t sequence, const Bytes& data = {}) {
    Bytes frame{start, address};
    wordAppend(frame, command);
    wordAppend(frame, data.empty() ? 0 : static_cast<std::uint16_t>(data.size() + 2));
    wordAppend(frame, sequence);
    wordAppend(frame, 0);
    wordAppend(frame, checksumOf(frame));
    if (!data.empty()) {
        frame.insert(frame.end(), data.begin(), data.end());
        wordAppend(frame, checksumOf(data));
    }
    return frame;
}

inline Bytes requestOf(std::uint8_t address, std::uint16_t command, std::uint16_t sequence,
                       const Bytes& data = {}) {
    return frameOf(0x7B, address, command, sequence, data);
}

inline Bytes answerOf(std::uint8_t address, std::uint16_t command, std::uint16_t sequence,
                      const Bytes& data = {}) {
    return frameOf(0x7A, address, command, sequence, data);
}

// RPC request data: RPC id, signature id, the parameter bytes as given.
inline Bytes rpcDataOf(std::uint16_t rpcId, std::uint16_t signatureId,
                       const Bytes& parameters = {}) {
    Bytes data;
    wordAppend(data, rpcId);
    wordAppend(data, signatureId);
    data.insert(data.end(), parameters.begin(), parameters.end());
    return data;
}

} // namespace simulator::test
