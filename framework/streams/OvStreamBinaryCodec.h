#pragma once
// The byte encodings of the binary storage form, on a buffer and a position that each call
// advances: little-endian numbers, texts as a byte count and their UTF-8 bytes, and block
// payloads (the plain variant kinds), optionally preceded by their type code. A reader never
// reads at or beyond its end offset: a field that does not fit raises before it is consumed.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

namespace OvStreamBinaryCodec {

// Writes the bytes at the position, growing the buffer with zero bytes as needed.
void bytesWrite(OvBinBuffer& buffer, std::uint32_t& position, const void* bytes,
                std::uint32_t count);
// Reads count bytes; "Error parsing binary stream. Trying to read data beyond the end block."
// when they do not fit before end.
void bytesRead(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end, void* bytes,
               std::uint32_t count);

void uint32Write(OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t value);
std::uint32_t uint32Read(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end);

void stringWrite(OvBinBuffer& buffer, std::uint32_t& position, const OvString& text);
OvString stringRead(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end);

// The value converted to its own type; with withType its type code comes first.
void payloadWrite(OvBinBuffer& buffer, std::uint32_t& position, const OvVariant& value,
                  bool withType);
// A value of the given type; other codes than 1 to 10 give the empty value and read nothing.
OvVariant payloadRead(const OvBinBuffer& buffer, std::uint32_t& position, std::uint32_t end,
                      std::uint32_t type);

} // namespace OvStreamBinaryCodec
