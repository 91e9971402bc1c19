#pragma once
// Reading numbers from UTF-16 units by the rules of standard numeric input under a locale's
// punctuation: what a wide string stream would extract, without the stream.

#include "framework/core/OvNumberText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace OvNumberParse {

// The radix that 0 stands for: 16 after "0x", 8 after another leading "0", else 10; blanks
// and one sign before the digits are skipped.
std::int32_t radixDetect(std::u16string_view text, const OvNumericPunct& punct);

template <class T> struct IntegralReading {
    T value = 0;
    bool ok = false;
    // Offset of the first unit not taken.
    std::size_t stop = 0;
};

// Integer input of T (int32_t, uint32_t, int64_t or uint64_t) in base 8, 10 or 16, or with
// base 0 as the C library's automatic base. A "-" on an unsigned type wraps.
template <class T>
IntegralReading<T> integralRead(std::u16string_view text, unsigned base,
                                const OvNumericPunct& punct);

// Floating-point input from the start of the text; what follows the number is ignored.
// Empty when no number starts there or it lies beyond the range of double.
std::optional<double> floatingRead(std::u16string_view text, const OvNumericPunct& punct);

} // namespace OvNumberParse
