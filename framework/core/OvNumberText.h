#pragma once
// Digits and numeric punctuation of number texts, shared by the string conversions and the
// formatter. Written directly into UTF-16 units: no stream, no facet beyond the locale's
// numeric punctuation and white-space classification.

#include <cstdint>
#include <locale>
#include <string>

// What number texts take from a locale.
struct OvNumericPunct {
    const std::ctype<wchar_t>* ctype = nullptr;
    char16_t decimalPoint = u'.';
    char16_t thousandsSep = u',';
    // Group sizes from the right, the last one repeating; see std::numpunct::grouping.
    std::string grouping;

    // The locale's wide numeric punctuation; the default locale's is looked up only once.
    static OvNumericPunct of(const std::locale& locale);

    bool groups() const noexcept;
    bool isSpace(char16_t unit) const;
};

namespace OvNumberText {

enum class FloatNotation { general, fixed, scientific, hexadecimal };

struct FloatStyle {
    FloatNotation notation = FloatNotation::general;
    std::uint32_t precision = 6;
    // Keeps the point and trailing zeros that the notation would drop.
    bool showPoint = false;
    bool upperCase = false;
};

// The digits of value in base 8, 10 or 16, no sign and no prefix.
void digitsAppend(std::u16string& out, std::uint64_t value, unsigned base, bool upperCase);
// Separators between the groups of the digit run that starts at first and ends out's text.
void groupingApply(std::u16string& out, std::size_t first, const OvNumericPunct& punct);
// The magnitude of value (no sign) in the style, with the locale's point and grouping.
void magnitudeAppend(std::u16string& out, double value, const FloatStyle& style,
                     const OvNumericPunct& punct);

} // namespace OvNumberText
