#pragma once
// A growing little-endian byte buffer, the form every record and sector is written in.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace xls {

class ByteBuffer {
public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void zeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }
    // Room for count bytes in all, so that a long stream is not regrown and copied.
    void reserve(std::size_t count) { bytes_.reserve(count); }

    // Overwrites bytes already written, for sizes and offsets known only later.
    void u16At(std::size_t position, std::uint16_t value) {
        bytes_[position] = static_cast<std::uint8_t>(value);
        bytes_[position + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    void u32At(std::size_t position, std::uint32_t value) {
        u16At(position, static_cast<std::uint16_t>(value));
        u16At(position + 2, static_cast<std::uint16_t>(value >> 16));
    }

    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace xls
