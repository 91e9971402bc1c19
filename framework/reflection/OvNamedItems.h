#pragma once
// Named items in insertion order, reached by exact name or by index, each operation under
// the container's own lock. Names are matched unit by unit (the cached hash only narrows
// the search). An item under the empty name is reached by index only. The container's
// name is quoted in its messages.

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvException.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

template <class V> class OvNamedItems {
public:
    static constexpr std::uint32_t npos = 0xFFFFFFFFu;

    explicit OvNamedItems(const OvString& name) : name_(name) {}
    OvNamedItems(const OvNamedItems&) = delete;
    OvNamedItems& operator=(const OvNamedItems&) = delete;

    const OvString& nameGet() const noexcept { return name_; }

    std::uint32_t countGet() const {
        OvCriticalSectionLocker guard(lock_);
        return static_cast<std::uint32_t>(items_.size());
    }
    bool isEmpty() const { return countGet() == 0; }

    // The item's index, or npos.
    std::uint32_t itemFind(const OvString& name) const {
        OvCriticalSectionLocker guard(lock_);
        return indexFind(name);
    }
    bool itemExists(const OvString& name) const { return itemFind(name) != npos; }

    // Appends a new name; an existing one is refused when throwIfExists, else its value is
    // replaced in place. Returns the item's index.
    std::uint32_t itemAddOrValueSet(const OvString& name, const V& value, bool throwIfExists) {
        OvCriticalSectionLocker guard(lock_);
        const std::uint32_t existing = name.empty() ? npos : indexFind(name);
        if (existing != npos) {
            if (throwIfExists) {
                missingOrPresentThrow(u"Item '%s' already exists in '%s'",
                                      u"Item '%s' already exists", name);
            }
            items_[existing]->value = value;
            return existing;
        }
        items_.push_back(std::make_unique<Item>(Item{name, value}));
        const auto index = static_cast<std::uint32_t>(items_.size() - 1);
        if (!name.empty()) {
            index_.emplace(name, index);
        }
        return index;
    }

    // Throws "Item '%s' does not exist in '%s'" for an unknown name.
    const V& valueGet(const OvString& name) const {
        OvCriticalSectionLocker guard(lock_);
        return items_[existingIndexGet(name)]->value;
    }
    V& valueGet(const OvString& name) {
        OvCriticalSectionLocker guard(lock_);
        return items_[existingIndexGet(name)]->value;
    }
    // Throws the range error for an index outside 0 to count - 1.
    const V& valueGet(std::uint32_t index) const {
        OvCriticalSectionLocker guard(lock_);
        indexCheck(index);
        return items_[index]->value;
    }
    const OvString& nameGet(std::uint32_t index) const {
        OvCriticalSectionLocker guard(lock_);
        indexCheck(index);
        return items_[index]->name;
    }

    // An absent name is ignored.
    void itemDelete(const OvString& name) {
        OvCriticalSectionLocker guard(lock_);
        const std::uint32_t index = indexFind(name);
        if (index == npos) {
            return;
        }
        items_.erase(items_.begin() + index);
        reindex();
    }

    // Names in index order, empty names left out.
    OvStringArray namesGet() const {
        OvCriticalSectionLocker guard(lock_);
        OvStringArray names;
        names.reserve(items_.size());
        for (const auto& item : items_) {
            if (!item->name.empty()) {
                names.push_back(item->name);
            }
        }
        return names;
    }

    void clear() {
        OvCriticalSectionLocker guard(lock_);
        index_.clear();
        items_.clear();
    }

    // Replaces every item by a copy of the other's items.
    void assignFrom(const OvNamedItems& other) {
        if (this == &other) {
            return;
        }
        OvCriticalSectionLocker otherGuard(other.lock_);
        OvCriticalSectionLocker guard(lock_);
        std::vector<std::unique_ptr<Item>> copies;
        copies.reserve(other.items_.size());
        for (const auto& item : other.items_) {
            copies.push_back(std::make_unique<Item>(*item));
        }
        items_.swap(copies);
        reindex();
    }

private:
    struct Item {
        OvString name;
        V value;
    };

    std::uint32_t indexFind(const OvString& name) const {
        const auto found = index_.find(name);
        return found == index_.end() ? npos : found->second;
    }

    std::uint32_t existingIndexGet(const OvString& name) const {
        const std::uint32_t index = name.empty() ? npos : indexFind(name);
        if (index == npos) {
            missingOrPresentThrow(u"Item '%s' does not exist in '%s'", u"Item '%s' does not exist",
                                  name);
        }
        return index;
    }

    [[noreturn]] void missingOrPresentThrow(const char16_t* namedPattern,
                                            const char16_t* plainPattern,
                                            const OvString& itemName) const {
        if (name_.empty()) {
            OvException::Throw(plainPattern, itemName);
        }
        OvException::Throw(namedPattern, itemName, name_);
    }

    void indexCheck(std::uint32_t index) const {
        if (index >= items_.size()) {
            const OvString pattern = OvCoreHooks::translate(u"Value %u is out of [%u, %u] range");
            const std::uint32_t last =
                items_.empty() ? 0u : static_cast<std::uint32_t>(items_.size() - 1);
            OvException::Throw(pattern.c_str(), index, 0u, last);
        }
    }

    void reindex() {
        index_.clear();
        for (std::uint32_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]->name.empty()) {
                index_.emplace(items_[i]->name, i);
            }
        }
    }

    OvString name_;
    std::vector<std::unique_ptr<Item>> items_;
    std::unordered_map<OvString, std::uint32_t> index_;
    mutable OvCriticalSection lock_;
};
