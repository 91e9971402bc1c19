#pragma once
// Text in BIFF8 records: one byte a unit when every unit fits in a byte ("compressed"), else UTF-16LE.

#include "platform/xls/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace xls {

inline constexpr std::uint8_t kOptionCompressed = 0x00;
inline constexpr std::uint8_t kOptionUtf16 = 0x01;

inline bool highSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool lowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The text, or in `storage` a copy with U+FFFD for each half of a surrogate pair that lacks its other
// half: readers refuse a workbook holding one or show its cell empty. Unit for unit, so sizes stay.
std::u16string_view wellFormedText(std::u16string_view text, std::u16string& storage);
// True when every unit is at most 0xFF.
bool textCompressible(std::u16string_view text);
// The option byte for the text: kOptionCompressed or kOptionUtf16.
std::uint8_t textOption(std::u16string_view text);
// Appends the units alone, in the form the option byte names.
void textUnitsAppend(ByteBuffer& out, std::u16string_view text, std::uint8_t option);
// A name of up to 255 units with its one-byte length and option byte (fonts, sheet names).
void shortTextAppend(ByteBuffer& out, std::u16string_view text);

} // namespace xls
