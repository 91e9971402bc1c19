#pragma once
// Number reading shared by the string conversions, the formatter and the escapes.

#include <cstdint>
#include <locale>
#include <string_view>

namespace OvStringNumbers {

// Reads an integer of type T (int32_t, uint32_t, int64_t or uint64_t) as standard numeric
// input does: leading blanks, one sign, then digits of the radix; radix 0 detects it from
// the text ("0x" hexadecimal, another leading "0" octal). A "-" on an unsigned type wraps.
// With mustConsume the number must end the text. stop receives the offset where reading
// stopped. Fails with "Could not convert string '%s' to %s", or the "Radix" range check.
template <class T>
T toIntegral(std::u16string_view text, std::int32_t radix, const std::locale& locale,
             bool mustConsume, std::uint32_t& stop);

// Passes codes from -128 to 255; any other raises "Wide character with code 0x%X
// encountered in place where only eight-bit characters allowed".
void eightBitCheck(std::int32_t code);

} // namespace OvStringNumbers
