// Reading a variant as text, escaped text, a string array, a collection, a byte buffer,
// an object reference or a generic pointer.

#include "framework/core/OvException.h"
#include "framework/core/OvNumberParse.h"
#include "framework/core/OvNumberText.h"
#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

OvString joined(const OvStringArray& texts) {
    return OvString::fromStringArray(texts, OvString(u";"), OvString(), OvString());
}

OvString unitText(char16_t unit) {
    return OvString::fromUnits(std::u16string_view(&unit, 1));
}

// General notation with that many significant digits, as OvString::fromDouble writes six.
OvString generalText(double value, std::uint32_t precision, const OvNumericPunct& punct) {
    std::u16string text;
    if (std::signbit(value)) {
        text.push_back(u'-');
    }
    OvNumberText::FloatStyle style;
    style.precision = precision;
    OvNumberText::magnitudeAppend(text, value, style, punct);
    return OvString::fromUnits(text);
}

// Settings and files must give back the double they stored: the fewest digits, from six up,
// that read back equal. Six suffice for most values, which then read as asString writes them.
OvString storedDoubleText(double value, const std::locale& locale) {
    constexpr std::uint32_t asStringPrecision = 6;
    constexpr std::uint32_t exactPrecision = std::numeric_limits<double>::max_digits10;
    const OvNumericPunct punct = OvNumericPunct::of(locale);
    OvString text = generalText(value, asStringPrecision, punct);
    if (!std::isfinite(value)) {
        return text;
    }
    for (std::uint32_t precision = asStringPrecision + 1;
         precision <= exactPrecision && OvNumberParse::floatingRead(text.view(), punct) != value;
         ++precision) {
        text = generalText(value, precision, punct);
    }
    return text;
}

OvBinBuffer littleEndianBytes(std::uint64_t value, std::uint32_t count) {
    OvBinBuffer result(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        result.data()[i] = static_cast<ovU8>(value >> (8 * i));
    }
    return result;
}

} // namespace

OvString OvVariant::asString(const std::locale& locale) const {
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_BOOL:
    case VAR_INT:
        return OvString::fromLong(static_cast<std::int32_t>(value_.scalar), 10, locale);
    case VAR_BYTE:
    case VAR_UINT:
        return OvString::fromULong(static_cast<std::uint32_t>(value_.scalar), 10, locale);
    case VAR_UINT64:
        return OvString::fromUInt64(value_.scalar, 10, locale);
    case VAR_INT64:
        return OvString::fromInt64(static_cast<std::int64_t>(value_.scalar), 10, locale);
    case VAR_CHAR:
        return unitText(static_cast<char16_t>(value_.scalar));
    case VAR_DOUBLE:
        return OvString::fromDouble(value_.real, locale);
    case VAR_BIN_BUFFER:
        return OvString::fromBinBuffer(value_.buffer);
    case VAR_STRING:
        return value_.text;
    case VAR_STRING_COLLECTION:
        return joined(value_.texts);
    case VAR_POINTER:
        OvException::Throw(u"Could not convert generic pointer to a string value");
    case VAR_VARIANT_COLLECTION:
        return joined(asStringCollection(OvLocale::defaultGet()));
    default: {
        const OvIntfPtr<OvReflectedClassIntf> reflected(asExistingObject());
        if (!reflected.isNull() &&
            reflected->hasMethod(OvMethodKey(0, OvStdNames::asStringName()))) {
            return reflected->call(OvStdNames::asStringName()).asString(locale);
        }
        return objectValueGet(*this, OvString(u"Could not convert variant to a string value"))
            .asString(locale);
    }
    }
}

OvString OvVariant::asEscapedString(std::uint32_t flags, const std::locale& locale) const {
    switch (type_) {
    case VAR_BIN_BUFFER:
        return OvString::escape(OvString::fromBinBuffer(value_.buffer), flags);
    case VAR_CHAR:
        return OvString::escape(unitText(static_cast<char16_t>(value_.scalar)), 0);
    case VAR_DOUBLE:
        return OvString::escape(storedDoubleText(value_.real, locale), flags);
    default:
        return OvString::escape(asString(locale), flags);
    }
}

OvString OvVariant::asEscapedString(const std::locale& locale) const {
    return asEscapedString(0, locale);
}

OvStringArray OvVariant::asStringCollection(const std::locale& locale) const {
    switch (type_) {
    case VAR_VARIANT_COLLECTION: {
        OvStringArray result;
        result.reserve(value_.items.size());
        for (const OvVariant& item : value_.items) {
            result.push_back(item.asString(OvLocale::defaultGet()));
        }
        return result;
    }
    case VAR_STRING_COLLECTION:
        return value_.texts;
    default:
        return OvStringArray{asString(locale)};
    }
}

OvVariant::Collection OvVariant::asVariantCollection() const {
    switch (type_) {
    case VAR_VARIANT_COLLECTION:
        return value_.items;
    case VAR_STRING_COLLECTION:
        return Collection(value_.texts.begin(), value_.texts.end());
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    default:
        return Collection{*this};
    }
}

OvBinBuffer OvVariant::asBinBuffer() const {
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_BOOL:
        return littleEndianBytes(value_.scalar != 0 ? 1 : 0, 1);
    case VAR_BYTE:
        return littleEndianBytes(value_.scalar, 1);
    case VAR_CHAR:
        return littleEndianBytes(value_.scalar, 2);
    case VAR_UINT:
    case VAR_INT:
        return littleEndianBytes(value_.scalar, 4);
    case VAR_UINT64:
    case VAR_INT64:
    case VAR_DOUBLE:
        return littleEndianBytes(value_.scalar, 8);
    case VAR_BIN_BUFFER:
        return value_.buffer;
    case VAR_STRING:
        return OvString::toBinBuffer(value_.text);
    case VAR_POINTER:
        OvException::ThrowNotSupportedForType(OvString::null());
    case VAR_OBJECT:
        return objectValueForConversion(u"Could not convert variant of type '%s' to binary buffer")
            .asBinBuffer();
    default:
        typeFail(u"Could not convert variant of type '%s' to binary buffer");
    }
}

OvBaseIntfPtr OvVariant::asObject() const {
    switch (type_) {
    case VAR_EMPTY:
        return OvBaseIntfPtr();
    case VAR_OBJECT:
        return OvBaseIntfPtr(value_.object.intf, value_.object.own, true);
    default:
        typeFail(u"Could not convert variant of type '%s' to interface reference");
    }
}

OvBaseIntfPtr OvVariant::asExistingObject() const {
    OvBaseIntfPtr object = asObject();
    if (object.isNull()) {
        OvException::ThrowNoValue();
    }
    return object;
}

void* OvVariant::asPointer() const {
    switch (type_) {
    case VAR_EMPTY:
        OvException::ThrowNoValue();
    case VAR_POINTER:
        return value_.pointer;
    case VAR_OBJECT:
        return value_.object.intf;
    default:
        OvException::Throw(u"Could not convert variant to generic pointer");
    }
}
