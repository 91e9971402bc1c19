#pragma once
// The attributes of one stream block: a handful of named scalar values (VERSION, IDX, TYPE,
// TYPENAME, LABEL) in insertion order, held inline and found by comparing names. A set that
// never received an attribute counts as not created.

#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <vector>

class OvStreamBlockAttributes {
public:
    bool isCreated() const noexcept { return created_; }
    bool isEmpty() const noexcept { return items_.empty(); }
    std::uint32_t countGet() const noexcept { return static_cast<std::uint32_t>(items_.size()); }
    const OvString& nameGet(std::uint32_t index) const { return items_[index].name; }
    const OvVariant& valueGet(std::uint32_t index) const { return items_[index].value; }

    // The value of the name, or null.
    const OvVariant* find(const OvString& name) const noexcept;
    // The value of the name; "Item '%s' does not exist in 'OvStreamBlock'" when absent.
    const OvVariant& existingGet(const OvString& name) const;
    // Replaces the value of the name, or appends it.
    void set(const OvString& name, const OvVariant& value);
    void remove(const OvString& name) noexcept;
    // Back to not created.
    void clear() noexcept;

private:
    struct Item {
        OvString name;
        OvVariant value;
    };

    std::vector<Item> items_;
    bool created_ = false;
};
