#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace simulator {

inline constexpr std::uint8_t requestStart = 0x7B;
inline constexpr std::uint8_t answerStart = 0x7A;
inline constexpr std::size_t headerSize = 12;
// Largest length field (data plus their 2-byte checksum) either side accepts.
inline constexpr std::uint16_t lengthFieldMax = 500;
inline constexpr std::size_t frameDataMax = lengthFieldMax - 2;
// An answer carries the request's command with this bit flipped.
inline constexpr std::uint16_t answerBit = 0x8000;
inline constexpr std::uint8_t unconfiguredAddress = 255;

namespace command {
inline constexpr std::uint16_t ping = 0;
inline constexpr std::uint16_t addressChange = 1;
inline constexpr std::uint16_t rateSet = 3;
inline constexpr std::uint16_t rpc = 0x20;
} // namespace command

// Codes an answer carries in its command field instead of the flipped command.
namespace protocolError {
inline constexpr std::uint16_t dataIncomplete = 0xFF00;
inline constexpr std::uint16_t dataSizeOdd = 0xFF01;
inline constexpr std::uint16_t dataChecksum = 0xFF02;
inline constexpr std::uint16_t commandUnknown = 0xFF03;
inline constexpr std::uint16_t dataTooLong = 0xFF04;
inline constexpr std::uint16_t dataSizeUnexpected = 0xFF05;
inline constexpr std::uint16_t rateUnsupported = 0xFF06;
inline constexpr std::uint16_t addressOutOfRange = 0xFF07;
inline constexpr std::uint16_t notReady = 0xFF08;
} // namespace protocolError

// The fields of a received 12-byte header (its checksum already verified).
struct FrameHeader {
    std::uint8_t start = 0;
    std::uint8_t address = 0;
    std::uint16_t command = 0;
    // Data bytes plus 2 for their checksum; 0 for a frame without data.
    std::uint16_t length = 0;
    std::uint16_t sequence = 0;
    std::uint16_t reserved = 0;
};

// A frame to send, before encoding.
struct Frame {
    std::uint8_t start = answerStart;
    std::uint8_t address = unconfiguredAddress;
    std::uint16_t command = 0;
    std::uint16_t sequence = 0;
    std::vector<std::uint8_t> data;
};

// The frame's bytes: header with its checksum, then, when there are data, the data and their
// checksum. Throws std::length_error when the data do not fit the 16-bit length field.
std::vector<std::uint8_t> frameEncode(const Frame& frame);

// Reads the fields of the 12 header bytes.
FrameHeader frameHeaderDecode(const std::uint8_t* header);

// Rewrites the header checksum (bytes 10-11) after a change to bytes 0-9.
void headerChecksumRefresh(std::uint8_t* header);

} // namespace simulator
