#include "framework/streams/OvStream.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/streams/OvStreamBlockRef.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamNames.h"

#include <memory>

namespace {

void contextNameCheck(const OvString& name) {
    if (name.empty()) {
        OvException::Throw(u"Stream context name mey not be empty");
    }
}

void contextNameReservedCheck(const OvString& name) {
    if (name == OvStreamNames::rootName()) {
        OvException::Throw(u"Stream context name 'ROOT' is reserved and may not be used to "
                           u"create or remove context");
    }
}

// The innermost context at or above the block.
OvStreamBlock* contextOf(OvStreamBlock* block) noexcept {
    while (block != nullptr && block->idGet() != OvStreamBlock::CONTEXT) {
        block = block->parentGet();
    }
    return block;
}

} // namespace

OvStream::OvStream(std::uint32_t flags, std::uint32_t version, const OvBaseIntfPtr& factory)
    : flags_(flags) {
    factorySet(factory);
    rootCreate(version);
    rewind();
}

OvStream::~OvStream() = default;

OvReflectedClassIntfPtr OvStream::reflectedObjectGet(const OvBaseIntfPtr& object) {
    if (object.isNull()) {
        OvException::ThrowNoValue();
    }
    OvReflectedClassIntfPtr reflected(object);
    if (reflected.isNull()) {
        OvException::ThrowNotReflected();
    }
    return reflected;
}

bool OvStream::declares(const OvReflectedClassIntfPtr& object, const OvString& name,
                        std::uint32_t parameterCount) {
    return object->hasMethod(OvMethodKey(parameterCount, name));
}

OvVariant OvStream::selfArgumentGet() const {
    return OvVariant(asWeakReference());
}

void OvStream::readCheck() const {
    if ((flags_ & OvStreamFlag::Read) == 0) {
        OvException::Throw(u"Stream is not configured for reading");
    }
}

void OvStream::writeCheck() const {
    if ((flags_ & OvStreamFlag::Write) == 0) {
        OvException::Throw(u"Stream is not configured for writing");
    }
}

void OvStream::enter(OvStreamBlock* block) noexcept {
    currentContext_ = block;
    currentBlock_ = block;
    currentRootObject_ = nullptr;
}

OvStreamBlock& OvStream::currentBlockExisting() const {
    if (currentBlock_ == nullptr) {
        OvException::Throw(u"Stream has no current block");
    }
    return *currentBlock_;
}

OvStreamBlock* OvStream::readHolderGet() const noexcept {
    return readChain_ != nullptr ? currentBlock_ : currentContext_;
}

OvStreamBlock* OvStream::writeHolderGet() const noexcept {
    return writeChain_ != nullptr ? currentBlock_ : currentContext_;
}

void OvStream::blocksDropping(const OvStreamBlock& top, bool topToo) noexcept {
    const auto isDropped = [&top, topToo](const OvStreamBlock* block) {
        return block != nullptr && block->isWithin(&top) && (topToo || block != &top);
    };
    // The top's parent, or the top itself, outlives the drop; the pointers move there.
    OvStreamBlock* survivor = topToo ? top.parentGet() : const_cast<OvStreamBlock*>(&top);
    for (OvStreamBlockRef* ref = blockRefs_; ref != nullptr; ref = ref->next_) {
        if (isDropped(ref->block_)) {
            ref->block_ = ref->follow_ ? survivor : nullptr;
        }
    }
    if (isDropped(currentBlock_)) {
        currentBlock_ = survivor;
    }
    if (isDropped(currentContext_)) {
        currentContext_ = contextOf(survivor);
    }
    if (isDropped(currentRootObject_)) {
        currentRootObject_ = nullptr;
    }
}

void OvStream::childDrop(OvStreamBlock& holder, const OvStreamBlock* child) {
    if (child != nullptr) {
        blocksDropping(*child, true);
        holder.childRemove(child);
    }
}

void OvStream::childrenDrop(OvStreamBlock& holder) {
    if (holder.childFirstGet() != nullptr) {
        blocksDropping(holder, false);
    }
}

void OvStream::rootCreate(std::uint32_t version) {
    std::unique_ptr<OvStreamBlock> block(
        new OvStreamBlock(nullptr, OvStreamBlock::CONTEXT, OvStreamNames::rootName()));
    block->versionSet(version);
    OvSharedPtr<OvStreamBlock> fresh(block.get());
    block.release();
    if (root_) {
        blocksDropping(*root_, true);
    }
    root_ = fresh;
    for (OvStreamBlockRef* ref = blockRefs_; ref != nullptr; ref = ref->next_) {
        if (ref->follow_ && ref->block_ == nullptr) {
            ref->block_ = root_.get();
        }
    }
    currentContext_ = root_.get();
    modifiedSet();
}

bool OvStream::isEmpty() const {
    return !root_ || (root_->childFirstGet() == nullptr && root_->payloadGet() == nullptr);
}

void OvStream::rewind() {
    enter(root_.get());
}

void OvStream::reset() {
    childrenDrop(*root_);
    root_->reset();
    rewind();
}

void OvStream::reset(std::uint32_t version) {
    childrenDrop(*root_);
    root_->reset(version);
    rewind();
}

bool OvStream::contextOpenExisting(const OvString& name) {
    contextNameCheck(name);
    OvStreamBlock* context = currentContext_->childFind(name, OvStreamBlock::CONTEXT);
    if (context == nullptr) {
        return false;
    }
    enter(context);
    return true;
}

bool OvStream::contextOpenCreate(const OvString& name) {
    return contextOpenCreate(name, 0);
}

bool OvStream::contextOpenCreate(const OvString& name, std::uint32_t version) {
    if (contextOpenExisting(name)) {
        return true;
    }
    if ((flags_ & OvStreamFlag::Write) == 0) {
        return false;
    }
    contextNameReservedCheck(name);
    OvStreamBlock* context = currentContext_->childAdd(name, OvStreamBlock::CONTEXT);
    context->versionSet(version);
    enter(context);
    modifiedSet();
    return true;
}

void OvStream::contextCurrentClose() {
    if (currentContext_->parentGet() != nullptr) {
        enter(currentContext_->parentGet());
    }
}

void OvStream::contextRemove(const OvString& name) {
    contextNameCheck(name);
    contextNameReservedCheck(name);
    writeCheck();
    const OvStreamBlock* context = currentContext_->childFind(name, OvStreamBlock::CONTEXT);
    if (context == nullptr) {
        return;
    }
    childDrop(*currentContext_, context);
    enter(currentContext_);
    modifiedSet();
}

void OvStream::contextCurrentReset() {
    writeCheck();
    childrenDrop(*currentContext_);
    currentContext_->reset();
    enter(currentContext_);
    modifiedSet();
}

void OvStream::contextCurrentReset(std::uint32_t version) {
    writeCheck();
    childrenDrop(*currentContext_);
    currentContext_->reset(version);
    enter(currentContext_);
    modifiedSet();
}

OvString OvStream::contextCurrentNameGet() const {
    return currentContext_->nameGet();
}

bool OvStream::contextCurrentIsEmpty() const {
    return currentContext_->childFirstGet() == nullptr && currentContext_->payloadGet() == nullptr;
}

std::uint32_t OvStream::contextCurrentVersionGet() const {
    return currentContext_->versionGet();
}

void OvStream::contextCurrentVersionSet(std::uint32_t version) {
    writeCheck();
    currentContext_->versionSet(version);
}

std::uint32_t OvStream::rootVersionGet() const {
    return root_->versionGet();
}

bool OvStream::firstRootObjectLocate() {
    currentRootObject_ = currentContext_->childFirstGet(OvStreamBlock::OBJECT);
    currentBlock_ = currentRootObject_;
    return currentRootObject_ != nullptr;
}

bool OvStream::nextRootObjectLocate() {
    if (currentRootObject_ == nullptr) {
        return false;
    }
    currentRootObject_ = currentRootObject_->siblingNextGet(OvStreamBlock::OBJECT);
    currentBlock_ = currentRootObject_;
    return currentRootObject_ != nullptr;
}

OvString OvStream::objectTypeNameOf(const OvStreamBlock* block) {
    if (block == nullptr) {
        return OvString();
    }
    if (block->idGet() != OvStreamBlock::OBJECT) {
        OvException::Throw(u"Object block is expected");
    }
    return block->typeNameGet();
}

OvString OvStream::rootObjectTypeNameGet() const {
    return objectTypeNameOf(currentRootObject_);
}

bool OvStream::rootObjectTypeEntryLocate(const OvString& typeName, bool doThrow) {
    for (bool found = firstRootObjectLocate(); found; found = nextRootObjectLocate()) {
        if (rootObjectTypeNameGet() == typeName) {
            return true;
        }
    }
    if (doThrow) {
        OvException::Throw(u"Could not find Block for root object '%s' in stream", typeName);
    }
    return false;
}

void OvStream::factorySet(const OvBaseIntfPtr& factory) {
    factory_ = factory;
}

OvBaseIntfPtr OvStream::factoryGet() const {
    return OvBaseIntfPtr(factory_);
}

void OvStream::fromStream(const OvStreamIntfPtr& source) {
    const OvStreamIntfPtr pinned(source);
    OvStreamIntf* const sourceIntf = pinned.get();
    if (sourceIntf == nullptr) {
        OvException::Throw(u"Could not copy stream from an empty object");
    }
    if (sourceIntf == static_cast<OvStreamIntf*>(this)) {
        OvException::Throw(u"Could not copy stream from itself");
    }
    writeCheck();
    const OvStream* sourceStream = dynamic_cast<const OvStream*>(sourceIntf);
    if (sourceStream == nullptr) {
        OvException::Throw(u"Could not copy stream from an object that is not a stream");
    }
    childrenDrop(*root_);
    root_->copyFrom(*sourceStream->root_);
    rewind();
}
