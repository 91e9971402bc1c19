#pragma once
// Services for 8-bit (byte) strings: the shared empty one, the bounded length of a
// zero-terminated one, and the one rule by which a byte becomes a UTF-16 unit.

#include <cstdint>
#include <string>

namespace OvStringStd {

// The process-wide empty byte string; the first call makes it, every call returns the same one.
const std::string& nullString();

// Bytes before the first zero byte, at most maximum; 0 for a null pointer. No byte at or
// beyond maximum is read; callers without a bound pass ovNpos.
std::uint32_t cstrLengthGet(const char* text, std::uint32_t maximum) noexcept;

// One byte as one UTF-16 unit, without a code page: 0x00 to 0x7F stay as they are, 0x80 to
// 0xFF are sign-extended to U+FF80 to U+FFFF, so the low eight bits always keep the byte.
constexpr char16_t unitFromByte(char byte) noexcept {
    return static_cast<char16_t>(static_cast<std::int16_t>(static_cast<signed char>(byte)));
}

} // namespace OvStringStd
