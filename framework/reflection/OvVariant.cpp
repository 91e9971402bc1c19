#include "framework/reflection/OvVariant.h"

#include <new>
#include <utility>

namespace {

// Argument and result lists are mostly short: room for them from the start.
constexpr std::size_t collectionReserve = 16;

} // namespace

OvVariant::OvVariant(Type type) : type_(type) {
    emptyPayloadBuild();
}

OvVariant::OvVariant(double value) noexcept : type_(VAR_DOUBLE) {
    value_.real = value;
}

OvVariant::OvVariant(const OvBinBuffer& buffer) : type_(VAR_BIN_BUFFER) {
    new (&value_.buffer) OvBinBuffer(buffer);
}

OvVariant::OvVariant(const OvString& text) : type_(VAR_STRING) {
    new (&value_.text) OvString(text);
}

OvVariant::OvVariant(const char16_t* text) : type_(VAR_STRING) {
    new (&value_.text) OvString(text);
}

OvVariant::OvVariant(const OvStringArray& texts) : type_(VAR_STRING_COLLECTION) {
    new (&value_.texts) OvStringArray(texts);
}

OvVariant::OvVariant(const Collection& items) : type_(VAR_VARIANT_COLLECTION) {
    new (&value_.items) Collection(items);
}

OvVariant::OvVariant(void* pointer) noexcept : type_(VAR_POINTER) {
    value_.scalar = 0;
    value_.pointer = pointer;
}

OvVariant::OvVariant(const OvBaseIntfPtr& object) : type_(VAR_OBJECT) {
    // The copy pins the object under the source's lock while the variant counts its own.
    const OvBaseIntfPtr pinned(object);
    objectStore(pinned.get(), pinned.ownGet());
}

OvVariant::OvVariant(const OvVariant& other) : type_(other.type_) {
    copyConstructFrom(other);
}

OvVariant::OvVariant(OvVariant&& other) noexcept : type_(other.type_) {
    moveConstructFrom(other);
}

OvVariant::~OvVariant() {
    payloadDestroy();
}

OvVariant& OvVariant::operator=(const OvVariant& other) {
    if (type_ != other.type_) {
        OvVariant copy(other);
        return *this = std::move(copy);
    }
    switch (type_) {
    case VAR_BIN_BUFFER:
        return *this = other.value_.buffer;
    case VAR_STRING:
        return *this = other.value_.text;
    case VAR_STRING_COLLECTION:
        value_.texts = other.value_.texts;
        return *this;
    case VAR_VARIANT_COLLECTION:
        value_.items = other.value_.items;
        return *this;
    case VAR_OBJECT: {
        // The new reference is taken before the old one is given back.
        OvVariant copy(other);
        return *this = std::move(copy);
    }
    default:
        value_.scalar = other.value_.scalar;
        return *this;
    }
}

OvVariant& OvVariant::operator=(OvVariant&& other) noexcept {
    payloadDestroy();
    if (this == &other) {
        type_ = VAR_EMPTY;
        return *this;
    }
    type_ = other.type_;
    moveConstructFrom(other);
    return *this;
}

OvVariant& OvVariant::operator=(double value) noexcept {
    payloadDestroy();
    type_ = VAR_DOUBLE;
    value_.real = value;
    return *this;
}

OvVariant& OvVariant::operator=(const OvString& text) {
    if (type_ != VAR_STRING) {
        OvVariant copy(text);
        return *this = std::move(copy);
    }
    value_.text = text;
    return *this;
}

OvVariant& OvVariant::operator=(const OvStringArray& texts) {
    if (type_ != VAR_STRING_COLLECTION) {
        OvVariant copy(texts);
        return *this = std::move(copy);
    }
    value_.texts = texts;
    return *this;
}

OvVariant& OvVariant::operator=(const OvBaseIntfPtr& object) {
    OvVariant copy(object);
    return *this = std::move(copy);
}

OvVariant& OvVariant::operator=(const OvBinBuffer& buffer) {
    if (type_ != VAR_BIN_BUFFER) {
        OvVariant copy(buffer);
        return *this = std::move(copy);
    }
    value_.buffer = buffer;
    return *this;
}

OvVariant& OvVariant::operator=(void* pointer) noexcept {
    payloadDestroy();
    type_ = VAR_POINTER;
    value_.scalar = 0;
    value_.pointer = pointer;
    return *this;
}

void OvVariant::typeReset(Type type) {
    if (type == typeCurrent) {
        type = type_;
    }
    payloadDestroy();
    type_ = type;
    emptyPayloadBuild();
}

OvVariant& OvVariant::simpleValueSet(std::uint64_t raw, Type type) {
    payloadDestroy();
    type_ = type;
    value_.scalar = raw;
    return *this;
}

const OvVariant& OvVariant::nullGet() {
    static const OvVariant shared;
    return shared;
}

const OvVariant& OvVariant::nullObjectGet() {
    static const OvVariant shared{OvBaseIntfPtr()};
    return shared;
}

void OvVariant::emptyPayloadBuild() {
    switch (type_) {
    case VAR_EMPTY:
        break;
    case VAR_BIN_BUFFER:
        new (&value_.buffer) OvBinBuffer();
        break;
    case VAR_STRING:
        new (&value_.text) OvString();
        break;
    case VAR_STRING_COLLECTION:
        new (&value_.texts) OvStringArray();
        break;
    case VAR_OBJECT:
        value_.object = {nullptr, true};
        break;
    case VAR_VARIANT_COLLECTION:
        new (&value_.items) Collection();
        value_.items.reserve(collectionReserve);
        break;
    default:
        value_.scalar = 0;
        break;
    }
}

void OvVariant::payloadDestroy() noexcept {
    switch (type_) {
    case VAR_BIN_BUFFER:
        value_.buffer.~OvBinBuffer();
        break;
    case VAR_STRING:
        value_.text.~OvString();
        break;
    case VAR_STRING_COLLECTION:
        value_.texts.~OvStringArray();
        break;
    case VAR_OBJECT:
        if (value_.object.own && value_.object.intf != nullptr) {
            std::exchange(value_.object.intf, nullptr)->decRef();
        }
        break;
    case VAR_VARIANT_COLLECTION:
        value_.items.~Collection();
        break;
    default:
        break;
    }
}

void OvVariant::copyConstructFrom(const OvVariant& other) {
    switch (other.type_) {
    case VAR_EMPTY:
        break;
    case VAR_BIN_BUFFER:
        new (&value_.buffer) OvBinBuffer(other.value_.buffer);
        break;
    case VAR_STRING:
        new (&value_.text) OvString(other.value_.text);
        break;
    case VAR_STRING_COLLECTION:
        new (&value_.texts) OvStringArray(other.value_.texts);
        break;
    case VAR_OBJECT:
        objectStore(other.value_.object.intf, other.value_.object.own);
        break;
    case VAR_VARIANT_COLLECTION:
        new (&value_.items) Collection(other.value_.items);
        break;
    default:
        value_.scalar = other.value_.scalar;
        break;
    }
}

void OvVariant::moveConstructFrom(OvVariant& other) noexcept {
    switch (other.type_) {
    case VAR_EMPTY:
        break;
    case VAR_BIN_BUFFER:
        new (&value_.buffer) OvBinBuffer(std::move(other.value_.buffer));
        break;
    case VAR_STRING:
        new (&value_.text) OvString(std::move(other.value_.text));
        break;
    case VAR_STRING_COLLECTION:
        new (&value_.texts) OvStringArray(std::move(other.value_.texts));
        break;
    case VAR_OBJECT:
        // The reference changes hands: no count moves.
        value_.object = other.value_.object;
        other.value_.object.intf = nullptr;
        break;
    case VAR_VARIANT_COLLECTION:
        new (&value_.items) Collection(std::move(other.value_.items));
        break;
    default:
        value_.scalar = other.value_.scalar;
        break;
    }
    other.payloadDestroy();
    other.type_ = VAR_EMPTY;
}

void OvVariant::objectStore(OvBaseIntf* intf, bool own) noexcept {
    value_.object = {intf, own};
    if (own && intf != nullptr) {
        intf->incRef();
    }
}
