// Object reading: an object is brought back into the state recorded in the current OBJECT
// block, in the layout that the object writer produces. Every step that moves the current
// block down puts it back on the way out; blocks are looked up again after each call into the
// object, which may change the stream.

#include "framework/core/OvException.h"
#include "framework/core/OvStdNames.h"
#include "framework/streams/OvStream.h"
#include "framework/streams/OvStreamBlockRef.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamNames.h"
#include "framework/streams/OvStreamObjectScope.h"

void OvStream::objectRead(const OvBaseIntfPtr& object) {
    readCheck();
    const OvReflectedClassIntfPtr reflected = reflectedObjectGet(object);
    OvStreamObjectReadScope scope(*this, reflected);
    objectTypeCheck(reflected);
    if (declares(reflected, OvStreamNames::streamReadName(), 1)) {
        reflected->call(OvStreamNames::streamReadName(), selfArgumentGet());
        return;
    }
    if (!reflected->isScripted()) {
        propertiesStepRead(reflected);
        OvVariant target(reflected);
        itemsPass(target);
        return;
    }
    if (reflected->call(OvStreamNames::isPodName()).asBool()) {
        reflected->propertySet(OvStdNames::valueName(), valueRead());
        return;
    }
    fieldsStepRead(reflected);
    propertiesStepRead(reflected);
}

void OvStream::objectTypeCheck(const OvReflectedClassIntfPtr& object) const {
    const OvString recorded = objectTypeNameOf(currentBlock_);
    const OvString className = object->classNameGet();
    if (!(recorded == className)) {
        OvException::Throw(u"Object type name does not match stream entry, expected '%s' got '%s'",
                           className, recorded);
    }
}

void OvStream::fieldsRead(const OvBaseIntfPtr& object) {
    fieldsStepRead(reflectedObjectGet(object));
}

void OvStream::propertiesRead(const OvBaseIntfPtr& object) {
    propertiesStepRead(reflectedObjectGet(object));
}

void OvStream::itemsRead(const OvBaseIntfPtr& object) {
    OvVariant target(object);
    itemsPass(target);
}

void OvStream::fieldsStepRead(const OvReflectedClassIntfPtr& object) {
    OvStreamBlock* fields = currentBlock_ != nullptr
                                ? currentBlock_->childFind(OvString(), OvStreamBlock::FIELDS)
                                : nullptr;
    if (fields == nullptr) {
        return;
    }
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = fields;
    OvString name = object->call(OvStreamNames::firstFieldNameGetName()).asString();
    while (!name.empty()) {
        const OvBaseIntfPtr field =
            object->call(OvStreamNames::fieldGetName(), OvVariant(name)).asExistingObject();
        fieldRead(name, reflectedObjectGet(field));
        name = object->call(OvStreamNames::nextFieldNameGetName(), OvVariant(name)).asString();
    }
}

void OvStream::fieldRead(const OvString& name, const OvReflectedClassIntfPtr& fieldObject) {
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = currentBlockExisting().childFind(name, OvStreamBlock::FIELD);
    if (currentBlock_ == nullptr) {
        if ((flags_ & OvStreamFlag::NonStrictFields) == 0) {
            OvException::Throw(u"Field '%s' could not be found in stream", name);
        }
        return;
    }
    const OvString recorded = currentBlock_->typeNameGet();
    const OvString className = fieldObject->classNameGet();
    if (!(recorded == className)) {
        OvException::Throw(u"Object type does not match block specs. Expected '%s', got '%s'",
                           className, recorded);
    }
    if (fieldObject->call(OvStreamNames::isPodName()).asBool()) {
        if (declares(fieldObject, OvStreamNames::streamReadName(), 1)) {
            fieldObject->call(OvStreamNames::streamReadName(), selfArgumentGet());
        } else {
            fieldObject->propertySet(OvStdNames::valueName(), valueRead());
        }
    } else if (fieldObject->call(OvStreamNames::isArrayName()).asBool()) {
        OvVariant target(fieldObject);
        itemsPass(target);
    } else {
        // A missing object block fails the type check with an empty recorded name.
        currentBlock_ = currentBlockExisting().childFind(recorded, OvStreamBlock::OBJECT);
        objectRead(OvBaseIntfPtr(fieldObject));
    }
}

void OvStream::propertiesStepRead(const OvReflectedClassIntfPtr& object) {
    OvStreamBlock* properties =
        currentBlock_ != nullptr ? currentBlock_->childFind(OvString(), OvStreamBlock::PROPERTIES)
                                 : nullptr;
    if (properties == nullptr) {
        return;
    }
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = properties;
    for (const OvString& name : object->persistentPropertyNamesGet()) {
        propertyRead(name, object);
    }
}

void OvStream::propertyRead(const OvString& name, const OvReflectedClassIntfPtr& object) {
    OvStreamBlock* property = currentBlockExisting().childFind(name, OvStreamBlock::PROPERTY);
    if (property == nullptr) {
        if ((flags_ & OvStreamFlag::NonStrictProperties) == 0) {
            OvException::Throw(u"Could not read property entry for '%s'", name);
        }
        return;
    }
    OvVariant value;
    {
        OvStreamCurrentBlockRestore restore(*this);
        currentBlock_ = property;
        value = valueRead();
    }
    object->propertySet(name, value);
}

void OvStream::itemsPass(OvVariant& target) {
    OvStreamCurrentBlockRestore restore(*this);
    std::uint32_t count = 0;
    bool append = false;
    if (!itemsReadPrepare(target, count, append)) {
        return;
    }
    for (std::uint32_t index = 0; index < count; ++index) {
        itemRead(index, target, append);
    }
}

// The ITEMS block becomes current only when the answer is true; the object's own answers
// decide between sizing it, appending to it and leaving it as it is.
bool OvStream::itemsReadPrepare(OvVariant& target, std::uint32_t& count, bool& append) {
    OvStreamBlock* items = currentBlock_ != nullptr
                               ? currentBlock_->childFind(OvString(), OvStreamBlock::ITEMS)
                               : nullptr;
    if (items == nullptr) {
        return false;
    }
    count = items->childCountGet();
    const OvStreamBlockRef itemsRef(*this, items, false);
    switch (target.typeGet()) {
    case OvVariant::VAR_STRING_COLLECTION:
    case OvVariant::VAR_VARIANT_COLLECTION:
        target.countSet(static_cast<std::int32_t>(count));
        break;
    case OvVariant::VAR_OBJECT:
        if (!target.isIndexed()) {
            return false;
        }
        if (target.hasMethod(OvStdNames::countSetName(), 1)) {
            target.countSet(static_cast<std::int32_t>(count));
            break;
        }
        if (!target.hasMethod(OvStdNames::countGetName(), 0)) {
            return false;
        }
        if (const std::int32_t present = target.countGet();
            present == 0 && target.hasMethod(OvStdNames::itemAppendName(), 1)) {
            append = true;
        } else if (static_cast<std::uint32_t>(present) != count) {
            OvException::Throw(
                u"Unexpected count of items when reading indexed object. Expected %d got %d",
                present, count);
        } else if (!target.hasMethod(OvStdNames::itemSetName(), 2)) {
            // Items that cannot be stored are left as the object holds them.
            return false;
        }
        break;
    default:
        return false;
    }
    if (itemsRef.get() == nullptr) {
        return false;
    }
    currentBlock_ = itemsRef.get();
    return true;
}

void OvStream::itemRead(std::uint32_t index, OvVariant& target, bool append) {
    OvVariant value;
    {
        OvStreamCurrentBlockRestore restore(*this);
        currentBlock_ = currentBlockExisting().itemFind(index);
        if (currentBlock_ == nullptr) {
            OvException::Throw(u"Indexed item '%d' could not be found in current block", index);
        }
        value = valueRead();
    }
    if (append) {
        target.call(OvStdNames::itemAppendName(), value);
    } else {
        target.itemSet(OvVariant(index), value);
    }
}
