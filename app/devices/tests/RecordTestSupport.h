#pragma once
// Builders of record bytes for the decoder tests: little-endian fields written at offsets,
// independently of the decoders' own field access.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvTypes.h"

#include <bit>
#include <cstdint>
#include <initializer_list>

template <class T> void leFieldPut(OvBinBuffer& record, std::uint32_t offset, T value) {
    for (std::uint32_t index = 0; index < sizeof(T); ++index) {
        record[offset + index] =
            static_cast<ovU8>(static_cast<std::uint64_t>(value) >> (8 * index));
    }
}

inline void leFloatPut(OvBinBuffer& record, std::uint32_t offset, float value) {
    leFieldPut(record, offset, std::bit_cast<std::uint32_t>(value));
}

inline OvBinBuffer bytesOf(std::initializer_list<ovU8> bytes) {
    return OvBinBuffer(bytes.begin(), static_cast<std::uint32_t>(bytes.size()));
}
