#pragma once

#include <cstdint>
#include <vector>

namespace simulator {

// Packs values the way the wire carries them: little-endian, back to back, no alignment. Signed
// values, booleans (1 byte) and timestamps (8 bytes) go through the unsigned writer of their width.
class WireWriter {
public:
    WireWriter& u8(std::uint8_t value);
    WireWriter& u16(std::uint16_t value);
    WireWriter& u32(std::uint32_t value);
    WireWriter& u64(std::uint64_t value);
    WireWriter& f32(float value);
    // A byte array as the wire carries it: its 32-bit count, then the bytes.
    WireWriter& byteArray(const std::vector<std::uint8_t>& bytes);
    // Bytes appended as they are, without a count.
    WireWriter& raw(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    WireWriter& unsignedPut(std::uint64_t value, unsigned width);

    std::vector<std::uint8_t> bytes_;
};

} // namespace simulator
