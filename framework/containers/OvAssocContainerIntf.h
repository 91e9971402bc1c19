#pragma once
// A keyed collection of variants in insertion order, reached by key and by position.
// Keys are numbers, texts or reflected objects that offer "compare|1"; values are any variant.
// Positions arrive as variants and are read as unsigned 32-bit numbers.

#include "framework/core/OvBaseIntf.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvAssocContainerIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x84A3CB81, 0x27A940EF, 0x8B29486E, 0xFA9BE1A7);

    virtual bool isEmpty() const = 0;
    // Removes every item; positions start again at 0.
    virtual void clear() = 0;
    // A VAR_VARIANT_COLLECTION of the keys / values in item order, empty when there is none.
    virtual OvVariant allKeysGet() const = 0;
    virtual OvVariant allValuesGet() const = 0;
    // Renames an item's key; its position and value stay.
    virtual void keyChange(const OvVariant& oldKey, const OvVariant& newKey) = 0;
    // The stored value, valid until its item changes or goes.
    virtual const OvVariant& valueGet(const OvVariant& key) const = 0;
    // The stored value, or defaultValue itself when no item has the key.
    virtual const OvVariant& valueGetDef(const OvVariant& key,
                                         const OvVariant& defaultValue) const = 0;
    // The item's position as VAR_UINT64, or the empty variant when no item has the key.
    virtual OvVariant indexGet(const OvVariant& key) const = 0;
    // Replaces the value of the item that has the key.
    virtual void valueSet(const OvVariant& key, const OvVariant& value) = 0;
    // Appends a new item; its key must not exist yet.
    virtual void newValueSet(const OvVariant& key, const OvVariant& value) = 0;
    virtual bool keyExists(const OvVariant& key) const = 0;
    virtual void valueDelete(const OvVariant& key) = 0;
    // The same as clear.
    virtual void itemsClear() = 0;
    virtual std::uint32_t countGet() const = 0;
    // [key, value] of the item at the position.
    virtual OvVariant itemGet(const OvVariant& index) const = 0;
    virtual void itemSet(const OvVariant& index, const OvVariant& value) = 0;
    virtual void itemDelete(const OvVariant& index) = 0;
    // Appends item 0 of an indexed value of two items as key, item 1 as value.
    virtual void itemAppend(const OvVariant& pair) = 0;
};
