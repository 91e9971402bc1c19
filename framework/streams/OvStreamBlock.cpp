#include "framework/streams/OvStreamBlock.h"

#include "framework/core/OvException.h"
#include "framework/core/OvStringIndexedMap.h"
#include "framework/streams/OvStreamNames.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr std::uint32_t idCount = 10;

constexpr std::uint32_t idBit(std::int32_t id) {
    return 1u << id;
}

constexpr std::uint32_t memberIds = idBit(OvStreamBlock::OBJECT) | idBit(OvStreamBlock::FIELD) |
                                    idBit(OvStreamBlock::PROPERTY) | idBit(OvStreamBlock::ITEM) |
                                    idBit(OvStreamBlock::VALUE);
constexpr std::uint32_t versionedIds = idBit(OvStreamBlock::CONTEXT) | idBit(OvStreamBlock::OBJECT);

// The parents each id may have, by id; bit 0 stands for no parent.
constexpr std::array<std::uint32_t, idCount> allowedParents = {
    0,
    idBit(OvStreamBlock::NONE) | idBit(OvStreamBlock::CONTEXT),
    idBit(OvStreamBlock::NONE) | idBit(OvStreamBlock::OBJECT),
    idBit(OvStreamBlock::NONE) | idBit(OvStreamBlock::OBJECT),
    idBit(OvStreamBlock::NONE) | memberIds,
    0xFFFFFFFFu,
    idBit(OvStreamBlock::FIELDS),
    idBit(OvStreamBlock::PROPERTIES),
    idBit(OvStreamBlock::ITEMS),
    idBit(OvStreamBlock::NONE) | idBit(OvStreamBlock::CONTEXT) | idBit(OvStreamBlock::OBJECT),
};

constexpr std::uint32_t unnamedIds = idBit(OvStreamBlock::FIELDS) |
                                     idBit(OvStreamBlock::PROPERTIES) |
                                     idBit(OvStreamBlock::ITEMS) | idBit(OvStreamBlock::ITEM);
constexpr std::uint32_t namedIds =
    idBit(OvStreamBlock::OBJECT) | idBit(OvStreamBlock::FIELD) | idBit(OvStreamBlock::VALUE);

// The id names by id, and the reverse lookups of a name; the index of a name is its id.
class IdNameTable {
public:
    IdNameTable() : byName_(OvString()) {
        static constexpr const char* texts[idCount] = {"",      "CONTEXT", "FIELDS", "PROPERTIES",
                                                       "ITEMS", "OBJECT",  "FIELD",  "PROPERTY",
                                                       "ITEM",  "VALUE"};
        for (std::uint32_t id = 0; id < idCount; ++id) {
            narrowNames_[id] = texts[id];
            names_[id] = OvString::hashed(OvString::fromNarrow(texts[id]).c_str());
            byName_.itemAddOrValueSet(names_[id], OvVariant(), false);
        }
    }

    const OvString& nameGet(std::uint32_t id) const { return names_[id]; }
    std::int32_t find(const OvString& name) const {
        const std::uint32_t index = byName_.itemFind(name);
        return index == OvStringIndexedMap::npos ? OvStreamBlock::NONE
                                                 : static_cast<std::int32_t>(index);
    }
    // Element names of a document: compared byte by byte, without the map's lock.
    std::int32_t find(const char* name, std::uint32_t length) const {
        for (std::uint32_t id = 1; id < idCount; ++id) {
            if (narrowNames_[id].size() == length && narrowNames_[id][0] == name[0] &&
                std::memcmp(narrowNames_[id].data(), name, length) == 0) {
                return static_cast<std::int32_t>(id);
            }
        }
        return OvStreamBlock::NONE;
    }

private:
    std::array<OvString, idCount> names_;
    std::array<std::string, idCount> narrowNames_;
    OvStringIndexedMap byName_;
};

const IdNameTable& idNames() {
    static const IdNameTable table;
    return table;
}

} // namespace

OvStreamBlock::OvStreamBlock(OvStreamBlock* parent, std::int32_t id, OvString name)
    : id_(id), parent_(parent), name_(std::move(name)) {
    nameCheck();
    nestingCheck();
    if (id_ != OBJECT) {
        return;
    }
    typeNameSet(name_);
    parentTypeNameApply();
}

// The attributes and the payload go with the members.
OvStreamBlock::~OvStreamBlock() {
    childrenDrop();
    unlinkFromParent();
}

void OvStreamBlock::nameCheck() const {
    const OvString& root = OvStreamNames::rootName();
    if (name_.empty()) {
        if (idIn(namedIds) || (id_ == CONTEXT && !isRoot())) {
            OvException::Throw(u"Block '%s' should have a name", idNameGet());
        }
        return;
    }
    if (!isRoot() && name_ == root) {
        OvException::Throw(u"Only Root Block may have a name '%s'", root);
    }
    if (isRoot() && !(name_ == root)) {
        OvException::Throw(u"Root Block must have a name '%s', got '%s'", root, name_);
    }
    if (idIn(unnamedIds)) {
        OvException::Throw(u"Block '%s' may not have a name", idNameGet());
    }
}

void OvStreamBlock::nestingCheck() const {
    if (id_ < CONTEXT || id_ > VALUE) {
        OvException::Throw(u"Block ID is not valid");
    }
    const std::int32_t parentId = parent_ == nullptr ? NONE : parent_->id_;
    if ((allowedParents[static_cast<std::uint32_t>(id_)] & idBit(parentId)) == 0) {
        OvException::Throw(u"Block '%s' may not be added to Block '%s'", idNameGet(),
                           idNameGet(parentId));
    }
}

// Checked before the parent changes, so a mismatch leaves the holder as it was.
void OvStreamBlock::parentTypeNameApply() {
    if (parent_ == nullptr || !parent_->idIn(memberIds)) {
        return;
    }
    const OvString& typeNameKey = OvStreamNames::typeNameAttribute();
    const bool parentHasTypeName = parent_->id_ == OBJECT || parent_->hasAttribute(typeNameKey);
    if (parentHasTypeName) {
        const OvString expected = parent_->typeNameGet();
        if (!(expected == name_)) {
            OvException::Throw(u"Nested Object Block type name does not match parent specs. Got "
                               u"'%s', expected '%s'.",
                               name_, expected);
        }
    }
    parent_->typeSet(OvVariant::VAR_OBJECT);
    if (!parent_->hasAttribute(typeNameKey)) {
        parent_->typeNameSet(name_);
    }
}

bool OvStreamBlock::idIn(std::uint32_t ids) const noexcept {
    return id_ >= 0 && id_ < static_cast<std::int32_t>(idCount) && (idBit(id_) & ids) != 0;
}

void OvStreamBlock::idCheck(std::uint32_t allowedIds, const char16_t* pattern) const {
    if (!idIn(allowedIds)) {
        OvException::Throw(pattern, idNameGet());
    }
}

const OvString& OvStreamBlock::idNameGet(std::int32_t id) {
    if (static_cast<std::uint32_t>(id) >= idCount) {
        OvException::Throw(u"Unknown block ID, %d", static_cast<std::uint32_t>(id));
    }
    return idNames().nameGet(static_cast<std::uint32_t>(id));
}

std::int32_t OvStreamBlock::idByNameGet(const OvString& name) {
    return idNames().find(name);
}

std::int32_t OvStreamBlock::idByNameGet(const char* name, std::uint32_t length) {
    return idNames().find(name, length);
}

OvStreamBlock* OvStreamBlock::childFirstGet(std::int32_t id) const noexcept {
    OvStreamBlock* child = firstChild_;
    while (child != nullptr && child->id_ != id) {
        child = child->nextSibling_;
    }
    return child;
}

OvStreamBlock* OvStreamBlock::siblingNextGet(std::int32_t id) const noexcept {
    OvStreamBlock* sibling = nextSibling_;
    while (sibling != nullptr && sibling->id_ != id) {
        sibling = sibling->nextSibling_;
    }
    return sibling;
}

std::uint32_t OvStreamBlock::childCountGet() const noexcept {
    return childCount_;
}

// The index entry goes in first, so a failure there leaves the order list untouched.
OvStreamBlock* OvStreamBlock::link(OvStreamBlock* child, std::uint64_t key) {
    std::unique_ptr<OvStreamBlock> owner(child);
    if (index_) {
        index_->emplace(key, child);
    }
    owner.release();
    child->key_ = key;
    child->previousSibling_ = lastChild_;
    if (lastChild_ != nullptr) {
        lastChild_->nextSibling_ = child;
    } else {
        firstChild_ = child;
    }
    lastChild_ = child;
    child->linked_ = true;
    ++childCount_;
    return child;
}

void OvStreamBlock::unlinkFromParent() noexcept {
    if (!linked_) {
        return;
    }
    if (previousSibling_ != nullptr) {
        previousSibling_->nextSibling_ = nextSibling_;
    } else {
        parent_->firstChild_ = nextSibling_;
    }
    if (nextSibling_ != nullptr) {
        nextSibling_->previousSibling_ = previousSibling_;
    } else {
        parent_->lastChild_ = previousSibling_;
    }
    --parent_->childCount_;
    if (parent_->index_) {
        const auto range = parent_->index_->equal_range(key_);
        for (auto entry = range.first; entry != range.second; ++entry) {
            if (entry->second == this) {
                parent_->index_->erase(entry);
                break;
            }
        }
    }
    previousSibling_ = nullptr;
    nextSibling_ = nullptr;
    linked_ = false;
}

template <class Match>
OvStreamBlock* OvStreamBlock::childSearch(std::uint64_t key, Match match) const {
    if (!index_ && childCount_ > indexThreshold) {
        auto index = std::make_unique<Index>();
        for (OvStreamBlock* child = firstChild_; child != nullptr; child = child->nextSibling_) {
            index->emplace(child->key_, child);
        }
        index_ = std::move(index);
    }
    if (index_) {
        const auto range = index_->equal_range(key);
        for (auto entry = range.first; entry != range.second; ++entry) {
            if (match(*entry->second)) {
                return entry->second;
            }
        }
        return nullptr;
    }
    for (OvStreamBlock* child = firstChild_; child != nullptr; child = child->nextSibling_) {
        if (child->key_ == key && match(*child)) {
            return child;
        }
    }
    return nullptr;
}

OvStreamBlock* OvStreamBlock::childAdd(OvString name, std::int32_t id) {
    const std::uint64_t key = name.hashGet();
    return link(new OvStreamBlock(this, id, std::move(name)), key);
}

// Equal hashes only narrow the search: names are compared in full.
OvStreamBlock* OvStreamBlock::childFind(const OvString& name, std::int32_t id) const {
    return childSearch(name.hashGet(), [&name, id](const OvStreamBlock& child) {
        return child.id_ == id && id != ITEM && child.name_ == name;
    });
}

void OvStreamBlock::childRemove(const OvString& name, std::int32_t id) {
    childRemove(childFind(name, id));
}

// The child leaves the list and the index as it goes.
void OvStreamBlock::childRemove(const OvStreamBlock* child) {
    if (child != nullptr && child->parent_ == this && child->linked_) {
        delete child;
    }
}

OvStreamBlock* OvStreamBlock::itemAdd(std::uint32_t index) {
    std::unique_ptr<OvStreamBlock> item(new OvStreamBlock(this, ITEM, OvString()));
    item->attributeSet(OvStreamNames::indexAttribute(), OvVariant(index));
    return link(item.release(), index);
}

OvStreamBlock* OvStreamBlock::itemFind(std::uint32_t index) const {
    return childSearch(index, [](const OvStreamBlock& child) { return child.id_ == ITEM; });
}

bool OvStreamBlock::isWithin(const OvStreamBlock* ancestor) const noexcept {
    for (const OvStreamBlock* block = this; block != nullptr; block = block->parent_) {
        if (block == ancestor) {
            return true;
        }
    }
    return false;
}

OvVariant OvStreamBlock::attributeGet(const OvString& name, bool mustExist) const {
    if (mustExist) {
        if (!attributes_.isCreated()) {
            OvException::Throw(u"Block '%s' attributes are not initialized", idNameGet());
        }
        return attributes_.existingGet(name);
    }
    const OvVariant* value = attributes_.find(name);
    return value != nullptr ? *value : OvVariant::nullGet();
}

void OvStreamBlock::attributeSet(const OvString& name, const OvVariant& value) {
    if (value.typeGet() > OvVariant::VAR_STRING) {
        OvException::Throw(u"Attributes of type '%s' are not supported",
                           variantTypeSymbolGet(value.typeGet()));
    }
    attributes_.set(name, value);
}

bool OvStreamBlock::hasAttribute(const OvString& name) const {
    return attributes_.find(name) != nullptr;
}

std::uint32_t OvStreamBlock::versionGet() const {
    idCheck(versionedIds, u"Block '%s' does not support versioning");
    const OvVariant* version = attributes_.find(OvStreamNames::versionAttribute());
    return version != nullptr ? version->asULong() : 0;
}

void OvStreamBlock::versionSet(std::uint32_t version) {
    idCheck(versionedIds, u"Block '%s' does not support versioning");
    const OvString& key = OvStreamNames::versionAttribute();
    if (version != 0) {
        attributeSet(key, OvVariant(version));
    } else {
        attributes_.remove(key);
    }
}

std::uint32_t OvStreamBlock::indexGet() const {
    idCheck(idBit(ITEM), u"Block '%s' does not support indexing");
    return attributeGet(OvStreamNames::indexAttribute(), false).asULong();
}

std::uint32_t OvStreamBlock::typeGet() const {
    idCheck(memberIds, u"Block '%s' does not support types");
    if (attributes_.isEmpty()) {
        OvException::Throw(u"Block '%s' attributes are empty", idNameGet());
    }
    return attributes_.existingGet(OvStreamNames::typeAttribute()).asULong();
}

void OvStreamBlock::typeSet(std::uint32_t type) {
    idCheck(memberIds, u"Block '%s' does not support types");
    const OvVariant* stored = attributes_.find(OvStreamNames::typeAttribute());
    const std::uint32_t current = stored != nullptr ? stored->asULong() : 0xFFFFFFFFu;
    if (current == type) {
        return;
    }
    attributes_.set(OvStreamNames::typeAttribute(), OvVariant(type));
    if (type <= OvVariant::VAR_STRING) {
        payload_.emplace(static_cast<OvVariant::Type>(type));
    } else {
        payload_.reset();
    }
}

bool OvStreamBlock::hasType() const {
    return idIn(memberIds) && hasAttribute(OvStreamNames::typeAttribute());
}

OvString OvStreamBlock::typeNameGet() const {
    idCheck(memberIds, u"Block '%s' does not support type name");
    if (id_ == OBJECT) {
        return name_;
    }
    if (attributes_.isEmpty()) {
        OvException::Throw(u"Block '%s' attributes are empty", idNameGet());
    }
    return attributes_.existingGet(OvStreamNames::typeNameAttribute()).asString();
}

void OvStreamBlock::typeNameCheck(const OvString& typeName) const {
    if (typeName.empty()) {
        OvException::Throw(u"Type name must not be an empty string");
    }
    idCheck(memberIds, u"Block '%s' does not support type name");
    if (id_ == OBJECT && !(typeName == name_)) {
        OvException::Throw(u"Type name of the object block may not be changed");
    }
}

void OvStreamBlock::typeNameSet(const OvString& typeName) {
    typeNameCheck(typeName);
    attributeSet(OvStreamNames::typeNameAttribute(), OvVariant(typeName));
}

void OvStreamBlock::payloadSet(OvVariant value) {
    idCheck(memberIds, u"Payload is not supported for Block '%s'");
    if (value.typeGet() > OvVariant::VAR_STRING) {
        OvException::Throw(
            u"Only POD types supported as stream block payload. Storage of '%s' type is attempted",
            variantTypeSymbolGet(value.typeGet()));
    }
    childrenDrop();
    attributes_.set(OvStreamNames::typeAttribute(), OvVariant(std::uint32_t(value.typeGet())));
    payload_ = std::move(value);
}

// The children are detached before they go, so they leave this block alone.
void OvStreamBlock::childrenDrop() noexcept {
    OvStreamBlock* child = firstChild_;
    firstChild_ = nullptr;
    lastChild_ = nullptr;
    childCount_ = 0;
    index_.reset();
    while (child != nullptr) {
        OvStreamBlock* next = child->nextSibling_;
        child->linked_ = false;
        delete child;
        child = next;
    }
}

void OvStreamBlock::contentDrop() noexcept {
    attributes_.clear();
    payload_.reset();
    childrenDrop();
}

void OvStreamBlock::reset() {
    const std::uint32_t version = idIn(versionedIds) ? versionGet() : 0;
    contentDrop();
    if (version != 0) {
        versionSet(version);
    }
}

void OvStreamBlock::reset(std::uint32_t version) {
    contentDrop();
    if (version != 0) {
        versionSet(version);
    }
}

void OvStreamBlock::copyFrom(const OvStreamBlock& other) {
    if (!isRoot() || !other.isRoot()) {
        OvException::Throw(u"Stream Block copyFrom call is only allowed for Root-level blocks");
    }
    if (&other == this) {
        return;
    }
    reset(other.versionGet());
    for (const OvStreamBlock* child = other.firstChild_; child != nullptr;
         child = child->nextSibling_) {
        copyChildFrom(*child);
    }
}

// A block with a payload is copied without its children, as a payload excludes them.
void OvStreamBlock::copyChildFrom(const OvStreamBlock& source) {
    OvStreamBlock* copy = link(new OvStreamBlock(this, source.id_, source.name_), source.key_);
    if (!source.attributes_.isEmpty()) {
        copy->attributes_ = source.attributes_;
    }
    if (source.payload_) {
        copy->payload_.emplace(*source.payload_);
        return;
    }
    for (const OvStreamBlock* child = source.firstChild_; child != nullptr;
         child = child->nextSibling_) {
        copy->copyChildFrom(*child);
    }
}
