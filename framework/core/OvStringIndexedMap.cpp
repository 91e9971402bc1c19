#include "framework/core/OvStringIndexedMap.h"

#include "framework/core/OvException.h"
#include "framework/core/OvHash.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvStringStd.h"

#include <string_view>

namespace {

// The hash of the bytes as OvString::fromNarrow would widen them, without building the string.
std::uint64_t widenedHash(std::string_view bytes) {
    OvHashFNV_1a_64 hash;
    for (char byte : bytes) {
        const char16_t unit = OvStringStd::unitFromByte(byte);
        hash.updateUnits(std::u16string_view(&unit, 1));
    }
    return hash.value();
}

bool equalsWidened(const OvString& name, std::string_view bytes) {
    if (name.length() != bytes.size()) {
        return false;
    }
    for (std::uint32_t i = 0; i < name.length(); ++i) {
        if (name[i] != OvStringStd::unitFromByte(bytes[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

OvStringIndexedMap::OvStringIndexedMap(const OvString& name) : name_(name) {}

OvStringIndexedMap& OvStringIndexedMap::operator=(const OvStringIndexedMap& other) {
    if (this == &other) {
        return *this;
    }
    // The copies are made under the source's lock alone and handed over under this map's
    // lock alone, so two maps copied into each other at once cannot deadlock.
    OvStringIndexedMap copy(name_);
    {
        OvCriticalSectionLocker guard(other.lock_);
        copy.items_.reserve(other.items_.size());
        for (const NodePtr& node : other.items_) {
            copy.append(node->name, node->value);
        }
    }
    OvCriticalSectionLocker guard(lock_);
    nameIndex_.swap(copy.nameIndex_);
    items_.swap(copy.items_);
    return *this;
}

bool OvStringIndexedMap::isEmpty() const {
    return countGet() == 0;
}

std::uint32_t OvStringIndexedMap::countGet() const {
    OvCriticalSectionLocker guard(lock_);
    return static_cast<std::uint32_t>(items_.size());
}

std::uint32_t OvStringIndexedMap::itemFind(const OvString& name) const {
    OvCriticalSectionLocker guard(lock_);
    const Node* node = nodeFind(name);
    return node == nullptr ? npos : node->index;
}

std::uint32_t OvStringIndexedMap::itemFind(const char* name, std::uint32_t length) const {
    const std::string_view bytes(name,
                                 OvStringStd::cstrLengthGet(name, length == 0 ? ovNpos : length));
    if (bytes.empty()) {
        return npos;
    }
    const std::uint64_t hash = widenedHash(bytes);
    OvCriticalSectionLocker guard(lock_);
    const auto [first, last] = nameIndex_.equal_range(hash);
    for (auto entry = first; entry != last; ++entry) {
        if (equalsWidened(entry->second->name, bytes)) {
            return entry->second->index;
        }
    }
    return npos;
}

bool OvStringIndexedMap::itemExists(const OvString& name) const {
    return itemFind(name) != npos;
}

std::uint32_t OvStringIndexedMap::itemAddOrValueSet(const OvString& name, const OvVariant& value,
                                                    bool throwIfExists) {
    OvCriticalSectionLocker guard(lock_);
    Node* existing = nodeFind(name);
    if (existing == nullptr) {
        return append(name, value);
    }
    if (throwIfExists) {
        itemErrorThrow(u"Item '%s' already exists in '%s'", u"Item '%s' already exists", name);
    }
    existing->value = value;
    return existing->index;
}

void OvStringIndexedMap::valueSet(const OvString& name, const OvVariant& value) {
    OvCriticalSectionLocker guard(lock_);
    existingNodeGet(name)->value = value;
}

void OvStringIndexedMap::itemDelete(std::uint32_t index) {
    OvCriticalSectionLocker guard(lock_);
    indexCheck(index);
    deleteAt(index);
}

void OvStringIndexedMap::itemDelete(const OvString& name, bool mustExist) {
    OvCriticalSectionLocker guard(lock_);
    const Node* node = mustExist ? existingNodeGet(name) : nodeFind(name);
    if (node != nullptr) {
        deleteAt(node->index);
    }
}

void OvStringIndexedMap::clear() {
    OvCriticalSectionLocker guard(lock_);
    nameIndex_.clear();
    items_.clear();
}

OvStringArray OvStringIndexedMap::namesGet() const {
    OvCriticalSectionLocker guard(lock_);
    OvStringArray names;
    names.reserve(items_.size());
    for (const NodePtr& node : items_) {
        if (!node->name.empty()) {
            names.push_back(node->name);
        }
    }
    return names;
}

OvString OvStringIndexedMap::nameGet(std::uint32_t index) const {
    OvCriticalSectionLocker guard(lock_);
    indexCheck(index);
    return items_[index]->name;
}

OvVariant OvStringIndexedMap::valueGet(std::uint32_t index) const {
    OvCriticalSectionLocker guard(lock_);
    indexCheck(index);
    return items_[index]->value;
}

OvVariant OvStringIndexedMap::valueGet(const OvString& name) const {
    OvCriticalSectionLocker guard(lock_);
    return existingNodeGet(name)->value;
}

OvStringIndexedMap::Node* OvStringIndexedMap::nodeFind(const OvString& name) const {
    if (name.empty()) {
        return nullptr;
    }
    // The hash only narrows the search; the name decides.
    const auto [first, last] = nameIndex_.equal_range(name.hashGet());
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second->name == name) {
            return entry->second.get();
        }
    }
    return nullptr;
}

OvStringIndexedMap::Node* OvStringIndexedMap::existingNodeGet(const OvString& name) const {
    Node* node = nodeFind(name);
    if (node == nullptr) {
        itemErrorThrow(u"Item '%s' does not exist in '%s'", u"Item '%s' does not exist", name);
    }
    return node;
}

std::uint32_t OvStringIndexedMap::append(const OvString& name, const OvVariant& value) {
    const auto index = static_cast<std::uint32_t>(items_.size());
    NodePtr node(new Node{name, index, value});
    items_.push_back(node);
    if (!name.empty()) {
        nameIndex_.emplace(node->name.hashGet(), std::move(node));
    }
    return index;
}

void OvStringIndexedMap::indexCheck(std::uint32_t index) const {
    const auto count = static_cast<std::uint32_t>(items_.size());
    if (count == 0) {
        // No index is valid: the empty range [1, 0] refuses every one.
        OvNumericCheck::checkRangeUInteger(1, 0, index, OvString());
    }
    OvNumericCheck::checkRangeUInteger(0, count - 1, index, OvString());
}

void OvStringIndexedMap::deleteAt(std::uint32_t index) {
    // Held until the end, so that the value is destroyed after the map is consistent again.
    const NodePtr node = items_[index];
    items_.erase(items_.begin() + index);
    if (!node->name.empty()) {
        const auto [first, last] = nameIndex_.equal_range(node->name.hashGet());
        for (auto entry = first; entry != last; ++entry) {
            if (entry->second.get() == node.get()) {
                nameIndex_.erase(entry);
                break;
            }
        }
    }
    for (std::uint32_t i = index; i < items_.size(); ++i) {
        items_[i]->index = i;
    }
}

void OvStringIndexedMap::itemErrorThrow(const char16_t* withMapName, const char16_t* withoutMapName,
                                        const OvString& itemName) const {
    if (name_.empty()) {
        OvException::Throw(withoutMapName, itemName);
    }
    OvException::Throw(withMapName, itemName, name_);
}
