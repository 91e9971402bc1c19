// Object writing: a reflected object becomes an OBJECT block with its fields, persistent
// properties and items, or whatever its own streamWrite puts there. Every step that moves
// the current block down puts it back on the way out, normally or by exception. Blocks
// are looked up again after each call into the object, which may change the stream.

#include "framework/core/OvException.h"
#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/streams/OvStream.h"
#include "framework/streams/OvStreamBlockRef.h"
#include "framework/streams/OvStreamNames.h"
#include "framework/streams/OvStreamObjectScope.h"

void OvStream::objectWrite(const OvBaseIntfPtr& object) {
    writeCheck();
    const OvReflectedClassIntfPtr reflected = reflectedObjectGet(object);
    // An object that holds itself, directly or further down, would be written forever.
    if (writeChain_ != nullptr && writeChain_->chainHolds(reflected)) {
        OvException::Throw(u"Object of class '%s' holds itself and cannot be written",
                           reflected->classNameGet());
    }
    OvStreamObjectWriteScope scope(*this, reflected);
    OvStreamCurrentBlockRestore restore(*this);
    objectBlockOpen(reflected);
    modifiedSet();
    objectContentWrite(reflected);
}

// A member holder is checked before anything changes, so a refusal leaves it as it was.
void OvStream::objectBlockOpen(const OvReflectedClassIntfPtr& object) {
    const OvString name = object->classNameGet();
    OvStreamBlock& holder = currentBlockExisting();
    const bool isMember = holder.idGet() != OvStreamBlock::CONTEXT;
    if (isMember && holder.idGet() < OvStreamBlock::OBJECT) {
        // A group block takes no type: this refuses it.
        holder.typeSet(OvVariant::VAR_OBJECT);
    }
    if (isMember) {
        holder.typeNameCheck(name);
    }
    childDrop(holder, holder.childFind(name, OvStreamBlock::OBJECT));
    if (isMember) {
        holder.typeSet(OvVariant::VAR_OBJECT);
        holder.typeNameSet(name);
    }
    OvStreamBlock* block = holder.childAdd(name, OvStreamBlock::OBJECT);
    currentBlock_ = block;
    if (object->hasAttribute(OvStdNames::versionName())) {
        const std::uint32_t version = object->attributeGet(OvStdNames::versionName()).asULong();
        currentBlockExisting().versionSet(version);
    }
}

void OvStream::objectContentWrite(const OvReflectedClassIntfPtr& object) {
    if (declares(object, OvStreamNames::streamWriteName(), 1)) {
        object->call(OvStreamNames::streamWriteName(), selfArgumentGet());
        return;
    }
    if (!object->isScripted()) {
        propertiesStepWrite(object);
        itemsStepWrite(OvVariant(object));
        return;
    }
    if (object->call(OvStreamNames::isPodName()).asBool()) {
        valueWrite(object->propertyGet(OvStdNames::valueName()));
        return;
    }
    fieldsStepWrite(object);
    propertiesStepWrite(object);
}

void OvStream::fieldsWrite(const OvBaseIntfPtr& object) {
    fieldsStepWrite(reflectedObjectGet(object));
}

void OvStream::propertiesWrite(const OvBaseIntfPtr& object) {
    propertiesStepWrite(reflectedObjectGet(object));
}

void OvStream::itemsWrite(const OvBaseIntfPtr& object) {
    itemsStepWrite(OvVariant(object));
}

void OvStream::fieldsStepWrite(const OvReflectedClassIntfPtr& object) {
    const OvStringArray names =
        object->propertyGet(OvStreamNames::fieldNamesName()).asStringCollection();
    if (names.empty()) {
        return;
    }
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = currentBlockExisting().childAdd(OvString(), OvStreamBlock::FIELDS);
    for (const OvString& name : names) {
        const OvBaseIntfPtr field =
            object->call(OvStreamNames::fieldGetName(), OvVariant(name)).asExistingObject();
        fieldWrite(name, reflectedObjectGet(field));
    }
}

void OvStream::fieldWrite(const OvString& name, const OvReflectedClassIntfPtr& fieldObject) {
    OvStreamCurrentBlockRestore restore(*this);
    const OvString typeName = fieldObject->classNameGet();
    currentBlock_ = currentBlockExisting().childAdd(name, OvStreamBlock::FIELD);
    currentBlock_->typeNameSet(typeName);
    if (fieldObject->hasAttribute(OvStdNames::labelName())) {
        const OvString label = fieldObject->attributeGet(OvStdNames::labelName()).asString();
        currentBlockExisting().attributeSet(OvStreamNames::labelAttribute(), OvVariant(label));
    }
    const bool isPod = fieldObject->call(OvStreamNames::isPodName()).asBool();
    if (isPod && declares(fieldObject, OvStreamNames::streamWriteName(), 1)) {
        fieldObject->call(OvStreamNames::streamWriteName(), selfArgumentGet());
    } else if (isPod) {
        valueWrite(fieldObject->propertyGet(OvStdNames::valueName()));
    } else if (fieldObject->call(OvStreamNames::isArrayName()).asBool()) {
        currentBlockExisting().typeSet(OvVariant::VAR_OBJECT);
        itemsStepWrite(OvVariant(fieldObject));
    } else {
        objectWrite(OvBaseIntfPtr(fieldObject));
    }
}

void OvStream::propertiesStepWrite(const OvReflectedClassIntfPtr& object) {
    const OvStringArray names = object->persistentPropertyNamesGet();
    if (names.empty()) {
        return;
    }
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = currentBlockExisting().childAdd(OvString(), OvStreamBlock::PROPERTIES);
    for (const OvString& name : names) {
        const OvVariant value = object->propertyGet(name);
        // The label getter answers the name for a property without a label.
        const bool hasLabel = object->propertyHasAttribute(name, OvStdNames::labelName());
        propertyWrite(name, value, hasLabel ? object->propertyLabelGet(name) : OvString());
    }
}

void OvStream::propertyWrite(const OvString& name, const OvVariant& value, const OvString& label) {
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = currentBlockExisting().childAdd(name, OvStreamBlock::PROPERTY);
    if (!label.empty()) {
        currentBlock_->attributeSet(OvStreamNames::labelAttribute(), OvVariant(label));
    }
    valueWrite(value);
}

bool OvStream::itemsBlockOpen(const OvVariant& value) {
    switch (value.typeGet()) {
    case OvVariant::VAR_STRING_COLLECTION:
    case OvVariant::VAR_VARIANT_COLLECTION:
        break;
    case OvVariant::VAR_OBJECT:
        value.asExistingObject();
        if (!value.isIndexed()) {
            return false;
        }
        break;
    default:
        return false;
    }
    currentBlock_ = currentBlockExisting().childAdd(OvString(), OvStreamBlock::ITEMS);
    return true;
}

// A negative count from an object is refused rather than looped over.
void OvStream::itemsStepWrite(const OvVariant& indexedValue) {
    OvStreamCurrentBlockRestore restore(*this);
    if (!itemsBlockOpen(indexedValue)) {
        return;
    }
    const std::int32_t count = indexedValue.countGet();
    if (count < 0) {
        OvException::Throw(u"Indexed object reports a negative count of items, %d", count);
    }
    for (std::int32_t index = 0; index < count; ++index) {
        itemWrite(static_cast<std::uint32_t>(index), indexedValue);
    }
}

void OvStream::itemWrite(std::uint32_t index, const OvVariant& indexedValue) {
    const OvVariant element = indexedValue.itemGet(OvVariant(index));
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = currentBlockExisting().itemAdd(index);
    valueWrite(element);
}
