// Equality and order of two variants, compared in the kind of the higher type code.

#include "framework/core/OvException.h"
#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

const std::locale& defaultLocale() {
    return OvLocale::defaultGet();
}

std::int32_t textCompare(const OvString& left, const OvString& right) {
    return OvString::compare(left, right, false, defaultLocale());
}

bool stringArrayEqual(const OvStringArray& left, const OvStringArray& right) {
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](const OvString& a, const OvString& b) { return textCompare(a, b) == 0; });
}

bool stringArrayLess(const OvStringArray& left, const OvStringArray& right) {
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const std::int32_t order = textCompare(left[i], right[i]);
        if (order != 0) {
            return order < 0;
        }
    }
    return left.size() < right.size();
}

bool bufferEqual(const OvBinBuffer& left, const OvBinBuffer& right) {
    return left.length() == right.length() &&
           (left.empty() || std::memcmp(left.data(), right.data(), left.length()) == 0);
}

// Shorter buffers first; equal lengths by their first differing byte.
bool bufferBefore(const OvBinBuffer& left, const OvBinBuffer& right) {
    if (left.length() != right.length()) {
        return left.length() < right.length();
    }
    return !left.empty() && std::memcmp(left.data(), right.data(), left.length()) < 0;
}

bool collectionEqual(const OvVariant::Collection& left, const OvVariant::Collection& right) {
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin());
}

// Element by element; pairs that are neither less nor greater do not decide.
bool collectionBefore(const OvVariant::Collection& left, const OvVariant::Collection& right) {
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (left[i] < right[i]) {
            return true;
        }
        if (left[i] > right[i]) {
            return false;
        }
    }
    return left.size() < right.size();
}

OvIntfPtr<OvReflectedClassIntf> reflectedOf(const OvVariant& value) {
    if (value.typeGet() != OvVariant::VAR_OBJECT) {
        return OvIntfPtr<OvReflectedClassIntf>();
    }
    return OvIntfPtr<OvReflectedClassIntf>(value.asObject());
}

bool hasCompareMethod(const OvIntfPtr<OvReflectedClassIntf>& object) {
    return object->hasMethod(OvMethodKey(1, OvStdNames::compareName()));
}

std::int32_t compareCall(const OvIntfPtr<OvReflectedClassIntf>& object, const OvVariant& argument) {
    return object->call(OvStdNames::compareName(), argument).asLong(defaultLocale());
}

OvVariant::Type commonType(OvVariant::Type left, OvVariant::Type right) {
    return std::max(left, right);
}

double numberOf(const OvVariant& value) {
    return value.asDouble(defaultLocale());
}
OvString textOf(const OvVariant& value) {
    return value.asString(defaultLocale());
}
OvStringArray textsOf(const OvVariant& value) {
    return value.asStringCollection(defaultLocale());
}
OvBinBuffer bufferOf(const OvVariant& value) {
    return value.asBinBuffer();
}
void* pointerOf(const OvVariant& value) {
    return value.asPointer();
}
OvVariant::Collection itemsOf(const OvVariant& value) {
    return value.asVariantCollection();
}

template <class T> struct ConvertedPair {
    T left;
    T right;
};

// Both operands in one kind; the left one is converted first, so its failure is reported.
template <class T>
ConvertedPair<T> converted(const OvVariant& left, const OvVariant& right,
                           T (*convert)(const OvVariant&)) {
    return ConvertedPair<T>{convert(left), convert(right)};
}

} // namespace

std::int32_t OvVariant::objectCompare(const OvVariant& left, const OvVariant& right,
                                      bool checkMethod) {
    const OvIntfPtr<OvReflectedClassIntf> leftObject = reflectedOf(left);
    if (!leftObject.isNull()) {
        if (right.type_ == VAR_OBJECT && left.value_.object.intf == right.value_.object.intf) {
            return 0;
        }
        if (checkMethod && !hasCompareMethod(leftObject)) {
            return 1;
        }
        return compareCall(leftObject, right);
    }
    if (left.type_ == VAR_OBJECT) {
        if (right.type_ != VAR_OBJECT) {
            return -1;
        }
        if (right.value_.object.intf == nullptr) {
            return 0;
        }
    }
    const OvIntfPtr<OvReflectedClassIntf> rightObject = reflectedOf(right);
    if (rightObject.isNull()) {
        return left.type_ == VAR_OBJECT ? 0 : 1;
    }
    if (checkMethod && !hasCompareMethod(rightObject)) {
        return 1;
    }
    // Negated from the right object's view; the lowest number has no negation of its own.
    const std::int32_t order = compareCall(rightObject, left);
    return order == std::numeric_limits<std::int32_t>::min()
               ? std::numeric_limits<std::int32_t>::max()
               : -order;
}

bool OvVariant::operator==(const OvVariant& other) const {
    if (type_ == VAR_EMPTY || other.type_ == VAR_EMPTY) {
        return type_ == other.type_;
    }
    switch (commonType(type_, other.type_)) {
    case VAR_BOOL:
        return asBool() == other.asBool();
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_UINT:
    case VAR_INT:
    case VAR_UINT64:
    case VAR_INT64:
    case VAR_DOUBLE: {
        const auto [left, right] = converted(*this, other, numberOf);
        return left == right;
    }
    case VAR_BIN_BUFFER: {
        const auto [left, right] = converted(*this, other, bufferOf);
        return bufferEqual(left, right);
    }
    case VAR_STRING: {
        const auto [left, right] = converted(*this, other, textOf);
        return textCompare(left, right) == 0;
    }
    case VAR_STRING_COLLECTION: {
        const auto [left, right] = converted(*this, other, textsOf);
        return stringArrayEqual(left, right);
    }
    case VAR_POINTER: {
        const auto [left, right] = converted(*this, other, pointerOf);
        return left == right;
    }
    case VAR_OBJECT:
        return objectCompare(*this, other, true) == 0;
    case VAR_VARIANT_COLLECTION: {
        const auto [left, right] = converted(*this, other, itemsOf);
        return collectionEqual(left, right);
    }
    default:
        OvException::ThrowNotSupportedForType(OvString::null());
    }
}

bool OvVariant::operator<(const OvVariant& other) const {
    if (type_ == VAR_EMPTY || other.type_ == VAR_EMPTY) {
        return type_ == VAR_EMPTY && other.type_ != VAR_EMPTY;
    }
    switch (commonType(type_, other.type_)) {
    case VAR_BOOL:
        return !asBool() && other.asBool();
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_UINT:
    case VAR_INT:
    case VAR_UINT64:
    case VAR_INT64:
    case VAR_DOUBLE:
    case VAR_POINTER: {
        const auto [left, right] = converted(*this, other, numberOf);
        return left < right;
    }
    case VAR_BIN_BUFFER: {
        const auto [left, right] = converted(*this, other, bufferOf);
        return bufferBefore(left, right);
    }
    case VAR_STRING: {
        const auto [left, right] = converted(*this, other, textOf);
        return textCompare(left, right) < 0;
    }
    case VAR_STRING_COLLECTION: {
        const auto [left, right] = converted(*this, other, textsOf);
        return stringArrayLess(left, right);
    }
    case VAR_OBJECT:
        return objectCompare(*this, other, false) < 0;
    case VAR_VARIANT_COLLECTION: {
        const auto [left, right] = converted(*this, other, itemsOf);
        return collectionBefore(left, right);
    }
    default:
        OvException::ThrowNotSupportedForType(OvString::null());
    }
}

// The mirror of operator<, rule by rule: with two objects the left one's "compare" answers.
bool OvVariant::operator>(const OvVariant& other) const {
    if (type_ == VAR_EMPTY || other.type_ == VAR_EMPTY) {
        return type_ != VAR_EMPTY && other.type_ == VAR_EMPTY;
    }
    switch (commonType(type_, other.type_)) {
    case VAR_BOOL:
        return asBool() && !other.asBool();
    case VAR_BYTE:
    case VAR_CHAR:
    case VAR_UINT:
    case VAR_INT:
    case VAR_UINT64:
    case VAR_INT64:
    case VAR_DOUBLE:
    case VAR_POINTER: {
        const auto [left, right] = converted(*this, other, numberOf);
        return left > right;
    }
    case VAR_BIN_BUFFER: {
        const auto [left, right] = converted(*this, other, bufferOf);
        return bufferBefore(right, left);
    }
    case VAR_STRING: {
        const auto [left, right] = converted(*this, other, textOf);
        return textCompare(left, right) > 0;
    }
    case VAR_STRING_COLLECTION: {
        const auto [left, right] = converted(*this, other, textsOf);
        return stringArrayLess(right, left);
    }
    case VAR_OBJECT:
        return objectCompare(*this, other, false) > 0;
    case VAR_VARIANT_COLLECTION: {
        const auto [left, right] = converted(*this, other, itemsOf);
        return collectionBefore(right, left);
    }
    default:
        OvException::ThrowNotSupportedForType(OvString::null());
    }
}
