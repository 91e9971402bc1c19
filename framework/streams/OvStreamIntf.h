#pragma once
// The object-stream interface: contexts, named and unnamed values, objects and root objects
// of an in-memory block tree that a storage form turns into a file and back.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvStreamIntf;

// Made from an OvBaseIntfPtr it asks the object for the stream face; null when there is none.
using OvStreamIntfPtr = OvIntfPtr<OvStreamIntf>;

class OvStreamIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0xB07715A1, 0x5FB749AC, 0xADC74A9B, 0x3B36E662);

    // True when the root block has neither children nor payload.
    virtual bool isEmpty() const = 0;
    // Back to the root context.
    virtual void rewind() = 0;
    // Empties the tree, keeping the root version; then rewinds.
    virtual void reset() = 0;
    // Empties the tree and sets the root version (0: none); then rewinds.
    virtual void reset(std::uint32_t version) = 0;
    // Opens a child context of the current one, creating it when the stream is writable.
    virtual bool contextOpenCreate(const OvString& name) = 0;
    virtual bool contextOpenCreate(const OvString& name, std::uint32_t version) = 0;
    // Opens an existing child context; false when there is none.
    virtual bool contextOpenExisting(const OvString& name) = 0;
    // Up one level; nothing at the root.
    virtual void contextCurrentClose() = 0;
    // Removes a child context and all below it; nothing when it is absent.
    virtual void contextRemove(const OvString& name) = 0;
    // Empties the current context, keeping its name and version.
    virtual void contextCurrentReset() = 0;
    // Empties the current context and sets its version (0: none).
    virtual void contextCurrentReset(std::uint32_t version) = 0;
    virtual OvString contextCurrentNameGet() const = 0;
    virtual bool contextCurrentIsEmpty() const = 0;
    virtual std::uint32_t contextCurrentVersionGet() const = 0;
    virtual void contextCurrentVersionSet(std::uint32_t version) = 0;
    virtual std::uint32_t rootVersionGet() const = 0;
    // The named value of the current block, or defaultValue when it is absent.
    virtual OvVariant valueRead(const OvString& name, const OvVariant& defaultValue) = 0;
    // Reads a named nested object into the given object.
    virtual void valueReadObject(const OvString& name, const OvBaseIntfPtr& object) = 0;
    // Writes or replaces a named value of the current block.
    virtual void valueWrite(const OvString& name, const OvVariant& value) = 0;
    // The payload of the current block (used by objects reading themselves).
    virtual OvVariant valueRead() = 0;
    // Sets the payload of the current block (used by objects writing themselves).
    virtual void valueWrite(const OvVariant& value) = 0;
    virtual bool valueExists(const OvString& name) const = 0;
    // Removes a named value; nothing when it is absent.
    virtual void valueRemove(const OvString& name) = 0;
    // A new object of the type recorded in the current OBJECT block.
    virtual OvBaseIntfPtr objectCreate() = 0;
    // Reads the current OBJECT block into the object.
    virtual void objectRead(const OvBaseIntfPtr& object) = 0;
    // Writes the object as an OBJECT block under the current block.
    virtual void objectWrite(const OvBaseIntfPtr& object) = 0;
    // Moves to the first / next OBJECT child of the current context.
    virtual bool firstRootObjectLocate() = 0;
    virtual bool nextRootObjectLocate() = 0;
    virtual OvString rootObjectTypeNameGet() const = 0;
    // Moves to the first root object of that type; throws when absent and doThrow.
    virtual bool rootObjectTypeEntryLocate(const OvString& typeName, bool doThrow) = 0;
    // The stream's text form in its storage format.
    virtual OvString asString() const = 0;
    // The object factory used when objects are read back; may be null.
    virtual void factorySet(const OvBaseIntfPtr& factory) = 0;
    // Replaces the whole tree by a deep copy of another stream's tree.
    virtual void fromStream(const OvStreamIntfPtr& source) = 0;
};
