#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace simulator {

// Unpacks little-endian wire values from a byte range, front to back. Reading past the end throws
// std::out_of_range and consumes nothing (the procedure table answers a throwing handler with
// "stack corrupt").
class WireReader {
public:
    WireReader(const std::uint8_t* bytes, std::size_t length) : bytes_(bytes), length_(length) {}
    explicit WireReader(const std::vector<std::uint8_t>& bytes)
        : WireReader(bytes.data(), bytes.size()) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(unsignedTake(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(unsignedTake(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(unsignedTake(4)); }
    std::uint64_t u64() { return unsignedTake(8); }
    float f32();
    // A byte array: its 32-bit count, then that many bytes.
    std::vector<std::uint8_t> byteArray();

    std::size_t remaining() const { return length_ - position_; }

private:
    std::uint64_t unsignedTake(std::size_t width);
    // The value of width bytes at the read position, without moving on.
    std::uint64_t unsignedAt(std::size_t width) const;
    void need(std::uint64_t count) const;

    const std::uint8_t* bytes_;
    std::size_t length_;
    std::size_t position_ = 0;
};

} // namespace simulator
