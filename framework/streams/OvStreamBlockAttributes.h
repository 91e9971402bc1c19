#pragma once
// The attributes of one stream block: named scalar values (VERSION, IDX, TYPE, TYPENAME,
// LABEL, or any name a binary image brings) in insertion order, one value per name. The
// first two live in the set itself, as nearly every block has one or two, so that loading a
// settings file allocates nothing for them. A few are found by comparing names in order;
// past that, through an index of the name hashes, as an image may give one block hundreds of
// thousands. A set that never received an attribute counts as not created.

#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <array>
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
    bool isEmpty() const noexcept { return count_ == 0; }
    std::uint32_t countGet() const noexcept { return count_; }
    const OvString& nameGet(std::uint32_t index) const { return at(index).name; }
    const OvVariant& valueGet(std::uint32_t index) const { return at(index).value; }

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
    static constexpr std::uint32_t inlineCount = 2;
    static constexpr std::uint32_t indexThreshold = 8;
    static constexpr std::uint32_t npos = 0xFFFFFFFFu;

    const Item& at(std::uint32_t position) const noexcept {
        return position < inlineCount ? inline_[position] : overflow_[position - inlineCount];
    }
    Item& at(std::uint32_t position) noexcept {
        return position < inlineCount ? inline_[position] : overflow_[position - inlineCount];
    }
    std::uint32_t positionOf(const OvString& name) const noexcept;
    void append(const OvString& name, const OvVariant& value);
    // Drops the items from the count on.
    void truncate(std::uint32_t count) noexcept;
    // Builds the index when the set has outgrown a search in order, else drops it.
    void indexRebuild();

    std::array<Item, inlineCount> inline_;
    std::vector<Item> overflow_;
    std::uint32_t count_ = 0;
    std::unique_ptr<Index> index_;
    bool created_ = false;
};
