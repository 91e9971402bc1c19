#include "framework/core/OvNumberText.h"

#include "framework/core/OvLocale.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace {

OvNumericPunct punctLookUp(const std::locale& locale) {
    const auto& numpunct = std::use_facet<std::numpunct<wchar_t>>(locale);
    OvNumericPunct punct;
    punct.ctype = &std::use_facet<std::ctype<wchar_t>>(locale);
    punct.decimalPoint = static_cast<char16_t>(numpunct.decimal_point());
    punct.thousandsSep = static_cast<char16_t>(numpunct.thousands_sep());
    punct.grouping = numpunct.grouping();
    return punct;
}

// Characters for std::to_chars: on the stack for ordinary lengths, else on the heap.
class CharsScratch {
public:
    explicit CharsScratch(std::size_t size) : heap_(size > sizeof inline_ ? size : 0) {}
    char* begin() noexcept { return heap_.empty() ? inline_ : heap_.data(); }
    char* end() noexcept {
        return heap_.empty() ? inline_ + sizeof inline_ : heap_.data() + heap_.size();
    }

private:
    char inline_[400];
    std::vector<char> heap_;
};

constexpr std::size_t maxFixedIntegerDigits = 310;
constexpr std::uint32_t maxPrecision = INT_MAX - 1000;

std::chars_format charsFormatOf(OvNumberText::FloatNotation notation) {
    switch (notation) {
    case OvNumberText::FloatNotation::fixed:
        return std::chars_format::fixed;
    case OvNumberText::FloatNotation::scientific:
        return std::chars_format::scientific;
    case OvNumberText::FloatNotation::hexadecimal:
        return std::chars_format::hex;
    default:
        return std::chars_format::general;
    }
}

// The C library's "%#.*g": the significant digits kept, trailing zeros and point included.
std::string generalWithPoint(double value, int significant) {
    CharsScratch scratch(static_cast<std::size_t>(significant) + 32);
    char* end = std::to_chars(scratch.begin(), scratch.end(), value, std::chars_format::scientific,
                              significant - 1)
                    .ptr;
    std::string text(scratch.begin(), end);
    const std::size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    if (exponent >= -4 && exponent < significant) {
        CharsScratch fixed(static_cast<std::size_t>(significant) + 32);
        end = std::to_chars(fixed.begin(), fixed.end(), value, std::chars_format::fixed,
                            significant - 1 - exponent)
                  .ptr;
        text.assign(fixed.begin(), end);
        if (text.find('.') == std::string::npos) {
            text += '.';
        }
    } else if (text.find('.') == std::string::npos) {
        text.insert(e, 1, '.');
    }
    return text;
}

// The text of a finite, non-negative value in the style, with '.' as point.
std::string finiteMagnitudeText(double value, const OvNumberText::FloatStyle& style) {
    const int precision = static_cast<int>(std::min(style.precision, maxPrecision));
    const bool general = style.notation == OvNumberText::FloatNotation::general;
    if (general && style.showPoint) {
        return generalWithPoint(value, std::max(precision, 1));
    }
    CharsScratch scratch(static_cast<std::size_t>(precision) + maxFixedIntegerDigits + 32);
    char* end = std::to_chars(scratch.begin(), scratch.end(), value, charsFormatOf(style.notation),
                              precision)
                    .ptr;
    std::string text(scratch.begin(), end);
    if (style.showPoint && !general && text.find('.') == std::string::npos) {
        const char exponentMark =
            style.notation == OvNumberText::FloatNotation::hexadecimal ? 'p' : 'e';
        text.insert(std::min(text.find(exponentMark), text.size()), 1, '.');
    }
    return text;
}

char16_t upperOf(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? unit - 32 : unit;
}

} // namespace

OvNumericPunct OvNumericPunct::of(const std::locale& locale) {
    const std::locale& defaultLocale = OvLocale::defaultGet();
    if (locale == defaultLocale) {
        static const OvNumericPunct shared = punctLookUp(defaultLocale);
        return shared;
    }
    return punctLookUp(locale);
}

bool OvNumericPunct::groups() const noexcept {
    return !grouping.empty() && static_cast<signed char>(grouping[0]) > 0 &&
           grouping[0] != CHAR_MAX;
}

bool OvNumericPunct::isSpace(char16_t unit) const {
    return ctype->is(std::ctype_base::space, static_cast<wchar_t>(unit));
}

namespace OvNumberText {

void digitsAppend(std::u16string& out, std::uint64_t value, unsigned base, bool upperCase) {
    static constexpr char16_t lower[] = u"0123456789abcdef";
    static constexpr char16_t upper[] = u"0123456789ABCDEF";
    const char16_t* digits = upperCase ? upper : lower;
    char16_t reversed[64];
    std::size_t count = 0;
    do {
        reversed[count++] = digits[value % base];
        value /= base;
    } while (value != 0);
    while (count != 0) {
        out.push_back(reversed[--count]);
    }
}

void groupingApply(std::u16string& out, std::size_t first, const OvNumericPunct& punct) {
    if (!punct.groups()) {
        return;
    }
    // Separator positions, counted in digits from the run's start, right to left.
    std::vector<std::size_t> cuts;
    std::size_t remaining = out.size() - first;
    std::size_t index = 0;
    for (;;) {
        const auto size = static_cast<signed char>(punct.grouping[index]);
        if (size <= 0 || size == CHAR_MAX || remaining <= static_cast<std::size_t>(size)) {
            break;
        }
        remaining -= static_cast<std::size_t>(size);
        cuts.push_back(remaining);
        if (index + 1 < punct.grouping.size()) {
            ++index;
        }
    }
    for (std::size_t cut : cuts) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(first + cut), punct.thousandsSep);
    }
}

void magnitudeAppend(std::u16string& out, double value, const FloatStyle& style,
                     const OvNumericPunct& punct) {
    value = std::fabs(value);
    if (!std::isfinite(value)) {
        const char16_t* text = std::isnan(value) ? (style.upperCase ? u"NAN" : u"nan")
                                                 : (style.upperCase ? u"INF" : u"inf");
        out.append(text);
        return;
    }
    const std::string text = finiteMagnitudeText(value, style);
    const std::size_t start = out.size();
    std::size_t integerEnd = std::u16string::npos;
    for (char c : text) {
        const auto unit = static_cast<char16_t>(c);
        if (c == '.') {
            integerEnd = out.size();
            out.push_back(punct.decimalPoint);
        } else {
            if (integerEnd == std::u16string::npos && (c < '0' || c > '9')) {
                integerEnd = out.size();
            }
            out.push_back(style.upperCase ? upperOf(unit) : unit);
        }
    }
    if (style.notation == FloatNotation::hexadecimal || !punct.groups()) {
        return;
    }
    // Group the integer digits only: they run from start to the point or the exponent.
    std::u16string tail = out.substr(integerEnd == std::u16string::npos ? out.size() : integerEnd);
    out.resize(out.size() - tail.size());
    groupingApply(out, start, punct);
    out += tail;
}

} // namespace OvNumberText
