#include "tools/simulator/WireWriter.h"

#include <bit>

namespace simulator {

WireWriter& WireWriter::u8(std::uint8_t value) {
    return unsignedPut(value, 1);
}

WireWriter& WireWriter::u16(std::uint16_t value) {
    return unsignedPut(value, 2);
}

WireWriter& WireWriter::u32(std::uint32_t value) {
    return unsignedPut(value, 4);
}

WireWriter& WireWriter::u64(std::uint64_t value) {
    return unsignedPut(value, 8);
}

WireWriter& WireWriter::f32(float value) {
    return u32(std::bit_cast<std::uint32_t>(value));
}

WireWriter& WireWriter::byteArray(const std::vector<std::uint8_t>& bytes) {
    u32(static_cast<std::uint32_t>(bytes.size()));
    return raw(bytes);
}

WireWriter& WireWriter::raw(const std::vector<std::uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

WireWriter& WireWriter::unsignedPut(std::uint64_t value, unsigned width) {
    for (unsigned i = 0; i < width; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return *this;
}

} // namespace simulator
