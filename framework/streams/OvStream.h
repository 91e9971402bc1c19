#pragma once
// The abstract object stream: an in-memory tree of named contexts, named values and objects
// written through reflection, which a storage form (OvStreamXml) turns into a file and back.
// The stream keeps its flags and its navigation state (current context, current block,
// current root object) and implements every OvStreamIntf operation but asString.
// No lock: one thread uses a stream at a time.
//
//   OvStreamIntfPtr stream = OvStreamXml::create(OvStreamFlag::Read | OvStreamFlag::Write |
//                                                OvStreamFlag::File, fileName, OvBaseIntfPtr());
//   OvStreamContextOpenCreateScope group(stream, u"Window");
//   if (group.opened) {
//       stream->valueWrite(u"Width", 640);
//   }

#include "framework/core/OvSharedPtr.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamBlock.h"
#include "framework/streams/OvStreamIntf.h"

#include <cstdint>

class OvStreamBlockRef;
class OvStreamObjectReadScope;
class OvStreamObjectWriteScope;

class OvStream : public OvReflectedRc<OvStream, OvStreamIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvStream";
    // The stream's own bit in the flags word: set by every change of the tree.
    static constexpr std::uint32_t modifiedBit = 0x80000000u;

    static const OvClassDescriptor& classInfoGetStatic();

    ~OvStream() override;

    bool isEmpty() const override;
    void rewind() override;
    void reset() override;
    void reset(std::uint32_t version) override;
    bool contextOpenCreate(const OvString& name) override;
    bool contextOpenCreate(const OvString& name, std::uint32_t version) override;
    bool contextOpenExisting(const OvString& name) override;
    void contextCurrentClose() override;
    void contextRemove(const OvString& name) override;
    void contextCurrentReset() override;
    void contextCurrentReset(std::uint32_t version) override;
    OvString contextCurrentNameGet() const override;
    bool contextCurrentIsEmpty() const override;
    std::uint32_t contextCurrentVersionGet() const override;
    void contextCurrentVersionSet(std::uint32_t version) override;
    std::uint32_t rootVersionGet() const override;

    OvVariant valueRead(const OvString& name, const OvVariant& defaultValue) override;
    void valueReadObject(const OvString& name, const OvBaseIntfPtr& object) override;
    void valueWrite(const OvString& name, const OvVariant& value) override;
    OvVariant valueRead() override;
    void valueWrite(const OvVariant& value) override;
    bool valueExists(const OvString& name) const override;
    void valueRemove(const OvString& name) override;

    OvBaseIntfPtr objectCreate() override;
    void objectRead(const OvBaseIntfPtr& object) override;
    void objectWrite(const OvBaseIntfPtr& object) override;

    bool firstRootObjectLocate() override;
    bool nextRootObjectLocate() override;
    OvString rootObjectTypeNameGet() const override;
    bool rootObjectTypeEntryLocate(const OvString& typeName, bool doThrow) override;

    void factorySet(const OvBaseIntfPtr& factory) override;
    void fromStream(const OvStreamIntfPtr& source) override;

    // One part of an object, written or read under the current block without flag checks.
    void fieldsWrite(const OvBaseIntfPtr& object);
    void propertiesWrite(const OvBaseIntfPtr& object);
    void itemsWrite(const OvBaseIntfPtr& object);
    void fieldsRead(const OvBaseIntfPtr& object);
    void propertiesRead(const OvBaseIntfPtr& object);
    void itemsRead(const OvBaseIntfPtr& object);

    // The factory as a base reference; null when there is none.
    OvBaseIntfPtr factoryGet() const;
    // The flags word, the modified bit included.
    std::uint32_t flagsGet() const noexcept { return flags_; }
    bool isModified() const noexcept { return (flags_ & modifiedBit) != 0; }
    // The type name recorded in an OBJECT block; empty for null; throws for other blocks.
    static OvString objectTypeNameOf(const OvStreamBlock* block);

protected:
    // For the storage forms only: a root context of that version, rewound.
    OvStream(std::uint32_t flags, std::uint32_t version, const OvBaseIntfPtr& factory);

    // Replaces the whole tree by an empty root of that version; the current context becomes
    // the new root, and the caller sets the current block.
    void rootCreate(std::uint32_t version);
    const OvStreamBlock& rootBlockGet() const noexcept { return *root_; }
    // Only for filling a root that rootCreate has just made.
    OvStreamBlock& rootBlockEdit() noexcept { return *root_; }
    OvStreamBlock* currentBlockGet() const noexcept { return currentBlock_; }
    void currentBlockSet(OvStreamBlock* block) noexcept { currentBlock_ = block; }
    void flagsAdd(std::uint32_t flags) noexcept { flags_ |= flags; }
    void modifiedClear() noexcept { flags_ &= ~modifiedBit; }

private:
    friend class OvStreamBlockRef;
    friend class OvStreamCurrentBlockRestore;
    friend class OvStreamObjectReadScope;
    friend class OvStreamObjectWriteScope;

    // The object's reflected face: "No value exists" for null, and a refusal for an object
    // without that face.
    static OvReflectedClassIntfPtr reflectedObjectGet(const OvBaseIntfPtr& object);
    // True when the object declares the instance method with that many parameters.
    static bool declares(const OvReflectedClassIntfPtr& object, const OvString& name,
                         std::uint32_t parameterCount);
    // A non-owning reference to this stream in a variant: the argument of streamRead and
    // streamWrite.
    OvVariant selfArgumentGet() const;

    void readCheck() const;
    void writeCheck() const;
    void modifiedSet() noexcept { flags_ |= modifiedBit; }
    void enter(OvStreamBlock* block) noexcept;
    // The current block, or "Stream has no current block" for an operation that must add.
    OvStreamBlock& currentBlockExisting() const;
    // Where the named reads and writes look: the current block while an object is being
    // read (written), else the current context.
    OvStreamBlock* readHolderGet() const noexcept;
    OvStreamBlock* writeHolderGet() const noexcept;

    // Every drop of blocks goes through these, so that no pointer of the stream, and no
    // tracked pointer, is left on a block that is gone.
    void blocksDropping(const OvStreamBlock& top, bool topToo) noexcept;
    void childDrop(OvStreamBlock& holder, const OvStreamBlock* child);
    void childrenDrop(OvStreamBlock& holder);

    // Named values: the new block replaces the earlier ones of its name once it is written.
    void valueReplace(OvStreamBlock& holder, const OvString& name, const OvVariant& value);
    void collectionWrite(OvStreamBlock& block, const OvVariant& value);
    OvVariant collectionRead(OvVariant::Type type);
    OvVariant objectValueRead();

    // Object writing.
    void objectBlockOpen(const OvReflectedClassIntfPtr& object);
    void objectContentWrite(const OvReflectedClassIntfPtr& object);
    void fieldsStepWrite(const OvReflectedClassIntfPtr& object);
    void fieldWrite(const OvString& name, const OvReflectedClassIntfPtr& fieldObject);
    void propertiesStepWrite(const OvReflectedClassIntfPtr& object);
    void propertyWrite(const OvString& name, const OvVariant& value, const OvString& label);
    bool itemsBlockOpen(const OvVariant& value);
    void itemsStepWrite(const OvVariant& indexedValue);
    void itemWrite(std::uint32_t index, const OvVariant& indexedValue);

    // Object reading.
    void objectTypeCheck(const OvReflectedClassIntfPtr& object) const;
    void fieldsStepRead(const OvReflectedClassIntfPtr& object);
    void fieldRead(const OvString& name, const OvReflectedClassIntfPtr& fieldObject);
    void propertiesStepRead(const OvReflectedClassIntfPtr& object);
    void propertyRead(const OvString& name, const OvReflectedClassIntfPtr& object);
    void itemsPass(OvVariant& target);
    bool itemsReadPrepare(OvVariant& target, std::uint32_t& count, bool& append);
    void itemRead(std::uint32_t index, OvVariant& target, bool append);

    // Object creation.
    OvReflectedClassIntfPtr objectCurrentCreate();
    OvReflectedClassIntfPtr objectCreate(const OvString& typeName);

    OvStreamObjectReadScope* readChain_ = nullptr;
    OvStreamObjectWriteScope* writeChain_ = nullptr;
    std::uint32_t flags_;
    OvReflectedClassIntfPtr factory_;
    OvStreamBlock* currentContext_ = nullptr;
    OvStreamBlock* currentBlock_ = nullptr;
    OvStreamBlock* currentRootObject_ = nullptr;
    OvSharedPtr<OvStreamBlock> root_;
    // The tracked block pointers that blocksDropping keeps valid.
    OvStreamBlockRef* blockRefs_ = nullptr;
};
