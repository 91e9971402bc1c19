// OvString::format: printf-like patterns filled from variant arguments. Specifiers are read
// by hand and rendered straight into the result; it runs for every exception's log line,
// so it compiles no expression and builds no stream.

#include "framework/core/OvFormatSpecifier.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvNumberText.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvString.h"
#include "framework/core/OvStringNumbers.h"
#include "framework/reflection/OvVariant.h"

#include <cmath>
#include <optional>
#include <span>

namespace {

using FloatNotation = OvNumberText::FloatNotation;

// The arguments of one call: the overloads' own variants, or the elements of a container
// variant fetched one at a time through its itemGet.
class FormatArguments {
public:
    explicit FormatArguments(std::span<const OvVariant* const> list) : list_(list) {}
    explicit FormatArguments(const OvVariant& container) : container_(&container) {}

    std::uint32_t countGet() const {
        return container_ != nullptr ? static_cast<std::uint32_t>(container_->countGet())
                                     : static_cast<std::uint32_t>(list_.size());
    }

    // The argument at index; storage holds it when it has to be fetched as a copy. An index
    // beyond the last fails as the container's element read does.
    const OvVariant& at(std::uint32_t index, OvVariant& storage) const {
        if (container_ != nullptr) {
            storage = container_->itemGet(OvVariant(index));
            return storage;
        }
        const auto count = static_cast<std::int32_t>(list_.size());
        OvNumericCheck::checkRangeInteger(-count, count - 1, static_cast<std::int32_t>(index),
                                          OvString::null());
        return *list_[index];
    }

private:
    std::span<const OvVariant* const> list_;
    const OvVariant* container_ = nullptr;
};

// How one specifier is written; made anew for every specifier.
struct RenderState {
    unsigned base = 10;
    FloatNotation notation = FloatNotation::general;
    bool showSign = false;
    bool showBase = false;
    bool showPoint = false;
    bool upperCase = false;
    bool leftAlign = false;
    char16_t fill = u' ';
    std::uint64_t width = 0;
    std::uint32_t precision = 6;
};

bool isFloatLetter(char16_t letter) {
    return std::u16string_view(u"aAeEfgG").find(letter) != std::u16string_view::npos;
}

bool isIntegerLetter(char16_t letter) {
    return std::u16string_view(u"diouxX").find(letter) != std::u16string_view::npos;
}

bool isWideLength(std::u16string_view length) {
    return length == u"L" || length == u"ll" || length == u"I64";
}

// Width and precision digits of a pattern: always decimal.
std::uint32_t patternNumberRead(std::u16string_view digits) {
    std::uint32_t stop = 0;
    return OvStringNumbers::toIntegral<std::uint32_t>(digits, 10, OvLocale::defaultGet(), true,
                                                      stop);
}

class SpecifierRenderer {
public:
    SpecifierRenderer(const std::locale& locale, const FormatArguments& arguments,
                      std::u16string& out)
        : locale_(locale), punct_(OvNumericPunct::of(locale)), arguments_(arguments), out_(out) {}

    void render(const OvFormatSpecifier& specifier) {
        OvVariant widthValue;
        OvVariant precisionValue;
        const bool hasWidth = fieldGet(specifier.width, widthValue);
        const bool hasPrecision = fieldGet(specifier.precision, precisionValue);
        OvVariant valueStorage;
        const OvVariant& value = valueGet(specifier, valueStorage);

        RenderState state;
        std::optional<std::uint32_t> precision;
        if (hasWidth) {
            state.width = widthValue.asULLong(locale_);
        }
        if (hasPrecision) {
            precision = precisionValue.asULong(locale_);
            precisionApply(specifier.conversion, *precision, state);
        }
        flagApply(specifier, state);
        letterApply(specifier.conversion, state);
        valuePut(specifier, value, precision, state);
    }

private:
    // The width or precision field: absent, the next argument ("*"), or its digits.
    bool fieldGet(std::u16string_view field, OvVariant& result) {
        if (field.empty()) {
            return false;
        }
        if (field == u"*") {
            OvVariant storage;
            result = arguments_.at(sequential_++, storage);
        } else {
            result = OvVariant(patternNumberRead(field));
        }
        return true;
    }

    const OvVariant& valueGet(const OvFormatSpecifier& specifier, OvVariant& storage) {
        if (specifier.position.empty()) {
            return arguments_.at(sequential_++, storage);
        }
        std::uint32_t stop = 0;
        const auto position = OvStringNumbers::toIntegral<std::uint32_t>(
            specifier.position, 10, OvLocale::defaultGet(), false, stop);
        OvNumericCheck::checkRangeUInteger(1, arguments_.countGet(), position,
                                           OvString(u"OvString::format positional specifier"));
        return arguments_.at(position - 1, storage);
    }

    static void precisionApply(char16_t letter, std::uint32_t precision, RenderState& state) {
        if (isFloatLetter(letter)) {
            state.precision = precision;
        }
        if (precision == 0) {
            return;
        }
        if (isFloatLetter(letter)) {
            state.showPoint = true;
        } else if (isIntegerLetter(letter) || letter == u's') {
            state.width = precision;
        }
    }

    static void flagApply(const OvFormatSpecifier& specifier, RenderState& state) {
        switch (specifier.flag) {
        case u'-':
            state.leftAlign = true;
            break;
        case u'+':
            state.showSign = true;
            break;
        case u'#':
            state.showBase = true;
            break;
        case u'0':
            state.fill = u'0';
            break;
        default:
            break;
        }
        // As in C, a width that starts with "0" asks for zero padding; left alignment wins.
        if (specifier.width.starts_with(u'0') && !state.leftAlign) {
            state.fill = u'0';
        }
    }

    static void letterApply(char16_t letter, RenderState& state) {
        switch (letter) {
        case u'a':
        case u'A':
            state.notation = FloatNotation::hexadecimal;
            break;
        case u'e':
        case u'E':
            state.notation = FloatNotation::scientific;
            break;
        case u'f':
            state.notation = FloatNotation::fixed;
            break;
        case u'x':
        case u'X':
        case u'p':
            state.base = 16;
            break;
        case u'o':
            state.base = 8;
            break;
        default:
            break;
        }
        state.upperCase = letter == u'A' || letter == u'E' || letter == u'G' || letter == u'X';
    }

    void valuePut(const OvFormatSpecifier& specifier, const OvVariant& value,
                  std::optional<std::uint32_t> precision, const RenderState& state) {
        const char16_t letter = specifier.conversion;
        const std::u16string_view length = specifier.length;
        if (letter == u'd' || letter == u'i') {
            signedPut(signedArgument(value, length), state);
        } else if (letter == u'p' && value.typeGet() == OvVariant::VAR_POINTER) {
            unsignedPut(reinterpret_cast<std::uintptr_t>(value.asPointer()), state);
        } else if (letter == u'o' || letter == u'u' || letter == u'x' || letter == u'X' ||
                   letter == u'p') {
            unsignedArgumentPut(value, length, state);
        } else if (letter == u'c') {
            if (length == u"l" || length == u"I32") {
                signedPut(static_cast<std::int32_t>(value.asULong()), state);
            } else if (const char16_t unit = value.asChar(); unit != 0) {
                out_.push_back(unit);
            }
        } else if (letter == u's') {
            textPut(value.asString(), precision);
        } else {
            floatPut(value.asDouble(), state);
        }
    }

    static std::int64_t signedArgument(const OvVariant& value, std::u16string_view length) {
        if (isWideLength(length)) {
            return value.asLLong();
        }
        if (length == u"h") {
            return static_cast<std::int16_t>(value.asLong());
        }
        if (length == u"hh") {
            return static_cast<std::int8_t>(value.asLong());
        }
        return value.asLong();
    }

    void unsignedArgumentPut(const OvVariant& value, std::u16string_view length,
                             const RenderState& state) {
        if (isWideLength(length)) {
            unsignedPut(value.asULLong(), state);
        } else if (length == u"h") {
            unsignedPut(value.asULong() & 0xFFFFu, state);
        } else if (length == u"hh") {
            // The low byte goes the signed way, so "+" shows on a decimal one.
            signedPut(value.asULong() & 0xFFu, state);
        } else {
            unsignedPut(value.asULong(), state);
        }
    }

    void signedPut(std::int64_t value, const RenderState& state) {
        const std::u16string_view sign = value < 0                            ? u"-"
                                         : state.showSign && state.base == 10 ? u"+"
                                                                              : u"";
        const std::uint64_t magnitude = value < 0
                                            ? std::uint64_t(0) - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
        integerPut(magnitude, sign, state);
    }

    void unsignedPut(std::uint64_t value, const RenderState& state) {
        integerPut(value, u"", state);
    }

    void integerPut(std::uint64_t magnitude, std::u16string_view sign, const RenderState& state) {
        std::u16string_view prefix;
        if (state.showBase && magnitude != 0 && state.base != 10) {
            prefix = state.base == 8 ? u"0" : state.upperCase ? u"0X" : u"0x";
        }
        const std::size_t start = out_.size();
        out_.append(sign).append(prefix);
        const std::size_t body = out_.size();
        OvNumberText::digitsAppend(out_, magnitude, state.base, state.upperCase);
        OvNumberText::groupingApply(out_, body, punct_);
        pad(start, body, state, true);
    }

    void floatPut(double value, const RenderState& state) {
        const std::u16string_view sign = std::signbit(value) ? u"-" : state.showSign ? u"+" : u"";
        const bool finite = std::isfinite(value);
        std::u16string_view prefix;
        if (state.notation == FloatNotation::hexadecimal && finite) {
            prefix = state.upperCase ? u"0X" : u"0x";
        }
        OvNumberText::FloatStyle style;
        style.notation = state.notation;
        // Outside fixed notation a precision of 0 stands for the default.
        style.precision =
            state.precision == 0 && state.notation != FloatNotation::fixed ? 6 : state.precision;
        style.showPoint = state.showPoint;
        style.upperCase = state.upperCase;
        const std::size_t start = out_.size();
        out_.append(sign).append(prefix);
        const std::size_t body = out_.size();
        OvNumberText::magnitudeAppend(out_, value, style, punct_);
        pad(start, body, state, finite);
    }

    // Brings the field written from start to the width; zeros go after sign and prefix.
    void pad(std::size_t start, std::size_t body, const RenderState& state, bool zerosAllowed) {
        const std::size_t written = out_.size() - start;
        if (state.width <= written) {
            return;
        }
        const std::size_t missing = state.width - written;
        if (state.leftAlign) {
            out_.append(missing, state.fill);
        } else if (state.fill == u'0' && zerosAllowed) {
            out_.insert(body, missing, u'0');
        } else {
            out_.insert(start, missing, u' ');
        }
    }

    // Width and fill do not apply to texts; an embedded zero unit ends the text.
    void textPut(const OvString& text, std::optional<std::uint32_t> precision) {
        std::u16string_view units = text.view();
        units = units.substr(0, units.find(u'\0'));
        if (precision) {
            units = units.substr(0, *precision);
        }
        out_.append(units);
    }

    const std::locale& locale_;
    const OvNumericPunct punct_;
    const FormatArguments& arguments_;
    std::u16string& out_;
    std::uint32_t sequential_ = 0;
};

OvString formatWith(const std::locale& locale, const char16_t* pattern,
                    const FormatArguments& arguments) {
    const std::u16string_view text(pattern);
    std::u16string out;
    out.reserve(text.size() + 32);
    SpecifierRenderer renderer(locale, arguments, out);
    std::size_t copied = 0;
    std::size_t i = 0;
    while ((i = text.find(u'%', i)) != std::u16string_view::npos) {
        OvFormatSpecifier specifier;
        if (OvFormatSpecifier::parse(text, i, specifier)) {
            out.append(text.substr(copied, i - copied));
            renderer.render(specifier);
            copied = i = specifier.end;
        } else if (i + 1 < text.size() && text[i + 1] == u'%') {
            out.append(text.substr(copied, i - copied)).push_back(u'%');
            copied = i = i + 2;
        } else {
            ++i;
        }
    }
    out.append(text.substr(copied));
    return OvString::fromUnits(out);
}

OvString formatList(const std::locale& locale, const char16_t* pattern,
                    std::span<const OvVariant* const> list) {
    if (pattern == nullptr) {
        return OvString();
    }
    return formatWith(locale, pattern, FormatArguments(list));
}

bool holdsArguments(const OvVariant& arguments) {
    switch (arguments.typeGet()) {
    case OvVariant::VAR_EMPTY:
        return false;
    case OvVariant::VAR_OBJECT:
        return !arguments.asObject().isNull();
    case OvVariant::VAR_VARIANT_COLLECTION:
        return arguments.countGet() != 0;
    default:
        return true;
    }
}

} // namespace

OvString OvString::formatArguments(const std::locale& locale, const char16_t* pattern,
                                   const OvVariant& arguments) {
    if (pattern == nullptr) {
        return OvString();
    }
    if (!holdsArguments(arguments)) {
        return OvString(pattern);
    }
    return formatWith(locale, pattern, FormatArguments(arguments));
}

OvString OvString::format(const std::locale& locale, const char16_t* pattern) {
    return formatArguments(locale, pattern, OvVariant::nullGet());
}

OvString OvString::format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1) {
    const OvVariant* list[] = {&a1};
    return formatList(locale, pattern, list);
}

OvString OvString::format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1,
                          const OvVariant& a2) {
    const OvVariant* list[] = {&a1, &a2};
    return formatList(locale, pattern, list);
}

OvString OvString::format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1,
                          const OvVariant& a2, const OvVariant& a3) {
    const OvVariant* list[] = {&a1, &a2, &a3};
    return formatList(locale, pattern, list);
}

OvString OvString::format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1,
                          const OvVariant& a2, const OvVariant& a3, const OvVariant& a4) {
    const OvVariant* list[] = {&a1, &a2, &a3, &a4};
    return formatList(locale, pattern, list);
}

OvString OvString::format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1,
                          const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                          const OvVariant& a5) {
    const OvVariant* list[] = {&a1, &a2, &a3, &a4, &a5};
    return formatList(locale, pattern, list);
}
