#pragma once

#include <cstddef>
#include <cstdint>

namespace simulator {

// The frames' checksum: RFC 1071 over little-endian 16-bit words, an odd last byte taken as the
// low byte of a word, carries folded, complemented. Over covered bytes followed by their stored
// checksum it gives 0.
std::uint16_t frameChecksum(const std::uint8_t* bytes, std::size_t length);

} // namespace simulator
