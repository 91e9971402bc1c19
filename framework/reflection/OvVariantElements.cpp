// A variant as a sequence: byte buffers, texts, string arrays, collections and held
// objects that are indexed through their reflected "countGet", "itemGet" and "itemSet".

#include "framework/core/OvException.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

#include <limits>
#include <utility>

namespace {

// The index that a position in [-count, count - 1] denotes; a negative one counts from the end.
std::uint32_t effectiveIndex(std::int32_t position, std::int32_t count) {
    OvNumericCheck::checkRangeInteger(-count, count - 1, position, OvString::null());
    return static_cast<std::uint32_t>(position < 0 ? position + count : position);
}

} // namespace

OvIntfPtr<OvReflectedClassIntf> OvVariant::heldObjectGet(const OvVariant& value) {
    OvIntfPtr<OvReflectedClassIntf> object(value.asExistingObject());
    if (object.isNull()) {
        OvException::ThrowNotReflected();
    }
    return object;
}

bool OvVariant::isIndexed() const {
    switch (type_) {
    case VAR_BIN_BUFFER:
    case VAR_STRING:
    case VAR_STRING_COLLECTION:
    case VAR_VARIANT_COLLECTION:
        return true;
    case VAR_OBJECT: {
        const OvIntfPtr<OvReflectedClassIntf> object(asObject());
        return !object.isNull() && object->isIndexed();
    }
    default:
        return false;
    }
}

std::int32_t OvVariant::countGet() const {
    switch (type_) {
    case VAR_BIN_BUFFER:
        return static_cast<std::int32_t>(value_.buffer.length());
    case VAR_STRING:
        return static_cast<std::int32_t>(value_.text.length());
    case VAR_STRING_COLLECTION:
        return static_cast<std::int32_t>(value_.texts.size());
    case VAR_VARIANT_COLLECTION:
        return static_cast<std::int32_t>(value_.items.size());
    case VAR_OBJECT:
        return heldObjectGet(*this)
            ->call(OvStdNames::countGetName())
            .asLong(OvLocale::defaultGet());
    default:
        OvException::ThrowNotIndexed();
    }
}

void OvVariant::countSet(std::int32_t count) {
    if (type_ == VAR_OBJECT) {
        heldObjectGet(*this)->call(OvStdNames::countSetName(), OvVariant(count));
        return;
    }
    if (!isIndexed()) {
        OvException::ThrowNotIndexed();
    }
    // A negative count would otherwise be read as a size of four thousand million.
    OvNumericCheck::checkRangeInteger(0, std::numeric_limits<std::int32_t>::max(), count,
                                      OvString::null());
    const auto size = static_cast<std::uint32_t>(count);
    switch (type_) {
    case VAR_BIN_BUFFER:
        value_.buffer.resize(size);
        break;
    case VAR_STRING:
        value_.text.resize(size);
        break;
    case VAR_STRING_COLLECTION:
        value_.texts.resize(size);
        break;
    default:
        value_.items.resize(size);
        break;
    }
}

OvVariant OvVariant::itemGet(const OvVariant& position) const {
    if (type_ == VAR_OBJECT) {
        return heldObjectGet(*this)->call(OvStdNames::itemGetName(), position);
    }
    const std::int32_t converted = position.asLong(OvLocale::defaultGet());
    switch (type_) {
    case VAR_BIN_BUFFER:
        return OvVariant(value_.buffer.data()[effectiveIndex(converted, countGet())]);
    case VAR_STRING:
        return OvVariant(value_.text[effectiveIndex(converted, countGet())]);
    case VAR_STRING_COLLECTION:
        return OvVariant(value_.texts[effectiveIndex(converted, countGet())]);
    case VAR_VARIANT_COLLECTION:
        return value_.items[effectiveIndex(converted, countGet())];
    default:
        OvException::ThrowNotIndexed();
    }
}

void OvVariant::itemSet(const OvVariant& position, const OvVariant& value,
                        const std::locale& locale) {
    if (type_ == VAR_OBJECT) {
        heldObjectGet(*this)->call(OvStdNames::itemSetName(), position, value);
        return;
    }
    const std::int32_t converted = position.asLong(OvLocale::defaultGet());
    if (!isIndexed()) {
        OvException::ThrowNotIndexed();
    }
    // Position and value are both checked before anything is stored.
    const std::uint32_t index = effectiveIndex(converted, countGet());
    switch (type_) {
    case VAR_BIN_BUFFER:
        value_.buffer.data()[index] = value.asByte(locale);
        break;
    case VAR_STRING:
        value_.text.unitSet(index, value.asChar(locale));
        break;
    case VAR_STRING_COLLECTION:
        value_.texts[index] = value.asString(locale);
        break;
    default: {
        // Copied first: the value may be this very collection.
        OvVariant copy(value);
        value_.items[index] = std::move(copy);
        break;
    }
    }
}
