// Bitwise or, and and exclusive or of two variants, in the kind of the higher type code.

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>

namespace {

// Operation codes: 0 or, negative and, positive exclusive or.
constexpr std::int32_t operationOr = 0;
constexpr std::int32_t operationAnd = -1;
constexpr std::int32_t operationXor = 1;

template <class T> T combined(T left, T right, std::int32_t operation) {
    if (operation == operationOr) {
        return static_cast<T>(left | right);
    }
    return static_cast<T>(operation < 0 ? left & right : left ^ right);
}

// Both operands converted, the left one first, then combined.
template <class T, class Convert>
T combinedAs(const OvVariant& left, const OvVariant& right, std::int32_t operation,
             Convert convert) {
    const T first = convert(left);
    return combined<T>(first, convert(right), operation);
}

const std::locale& defaultLocale() {
    return OvLocale::defaultGet();
}

bool truthCombined(const OvVariant& left, const OvVariant& right, std::int32_t operation) {
    const bool first = left.asBool();
    if (operation == operationOr && first) {
        return true;
    }
    if (operation == operationAnd && !first) {
        return false;
    }
    return operation == operationXor ? first != right.asBool() : right.asBool();
}

} // namespace

OvVariant OvVariant::operator|(const OvVariant& right) const {
    return bitwise(right, operationOr);
}

OvVariant OvVariant::operator&(const OvVariant& right) const {
    return bitwise(right, operationAnd);
}

OvVariant OvVariant::operator^(const OvVariant& right) const {
    return bitwise(right, operationXor);
}

OvVariant OvVariant::bitwise(const OvVariant& right, std::int32_t operation) const {
    const auto common =
        std::max(static_cast<std::int32_t>(type_), static_cast<std::int32_t>(right.type_));
    const auto byteOf = [](const OvVariant& value) { return value.asByte(defaultLocale()); };
    const auto charOf = [](const OvVariant& value) { return value.asChar(defaultLocale()); };
    const auto dwordOf = [](const OvVariant& value) { return value.asDWord(defaultLocale()); };
    const auto qwordOf = [](const OvVariant& value) { return value.asQWord(defaultLocale()); };
    switch (common) {
    case VAR_BOOL:
        return OvVariant(truthCombined(*this, right, operation));
    case VAR_BYTE:
        return OvVariant(combinedAs<ovU8>(*this, right, operation, byteOf));
    case VAR_CHAR:
        return OvVariant(combinedAs<char16_t>(*this, right, operation, charOf));
    case VAR_UINT:
        return OvVariant(combinedAs<std::uint32_t>(*this, right, operation, dwordOf));
    case VAR_INT:
        return OvVariant(
            static_cast<std::int32_t>(combinedAs<std::uint32_t>(*this, right, operation, dwordOf)));
    case VAR_INT64:
        return OvVariant().simpleValueSet(
            combinedAs<std::uint64_t>(*this, right, operation, qwordOf), VAR_INT64);
    case VAR_POINTER:
        OvException::ThrowNotSupportedForType(OvString::null());
    case VAR_BIN_BUFFER:
        return binBufferBitwise(*this, right, operation);
    case VAR_OBJECT:
        return objectValueBitwise(*this, right, operation);
    default:
        return OvVariant(combinedAs<std::uint64_t>(*this, right, operation, qwordOf));
    }
}

OvVariant OvVariant::binBufferBitwise(const OvVariant& left, const OvVariant& right,
                                      std::int32_t operation) {
    OvBinBuffer result = left.asBinBuffer();
    const OvBinBuffer other = right.asBinBuffer();
    if (result.length() != other.length()) {
        OvException::Throw(
            OvCoreHooks::translate(u"Sizes of items are different, %d and %d").c_str(),
            OvVariant(result.length()), OvVariant(other.length()));
    }
    for (std::uint32_t i = 0; i < result.length(); ++i) {
        result.data()[i] = combined<ovU8>(result.data()[i], other.data()[i], operation);
    }
    return OvVariant(result);
}

OvVariant OvVariant::objectValueBitwise(const OvVariant& left, const OvVariant& right,
                                        std::int32_t operation) {
    const OvVariant leftValue = heldObjectGet(left)->propertyGet(OvStdNames::valueName());
    const OvVariant rightValue = right.type_ == VAR_OBJECT
                                     ? heldObjectGet(right)->propertyGet(OvStdNames::valueName())
                                     : right;
    return leftValue.bitwise(rightValue, operation);
}
