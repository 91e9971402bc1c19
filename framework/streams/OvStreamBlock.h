#pragma once
// One node of a stream's block tree: a context, an object, an object's group of fields,
// properties or items, one member, or a named value. The block owns the structural rules of
// the tree (which ids nest where, which need or refuse a name, which carry a version, an
// index, a type, a type name or a payload) and throws OvException on every violation.
// A parent owns its children; every pointer handed out is non-owning and valid while the
// block stays in the tree. No lock: one thread at a time uses a tree.

#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamBlockAttributes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

class OvStreamBlock {
public:
    // Block ids; their names double as the XML element names. NONE is only a parent's id.
    enum Id : std::int32_t {
        NONE = 0,
        CONTEXT,
        FIELDS,
        PROPERTIES,
        ITEMS,
        OBJECT,
        FIELD,
        PROPERTY,
        ITEM,
        VALUE
    };

    // Builds an unlinked block after checking the name, nesting and object type-name rules;
    // an OBJECT makes a member parent hold it (TYPE 13 and TYPENAME). Only the stream's root
    // is built directly; every other block comes from childAdd, itemAdd or copyFrom.
    OvStreamBlock(OvStreamBlock* parent, std::int32_t id, OvString name);
    // Drops the content and leaves the parent's child order.
    ~OvStreamBlock();
    OvStreamBlock(const OvStreamBlock&) = delete;
    OvStreamBlock& operator=(const OvStreamBlock&) = delete;

    std::int32_t idGet() const noexcept { return id_; }
    OvStreamBlock* parentGet() const noexcept { return parent_; }
    const OvString& nameGet() const noexcept { return name_; }
    // The attributes, or null when the block never had one; the payload, or null.
    const OvStreamBlockAttributes* attributesGet() const noexcept {
        return attributes_.isCreated() ? &attributes_ : nullptr;
    }
    const OvVariant* payloadGet() const noexcept { return payload_ ? &*payload_ : nullptr; }

    // Iteration in insertion order.
    OvStreamBlock* childFirstGet() const noexcept { return firstChild_; }
    OvStreamBlock* siblingNextGet() const noexcept { return nextSibling_; }
    // The first child (next sibling) of that id in insertion order, or null.
    OvStreamBlock* childFirstGet(std::int32_t id) const noexcept;
    OvStreamBlock* siblingNextGet(std::int32_t id) const noexcept;
    std::uint32_t childCountGet() const noexcept;

    // The id's name; the empty text for NONE; "Unknown block ID, %d" from 10 on.
    static const OvString& idNameGet(std::int32_t id);
    const OvString& idNameGet() const { return idNameGet(id_); }
    // The id of an exact name, or NONE.
    static std::int32_t idByNameGet(const OvString& name);
    // The same for a UTF-8 name of that many bytes.
    static std::int32_t idByNameGet(const char* name, std::uint32_t length);

    // Appends a new child; there is no uniqueness check.
    OvStreamBlock* childAdd(OvString name, std::int32_t id);
    // The earliest added child of that name and id, or null.
    OvStreamBlock* childFind(const OvString& name, std::int32_t id) const;
    // Drops the child that childFind gives, with its subtree; nothing when there is none.
    void childRemove(const OvString& name, std::int32_t id);
    // Drops this very child, with its subtree; nothing when it is no child of this block.
    void childRemove(const OvStreamBlock* child);
    // Appends an unnamed ITEM keyed and attributed (IDX) by the index.
    OvStreamBlock* itemAdd(std::uint32_t index);
    // The earliest added ITEM of that index, or null.
    OvStreamBlock* itemFind(std::uint32_t index) const;

    // True when this block is the given one or lies below it.
    bool isWithin(const OvStreamBlock* ancestor) const noexcept;

    // mustExist: a missing container or item throws; else the empty value stands in.
    OvVariant attributeGet(const OvString& name, bool mustExist) const;
    // Scalar values only (VAR_EMPTY to VAR_STRING).
    void attributeSet(const OvString& name, const OvVariant& value);
    bool hasAttribute(const OvString& name) const;

    // VERSION of a CONTEXT or an OBJECT; 0 when absent, and setting 0 removes it.
    std::uint32_t versionGet() const;
    void versionSet(std::uint32_t version);
    // IDX of an ITEM.
    std::uint32_t indexGet() const;
    // TYPE (a variant type code) of an OBJECT, FIELD, PROPERTY, ITEM or VALUE.
    std::uint32_t typeGet() const;
    // A changed type replaces the payload by the empty value of a scalar type, or drops it.
    void typeSet(std::uint32_t type);
    // False instead of failing where TYPE is not supported or absent.
    bool hasType() const;
    // TYPENAME; an OBJECT's type name is its own name, and cannot be changed.
    OvString typeNameGet() const;
    void typeNameSet(const OvString& typeName);
    // The refusals of typeNameSet, without the change.
    void typeNameCheck(const OvString& typeName) const;
    // Drops the children and stores a scalar value as payload, with its TYPE.
    void payloadSet(OvVariant value);

    // Drops attributes, payload and children; a CONTEXT or OBJECT keeps its VERSION.
    void reset();
    // Drops everything, then sets VERSION when version is not 0.
    void reset(std::uint32_t version);
    // Root blocks only: becomes a deep copy of the other root (version and children).
    void copyFrom(const OvStreamBlock& other);

private:
    // The children by key, built at the first lookup among more than a few children and
    // kept from then on; a short list is searched in order.
    using Index = std::multimap<std::uint64_t, OvStreamBlock*>;
    static constexpr std::uint32_t indexThreshold = 8;

    bool isRoot() const noexcept { return id_ == CONTEXT && parent_ == nullptr; }
    void nameCheck() const;
    void nestingCheck() const;
    // The object type name taken on by, or checked against, a member parent.
    void parentTypeNameApply();
    // True when the id is one of the ids whose bits are set.
    bool idIn(std::uint32_t ids) const noexcept;
    void idCheck(std::uint32_t allowedIds, const char16_t* pattern) const;

    OvStreamBlock* link(OvStreamBlock* child, std::uint64_t key);
    void unlinkFromParent() noexcept;
    // The earliest added child of the key that the match accepts, or null.
    template <class Match> OvStreamBlock* childSearch(std::uint64_t key, Match match) const;
    void childrenDrop() noexcept;
    void contentDrop() noexcept;
    void copyChildFrom(const OvStreamBlock& source);

    const std::int32_t id_;
    OvStreamBlock* const parent_;
    OvStreamBlock* firstChild_ = nullptr;
    OvStreamBlock* lastChild_ = nullptr;
    OvStreamBlock* previousSibling_ = nullptr;
    OvStreamBlock* nextSibling_ = nullptr;
    bool linked_ = false;
    // The key under which the parent indexes this block: the name hash, or an ITEM's index.
    std::uint64_t key_ = 0;
    // The children in insertion order own them; the count and the index follow the list.
    std::uint32_t childCount_ = 0;
    mutable std::unique_ptr<Index> index_;
    const OvString name_;
    OvStreamBlockAttributes attributes_;
    std::optional<OvVariant> payload_;
};
