#include "tools/simulator/WireReader.h"

#include <bit>
#include <stdexcept>

namespace simulator {

float WireReader::f32() {
    return std::bit_cast<float>(u32());
}

std::vector<std::uint8_t> WireReader::byteArray() {
    constexpr std::size_t countSize = 4;
    const std::uint64_t count = unsignedAt(countSize);
    need(countSize + count);
    const std::uint8_t* first = bytes_ + position_ + countSize;
    position_ += countSize + count;
    return std::vector<std::uint8_t>(first, first + count);
}

std::uint64_t WireReader::unsignedTake(std::size_t width) {
    const std::uint64_t value = unsignedAt(width);
    position_ += width;
    return value;
}

std::uint64_t WireReader::unsignedAt(std::size_t width) const {
    need(width);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
    }
    return value;
}

void WireReader::need(std::uint64_t count) const {
    if (count > remaining()) {
        throw std::out_of_range("wire value runs past the end of its bytes");
    }
}

} // namespace simulator
