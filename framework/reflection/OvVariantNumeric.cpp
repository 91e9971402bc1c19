// Reading a variant as a truth value, a character, a byte, a word, an integer or a double.

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr double twoTo63 = 9223372036854775808.0;
constexpr double twoTo64 = 18446744073709551616.0;

// Whether the value lies in [minimum, maximum]; a NaN never does.
bool within(double value, double minimum, double maximum) {
    return value >= minimum && value <= maximum;
}

// A double known to lie within the signed 64-bit range.
std::uint64_t twosComplement(double value) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

[[noreturn]] void signedRangeFail(const OvString& number) {
    OvException::Throw(OvCoreHooks::translate(u"Could not convert '%s' to signed integer").c_str(),
                       number);
}

[[noreturn]] void unsignedRangeFail(const OvString& number) {
    OvException::Throw(u"Could not convert '%s' to unsigned integer", number);
}

} // namespace

void OvVariant::typeFail(const char16_t* pattern) const {
    OvException::Throw(pattern, variantTypeSymbolGet(type_));
}

OvVariant OvVariant::objectValueForConversion(const char16_t* pattern) const {
    return objectValueGet(*this, OvString::format(OvLocale::defaultGet(), pattern,
                                                  OvVariant(variantTypeSymbolGet(type_))));
}

OvVariant OvVariant::objectValueGet(const OvVariant& value, const OvString& message) {
    if (value.type_ != VAR_OBJECT) {
        OvException::Throw(message.c_str());
    }
    const OvIntfPtr<OvReflectedClassIntf> reflected(value.asObject());
    if (reflected.isNull() || !reflected->hasProperty(OvStdNames::valueName())) {
        OvException::Throw(message.c_str());
    }
    return reflected->propertyGet(OvStdNames::valueName());
}

std::uint64_t OvVariant::littleEndianGet(std::uint32_t maximum,
                                         const char16_t* lengthPattern) const {
    const OvBinBuffer& buffer = value_.buffer;
    if (buffer.length() < 1 || buffer.length() > maximum) {
        OvException::Throw(lengthPattern, OvVariant(buffer.length()));
    }
    std::uint64_t result = 0;
    for (std::uint32_t i = buffer.length(); i-- > 0;) {
        result = (result << 8) | buffer.data()[i];
    }
    return result;
}

bool OvVariant::asBool() const {
    switch (type_) {
    case VAR_EMPTY:
        return false;
    case VAR_CHAR:
        return value_.scalar != 0 && value_.scalar != u'0';
    case VAR_DOUBLE:
        return value_.real != 0.0;
    case VAR_BIN_BUFFER: {
        const OvBinBuffer& buffer = value_.buffer;
        const std::string& falseText = OvStdNames::falseTextNarrow();
        const bool isFalseText =
            buffer.length() == falseText.size() &&
            std::memcmp(buffer.data(), falseText.data(), falseText.size()) == 0;
        const bool isZeroByte =
            buffer.length() == 1 && (buffer.data()[0] == 0 || buffer.data()[0] == '0');
        return !buffer.empty() && !isFalseText && !isZeroByte;
    }
    case VAR_STRING: {
        const OvString& text = value_.text;
        const bool isFalseText =
            OvString::compare(text, OvStdNames::falseText(), false, OvLocale::defaultGet()) == 0;
        const bool isZeroUnit = text.length() == 1 && (text[0] == 0 || text[0] == u'0');
        return !text.empty() && !isFalseText && !isZeroUnit;
    }
    case VAR_STRING_COLLECTION:
        return !value_.texts.empty();
    case VAR_VARIANT_COLLECTION:
        return !value_.items.empty();
    case VAR_POINTER:
        return value_.pointer != nullptr;
    case VAR_OBJECT:
        return value_.object.intf != nullptr;
    default:
        return value_.scalar != 0;
    }
}

char16_t OvVariant::asChar(const std::locale& locale) const {
    static constexpr char16_t textPattern[] = u"Could not convert '%s' to a single character";
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
    case VAR_CHAR:
        return static_cast<char16_t>(value_.scalar);
    case VAR_UINT:
    case VAR_INT:
    case VAR_UINT64:
    case VAR_INT64: {
        const auto value = static_cast<std::int64_t>(value_.scalar);
        if (value < -32768 || value > 65535) {
            OvException::Throw(textPattern, OvString::fromInt64(value, 10, locale));
        }
        return static_cast<char16_t>(value);
    }
    case VAR_DOUBLE:
        if (!within(value_.real, -32768.0, 65535.0)) {
            OvException::Throw(textPattern, OvString::fromDouble(value_.real, locale));
        }
        return static_cast<char16_t>(static_cast<std::int32_t>(std::round(value_.real)));
    case VAR_BIN_BUFFER: {
        const OvBinBuffer& buffer = value_.buffer;
        if (buffer.length() >= 1 && buffer.length() <= 4) {
            const OvString decoded = OvString::fromUtf8(
                std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.length()));
            if (decoded.length() == 1) {
                return decoded[0];
            }
        }
        OvException::Throw(u"Could not convert binary buffer %d bytes long to a single character",
                           OvVariant(buffer.length()));
    }
    case VAR_STRING:
        if (value_.text.length() != 1) {
            OvException::Throw(textPattern, value_.text);
        }
        return value_.text[0];
    default:
        return objectValueForConversion(
                   u"Could not convert variant of type '%s' to a single character")
            .asChar(locale);
    }
}

ovU8 OvVariant::asByte(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
        return static_cast<ovU8>(value_.scalar);
    case VAR_CHAR:
        if (value_.scalar > 0xFF) {
            OvException::Throw(u"Could not convert %d to a byte", OvVariant(value_.scalar));
        }
        return static_cast<ovU8>(value_.scalar);
    case VAR_UINT:
    case VAR_INT:
    case VAR_UINT64:
    case VAR_INT64:
        OvNumericCheck::checkRangeLLInteger(0, 255, static_cast<std::int64_t>(value_.scalar),
                                            OvString::null());
        return static_cast<ovU8>(value_.scalar);
    case VAR_DOUBLE:
        // The check also refuses a NaN, which has no byte value.
        OvNumericCheck::checkRangeFloat(0.0, 255.0, value_.real, OvString::null());
        return static_cast<ovU8>(std::round(value_.real));
    case VAR_BIN_BUFFER:
        if (value_.buffer.length() != 1) {
            OvException::Throw(u"Could not convert binary buffer %d bytes long to a byte",
                               OvVariant(value_.buffer.length()));
        }
        return value_.buffer.data()[0];
    case VAR_STRING: {
        const std::uint32_t value = OvString::toULong(value_.text, 0, locale);
        if (value > 0xFF) {
            OvException::Throw(u"Could not convert '%s' to a byte", value_.text);
        }
        return static_cast<ovU8>(value);
    }
    default:
        return objectValueForConversion(u"Could not convert variant of type '%s' to a byte")
            .asByte(locale);
    }
}

std::uint32_t OvVariant::asDWord(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
    case VAR_UINT64:
    case VAR_INT64:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_UINT:
    case VAR_INT:
    case VAR_POINTER:
        return static_cast<std::uint32_t>(value_.scalar);
    case VAR_DOUBLE: {
        const double value = std::round(value_.real);
        if (!within(value, -2147483648.0, 4294967295.0)) {
            OvException::Throw(
                OvCoreHooks::translate(u"Could not convert '%f.0' to double word").c_str(),
                OvVariant(value));
        }
        return static_cast<std::uint32_t>(twosComplement(value));
    }
    case VAR_BIN_BUFFER:
        return static_cast<std::uint32_t>(
            littleEndianGet(4, u"Could not convert binary buffer %d bytes long to double word"));
    case VAR_STRING:
        return OvString::toULong(value_.text, 0, locale);
    default:
        return objectValueForConversion(u"Could not convert variant of type '%s' to double word")
            .asDWord(OvLocale::defaultGet());
    }
}

std::uint64_t OvVariant::asQWord(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_UINT:
    case VAR_INT:
    case VAR_UINT64:
    case VAR_INT64:
        return value_.scalar;
    case VAR_DOUBLE: {
        const double value = std::round(value_.real);
        if (!(value >= -twoTo63 && value < twoTo64)) {
            OvException::Throw(u"Could not convert '%f.0' to quad word", OvVariant(value));
        }
        return value < 0 ? twosComplement(value) : static_cast<std::uint64_t>(value);
    }
    case VAR_BIN_BUFFER:
        return littleEndianGet(8, u"Could not convert binary buffer %d bytes long to quad word");
    case VAR_STRING:
        return OvString::toUInt64(value_.text, 0, locale);
    case VAR_POINTER:
        OvException::ThrowNotSupportedForType(OvString::null());
    default:
        return objectValueForConversion(u"Could not convert variant of type '%s' to quad word")
            .asQWord(OvLocale::defaultGet());
    }
}

std::int32_t OvVariant::asLong(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
    case VAR_POINTER:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_INT:
        return static_cast<std::int32_t>(value_.scalar);
    case VAR_INT64: {
        // Cutting to the low 32 bits would turn 2^32 + 5 into 5.
        const auto value = static_cast<std::int64_t>(value_.scalar);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            signedRangeFail(OvString::fromInt64(value, 10, locale));
        }
        return static_cast<std::int32_t>(value);
    }
    case VAR_UINT:
    case VAR_UINT64:
        if (value_.scalar >= 0x80000000u) {
            signedRangeFail(OvString::fromUInt64(value_.scalar, 10, locale));
        }
        return static_cast<std::int32_t>(value_.scalar);
    case VAR_DOUBLE: {
        const double value = std::round(value_.real);
        if (!within(value, -2147483648.0, 2147483647.0)) {
            OvException::Throw(
                OvCoreHooks::translate(u"Could not convert '%.0f' to signed integer").c_str(),
                OvVariant(value));
        }
        return static_cast<std::int32_t>(value);
    }
    case VAR_BIN_BUFFER:
        return static_cast<std::int32_t>(
            littleEndianGet(4, u"Could not convert binary buffer %d bytes long to signed integer"));
    case VAR_STRING:
        return OvString::toLong(value_.text, 0, locale);
    default:
        return objectValueForConversion(u"Could not convert variant of type '%s' to signed integer")
            .asLong(locale);
    }
}

std::uint32_t OvVariant::asULong(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_UINT:
    case VAR_POINTER:
        return static_cast<std::uint32_t>(value_.scalar);
    case VAR_UINT64:
        // Cutting to the low 32 bits would turn 2^32 + 7 into 7.
        if (value_.scalar > std::numeric_limits<std::uint32_t>::max()) {
            unsignedRangeFail(OvString::fromUInt64(value_.scalar, 10, locale));
        }
        return static_cast<std::uint32_t>(value_.scalar);
    case VAR_INT:
    case VAR_INT64: {
        const auto value = static_cast<std::int64_t>(value_.scalar);
        if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
            unsignedRangeFail(OvString::fromInt64(value, 10, locale));
        }
        return static_cast<std::uint32_t>(value);
    }
    case VAR_DOUBLE: {
        const double value = std::round(value_.real);
        if (!within(value, 0.0, 4294967295.0)) {
            OvException::Throw(
                OvCoreHooks::translate(u"Could not convert '%.0f' to unsigned integer").c_str(),
                OvVariant(value));
        }
        return static_cast<std::uint32_t>(value);
    }
    case VAR_BIN_BUFFER:
        return static_cast<std::uint32_t>(littleEndianGet(
            4, u"Could not convert binary buffer %d bytes long to unsigned integer"));
    case VAR_STRING:
        return OvString::toULong(value_.text, 0, locale);
    default:
        return objectValueForConversion(
                   u"Could not convert variant of type '%s' to unsigned integer")
            .asULong(locale);
    }
}

std::int64_t OvVariant::asLLong(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
    case VAR_POINTER:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_INT:
    case VAR_INT64:
        return static_cast<std::int64_t>(value_.scalar);
    case VAR_UINT:
    case VAR_UINT64:
        if (value_.scalar >= (1ull << 63)) {
            OvException::Throw(u"Could not convert '%s' to 64 bit signed integer",
                               OvString::fromUInt64(value_.scalar, 10, locale));
        }
        return static_cast<std::int64_t>(value_.scalar);
    case VAR_DOUBLE: {
        const double value = std::round(value_.real);
        if (!(value >= -twoTo63 && value < twoTo63)) {
            OvException::Throw(u"Could not convert '%.0f' to 64 bit signed integer",
                               OvVariant(value));
        }
        return static_cast<std::int64_t>(value);
    }
    case VAR_BIN_BUFFER:
        return static_cast<std::int64_t>(littleEndianGet(
            8, u"Could not convert binary buffer %d bytes long to 64 bit signed integer"));
    case VAR_STRING:
        return OvString::toInt64(value_.text, 0, locale);
    default:
        return objectValueForConversion(
                   u"Could not convert variant of type '%s' to 64 bit signed integer")
            .asLLong(locale);
    }
}

std::uint64_t OvVariant::asULLong(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_UINT:
    case VAR_UINT64:
        return value_.scalar;
    case VAR_INT:
    case VAR_INT64: {
        const auto value = static_cast<std::int64_t>(value_.scalar);
        if (value < 0) {
            OvException::Throw(u"Could not convert '%s' to 64 bit unsigned integer",
                               OvString::fromInt64(value, 10, locale));
        }
        return value_.scalar;
    }
    case VAR_DOUBLE: {
        const double value = std::round(value_.real);
        if (!(value >= 0.0 && value < twoTo64)) {
            OvException::Throw(u"Could not convert '%.0f' to 64 bit unsigned integer",
                               OvVariant(value));
        }
        return static_cast<std::uint64_t>(value);
    }
    case VAR_BIN_BUFFER:
        return littleEndianGet(
            8, u"Could not convert binary buffer %d bytes long to 64 bit unsigned integer");
    case VAR_STRING:
        return OvString::toUInt64(value_.text, 0, locale);
    case VAR_POINTER:
        OvException::ThrowNotSupportedForType(OvString::null());
    default:
        return objectValueForConversion(
                   u"Could not convert variant of type '%s' to 64 bit unsigned integer")
            .asULLong(locale);
    }
}

double OvVariant::asDouble(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_INT:
    case VAR_INT64:
        return static_cast<double>(static_cast<std::int64_t>(value_.scalar));
    case VAR_UINT:
    case VAR_UINT64:
        return static_cast<double>(value_.scalar);
    case VAR_POINTER:
        return static_cast<double>(reinterpret_cast<std::uintptr_t>(value_.pointer));
    case VAR_DOUBLE:
        return value_.real;
    case VAR_BIN_BUFFER: {
        const OvBinBuffer& buffer = value_.buffer;
        if (buffer.length() != sizeof(double)) {
            OvException::Throw(u"Could not convert binary buffer %d bytes long to floating "
                               u"point number, %d bytes expected",
                               OvVariant(buffer.length()),
                               OvVariant(static_cast<std::uint32_t>(sizeof(double))));
        }
        double value;
        std::memcpy(&value, buffer.data(), sizeof value);
        return value;
    }
    case VAR_STRING:
        return OvString::toDouble(value_.text, locale);
    default:
        return objectValueForConversion(u"Could not convert variant of type '%s' to floating point")
            .asDouble(locale);
    }
}
