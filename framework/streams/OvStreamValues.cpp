// Named values of a stream, and the unnamed reader and writer of the current block's value
// that they, the object writer and the object reader share.

#include "framework/core/OvException.h"
#include "framework/streams/OvStream.h"
#include "framework/streams/OvStreamBlockRef.h"

OvVariant OvStream::valueRead(const OvString& name, const OvVariant& defaultValue) {
    readCheck();
    OvStreamBlock* holder = readHolderGet();
    OvStreamBlock* value =
        holder != nullptr ? holder->childFind(name, OvStreamBlock::VALUE) : nullptr;
    if (value == nullptr) {
        return defaultValue;
    }
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = value;
    return valueRead();
}

void OvStream::valueReadObject(const OvString& name, const OvBaseIntfPtr& object) {
    readCheck();
    OvStreamBlock* holder = readHolderGet();
    OvStreamBlock* value =
        holder != nullptr ? holder->childFind(name, OvStreamBlock::VALUE) : nullptr;
    if (value == nullptr) {
        return;
    }
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = value;
    if (value->typeGet() != OvVariant::VAR_OBJECT) {
        OvException::Throw(u"Value '%s' does not contain an object data", name);
    }
    // A value without its object fails the type check with an empty recorded name.
    currentBlock_ = value->childFirstGet();
    objectRead(object);
}

void OvStream::valueWrite(const OvString& name, const OvVariant& value) {
    writeCheck();
    OvStreamBlock* holder = writeHolderGet();
    valueReplace(holder != nullptr ? *holder : currentBlockExisting(), name, value);
}

// The new block is written before the earlier ones go, so a value that fails to write
// leaves the old value in place and no half-written block behind.
void OvStream::valueReplace(OvStreamBlock& holder, const OvString& name, const OvVariant& value) {
    OvStreamBlockRef written(*this, holder.childAdd(name, OvStreamBlock::VALUE), false);
    try {
        OvStreamCurrentBlockRestore restore(*this);
        currentBlock_ = written.get();
        valueWrite(value);
    } catch (...) {
        if (written.get() != nullptr) {
            childDrop(*written.get()->parentGet(), written.get());
        }
        throw;
    }
    modifiedSet();
    if (written.get() == nullptr) {
        return;
    }
    OvStreamBlock& parent = *written.get()->parentGet();
    for (OvStreamBlock* earlier = parent.childFind(name, OvStreamBlock::VALUE);
         earlier != written.get(); earlier = parent.childFind(name, OvStreamBlock::VALUE)) {
        childDrop(parent, earlier);
    }
}

bool OvStream::valueExists(const OvString& name) const {
    return currentBlock_ != nullptr &&
           currentBlock_->childFind(name, OvStreamBlock::VALUE) != nullptr;
}

void OvStream::valueRemove(const OvString& name) {
    writeCheck();
    if (currentBlock_ != nullptr) {
        while (const OvStreamBlock* value = currentBlock_->childFind(name, OvStreamBlock::VALUE)) {
            childDrop(*currentBlock_, value);
        }
    }
    modifiedSet();
}

void OvStream::valueWrite(const OvVariant& value) {
    OvStreamBlock& block = currentBlockExisting();
    switch (value.typeGet()) {
    case OvVariant::VAR_POINTER:
        OvException::Throw(u"Streaming of values of type 'Pointer', is not supported");
    case OvVariant::VAR_OBJECT:
        if (value.asObject().isNull()) {
            block.typeSet(OvVariant::VAR_EMPTY);
        } else {
            objectWrite(value.asExistingObject());
        }
        return;
    case OvVariant::VAR_STRING_COLLECTION:
    case OvVariant::VAR_VARIANT_COLLECTION:
        collectionWrite(block, value);
        return;
    default:
        childrenDrop(block);
        block.payloadSet(value);
        return;
    }
}

void OvStream::collectionWrite(OvStreamBlock& block, const OvVariant& value) {
    if (block.idGet() != OvStreamBlock::CONTEXT) {
        block.typeSet(value.typeGet());
    }
    itemsStepWrite(value);
}

OvVariant OvStream::valueRead() {
    if (currentBlock_ == nullptr) {
        return OvVariant();
    }
    const std::uint32_t type = currentBlock_->typeGet();
    if (type == OvVariant::VAR_POINTER) {
        OvException::Throw(u"Pointer type serialization is not supported");
    }
    if (type == OvVariant::VAR_EMPTY || type > OvVariant::VAR_VARIANT_COLLECTION) {
        return OvVariant();
    }
    if (type <= OvVariant::VAR_STRING) {
        const OvVariant* payload = currentBlock_->payloadGet();
        return payload != nullptr ? *payload : OvVariant(static_cast<OvVariant::Type>(type));
    }
    if (type == OvVariant::VAR_OBJECT) {
        return objectValueRead();
    }
    return collectionRead(static_cast<OvVariant::Type>(type));
}

OvVariant OvStream::collectionRead(OvVariant::Type type) {
    OvVariant collection(type);
    itemsPass(collection);
    return collection;
}

// A new object of the recorded type, read from the block's first child.
OvVariant OvStream::objectValueRead() {
    OvStreamCurrentBlockRestore restore(*this);
    currentBlock_ = currentBlock_->childFirstGet();
    if (currentBlock_ == nullptr) {
        return OvVariant::nullObjectGet();
    }
    const OvReflectedClassIntfPtr object = objectCurrentCreate();
    if (object.isNull()) {
        return OvVariant::nullObjectGet();
    }
    objectRead(OvBaseIntfPtr(object));
    return OvVariant(object);
}
