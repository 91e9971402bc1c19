#pragma once
// The attributes of one stream block: named scalar values (VERSION, IDX, TYPE, TYPENAME,
// LABEL, or any name a binary image brings) in insertion order, one value per name. A few
// are found by comparing names in order; past that, through an index of the name hashes, as
// an image may give one block hundreds of thousands. A set that never received an attribute
// counts as not created.

#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class OvStreamBlockAttributes {
public:
    OvStreamBlockAttributes() = default;
    // The copy builds its own index when it needs one.
    OvStreamBlockAttributes(const OvStreamBlockAttributes& other);
    OvStreamBlockAttributes& operator=(const OvStreamBlockAttributes& other);

    bool isCreated() const noexcept { return created_; }
    bool isEmpty() const noexcept { return items_.empty(); }
    std::uint32_t countGet() const noexcept { return static_cast<std::uint32_t>(items_.size()); }
    const OvString& nameGet(std::uint32_t index) const { return items_[index].name; }
    const OvVariant& valueGet(std::uint32_t index) const { return items_[index].value; }

    // The value of the name, or null.
    const OvVariant* find(const OvString& name) const noexcept;
    // The value of the name; "Item '%s' does not exist in 'OvStreamBlock'" when absent.
    const OvVariant& existingGet(const OvString& name) const;
    // Replaces the value of the name in its place, or appends it.
    void set(const OvString& name, const OvVariant& value);
    // The later attributes move up one place.
    void remove(const OvString& name);
    // Back to not created.
    void clear() noexcept;

private:
    struct Item {
        OvString name;
        OvVariant value;
    };
    // Positions by name hash; equal hashes only narrow the search.
    using Index = std::unordered_multimap<std::uint64_t, std::uint32_t>;
    static constexpr std::uint32_t indexThreshold = 8;
    static constexpr std::uint32_t npos = 0xFFFFFFFFu;

    std::uint32_t positionOf(const OvString& name) const noexcept;
    // Builds the index when the set has outgrown a search in order, else drops it.
    void indexRebuild();

    std::vector<Item> items_;
    std::unique_ptr<Index> index_;
    bool created_ = false;
};
