// Conversions between numbers and text. They read and write the units directly, following
// the rules of standard numeric input and output under the caller's locale (its numeric
// punctuation and white space), without a stream per call.

#include "framework/core/OvStringNumbers.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvNumberParse.h"
#include "framework/core/OvNumberText.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvString.h"

#include <cmath>
#include <type_traits>

namespace {

const OvString& radixName() {
    static const OvString shared = OvString::hashed(u"Radix");
    return shared;
}

template <class T> const char16_t* integralTypeName() {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return u"int32_t";
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return u"uint32_t";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return u"int64_t";
    } else {
        return u"uint64_t";
    }
}

[[noreturn]] void parseFail(std::u16string_view text, const char16_t* typeName) {
    const OvString pattern = OvCoreHooks::translate(u"Could not convert string '%s' to %s");
    OvException::Throw(pattern.c_str(), OvString::fromUnits(text), OvString(typeName));
}

template <class T> OvString integerText(T value, std::int32_t radix, const std::locale& locale) {
    OvNumericCheck::checkRangeInteger(2, 16, radix, radixName());
    using U = std::make_unsigned_t<T>;
    const unsigned base = radix == 8 || radix == 16 ? static_cast<unsigned>(radix) : 10;
    const bool negative = base == 10 && value < 0;
    const auto bits = static_cast<U>(value);
    std::u16string text;
    if (negative) {
        text.push_back(u'-');
    }
    OvNumberText::digitsAppend(text, negative ? U(0) - bits : bits, base, false);
    OvNumberText::groupingApply(text, negative ? 1 : 0, OvNumericPunct::of(locale));
    return OvString::fromUnits(text);
}

template <class T>
T wholeTextIntegral(const OvString& text, std::int32_t radix, const std::locale& locale) {
    std::uint32_t stop = 0;
    return OvStringNumbers::toIntegral<T>(text.view(), radix, locale, true, stop);
}

} // namespace

namespace OvStringNumbers {

template <class T>
T toIntegral(std::u16string_view text, std::int32_t radix, const std::locale& locale,
             bool mustConsume, std::uint32_t& stop) {
    const OvNumericPunct punct = OvNumericPunct::of(locale);
    if (radix == 0) {
        radix = OvNumberParse::radixDetect(text, punct);
    }
    OvNumericCheck::checkRangeInteger(2, 16, radix, radixName());
    const unsigned basefield = radix == 8 || radix == 10 || radix == 16 ? radix : 0;
    const auto reading = OvNumberParse::integralRead<T>(text, basefield, punct);
    if (!reading.ok || (mustConsume && reading.stop != text.size())) {
        parseFail(text, integralTypeName<T>());
    }
    stop = static_cast<std::uint32_t>(reading.stop);
    return reading.value;
}

template std::int32_t toIntegral<std::int32_t>(std::u16string_view, std::int32_t,
                                               const std::locale&, bool, std::uint32_t&);
template std::uint32_t toIntegral<std::uint32_t>(std::u16string_view, std::int32_t,
                                                 const std::locale&, bool, std::uint32_t&);
template std::int64_t toIntegral<std::int64_t>(std::u16string_view, std::int32_t,
                                               const std::locale&, bool, std::uint32_t&);
template std::uint64_t toIntegral<std::uint64_t>(std::u16string_view, std::int32_t,
                                                 const std::locale&, bool, std::uint32_t&);

void eightBitCheck(std::int32_t code) {
    if (static_cast<std::uint32_t>(code) + 128u < 384u) {
        return;
    }
    const OvString pattern = OvCoreHooks::translate(
        u"Wide character with code 0x%X encountered in place where only eight-bit characters "
        u"allowed");
    OvException::Throw(pattern.c_str(), static_cast<std::uint32_t>(code));
}

} // namespace OvStringNumbers

OvString OvString::fromLong(std::int32_t value, std::int32_t radix, const std::locale& locale) {
    return integerText(value, radix, locale);
}

OvString OvString::fromULong(std::uint32_t value, std::int32_t radix, const std::locale& locale) {
    return integerText(value, radix, locale);
}

OvString OvString::fromInt64(std::int64_t value, std::int32_t radix, const std::locale& locale) {
    return integerText(value, radix, locale);
}

OvString OvString::fromUInt64(std::uint64_t value, std::int32_t radix, const std::locale& locale) {
    return integerText(value, radix, locale);
}

std::int32_t OvString::toLong(const OvString& text, std::int32_t radix, const std::locale& locale) {
    return wholeTextIntegral<std::int32_t>(text, radix, locale);
}

std::uint32_t OvString::toULong(const OvString& text, std::int32_t radix,
                                const std::locale& locale) {
    return wholeTextIntegral<std::uint32_t>(text, radix, locale);
}

std::int64_t OvString::toInt64(const OvString& text, std::int32_t radix,
                               const std::locale& locale) {
    return wholeTextIntegral<std::int64_t>(text, radix, locale);
}

std::uint64_t OvString::toUInt64(const OvString& text, std::int32_t radix,
                                 const std::locale& locale) {
    return wholeTextIntegral<std::uint64_t>(text, radix, locale);
}

OvString OvString::fromDouble(double value, const std::locale& locale) {
    std::u16string text;
    if (std::signbit(value)) {
        text.push_back(u'-');
    }
    OvNumberText::magnitudeAppend(text, value, OvNumberText::FloatStyle{},
                                  OvNumericPunct::of(locale));
    return OvString::fromUnits(text);
}

double OvString::toDouble(const OvString& text, const std::locale& locale) {
    const std::optional<double> value =
        OvNumberParse::floatingRead(text.view(), OvNumericPunct::of(locale));
    if (!value) {
        const OvString pattern =
            OvCoreHooks::translate(u"Could not convert string '%s' to floating point value");
        OvException::Throw(pattern.c_str(), text);
    }
    return *value;
}
