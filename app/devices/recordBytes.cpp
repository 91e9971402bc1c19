#include "app/devices/recordBytes.h"

#include "framework/core/OvException.h"

#include <bit>

namespace {

void fieldCheck(std::size_t length, std::uint32_t offset, std::uint32_t size) {
    if (offset > length || length - offset < size) {
        OvException::Throw(u"Record field at offset %u does not fit in %u bytes", offset,
                           static_cast<std::uint32_t>(length));
    }
}

template <class T> T littleEndianAt(recordBytes bytes, std::uint32_t offset) {
    fieldCheck(bytes.size(), offset, sizeof(T));
    T value = 0;
    for (std::uint32_t index = 0; index < sizeof(T); ++index) {
        value = static_cast<T>(value | (static_cast<T>(bytes[offset + index]) << (8 * index)));
    }
    return value;
}

template <class T> void littleEndianPut(OvBinBuffer& bytes, std::uint32_t offset, T value) {
    fieldCheck(bytes.length(), offset, sizeof(T));
    for (std::uint32_t index = 0; index < sizeof(T); ++index) {
        bytes.data()[offset + index] = static_cast<ovU8>(value >> (8 * index));
    }
}

} // namespace

namespace recordField {

ovU8 u8At(recordBytes bytes, std::uint32_t offset) {
    return littleEndianAt<ovU8>(bytes, offset);
}

ovU16 u16At(recordBytes bytes, std::uint32_t offset) {
    return littleEndianAt<ovU16>(bytes, offset);
}

ovU32 u32At(recordBytes bytes, std::uint32_t offset) {
    return littleEndianAt<ovU32>(bytes, offset);
}

std::int64_t i64At(recordBytes bytes, std::uint32_t offset) {
    return static_cast<std::int64_t>(littleEndianAt<std::uint64_t>(bytes, offset));
}

float f32At(recordBytes bytes, std::uint32_t offset) {
    return std::bit_cast<float>(littleEndianAt<ovU32>(bytes, offset));
}

void u8Put(OvBinBuffer& bytes, std::uint32_t offset, ovU8 value) {
    littleEndianPut(bytes, offset, value);
}

void u16Put(OvBinBuffer& bytes, std::uint32_t offset, ovU16 value) {
    littleEndianPut(bytes, offset, value);
}

void f32Put(OvBinBuffer& bytes, std::uint32_t offset, float value) {
    littleEndianPut(bytes, offset, std::bit_cast<ovU32>(value));
}

} // namespace recordField
