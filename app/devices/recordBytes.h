#pragma once
// The bytes of one packed instrument record and its little-endian fields at fixed offsets.
// Every access is checked against the record's length, so a decoder can never read or write
// past the bytes it was given.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvTypes.h"

#include <cstdint>
#include <span>

// A read-only view of record bytes; made from a span or, implicitly, from a buffer, which
// must outlive the view.
class recordBytes : public std::span<const ovU8> {
public:
    recordBytes(std::span<const ovU8> bytes) : std::span<const ovU8>(bytes) {}
    recordBytes(const OvBinBuffer& buffer)
        : std::span<const ovU8>(buffer.data(), buffer.length()) {}
};

// Fields outside the bytes raise "Record field at offset %u does not fit in %u bytes".
namespace recordField {

ovU8 u8At(recordBytes bytes, std::uint32_t offset);
ovU16 u16At(recordBytes bytes, std::uint32_t offset);
ovU32 u32At(recordBytes bytes, std::uint32_t offset);
std::int64_t i64At(recordBytes bytes, std::uint32_t offset);
float f32At(recordBytes bytes, std::uint32_t offset);

void u8Put(OvBinBuffer& bytes, std::uint32_t offset, ovU8 value);
void u16Put(OvBinBuffer& bytes, std::uint32_t offset, ovU16 value);
void f32Put(OvBinBuffer& bytes, std::uint32_t offset, float value);

} // namespace recordField
