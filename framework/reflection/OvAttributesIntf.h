#pragma once
// Interface of an attribute set: named variants in insertion order.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

class OvAttributesIntf;

using OvAttributesIntfPtr = OvIntfPtr<OvAttributesIntf>;

class OvAttributesIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x1072B084, 0xAD7E4AD7, 0x8A468399, 0xFF6FDFBB);

    // An independent set with the same owner name and items.
    virtual OvAttributesIntfPtr clone() const = 0;
    // The name of the class, method, property or enumeration that owns the set.
    virtual const OvString& ownerNameGet() const = 0;
    virtual void clear() = 0;
    // Names in insertion order; an item under the empty name is not listed.
    virtual OvStringArray attributeNamesGet() const = 0;
    // A copy of the stored value; throws for a missing name.
    virtual OvVariant attributeGet(const OvString& name) const = 0;
    // A copy of the stored value, or of defaultValue when the name is missing.
    virtual OvVariant attributeGet(const OvString& name, const OvVariant& defaultValue) const = 0;
    // Replaces in place, or appends when addIfMissing; returns a non-owning pointer to this set.
    virtual OvAttributesIntfPtr attributeSet(const OvString& name, const OvVariant& value,
                                             bool addIfMissing) = 0;
    virtual bool hasAttribute(const OvString& name) const = 0;
    // Appends; refuses a name already present. Returns a non-owning pointer to this set.
    virtual OvAttributesIntfPtr attributeAdd(const OvString& name, const OvVariant& value) = 0;
    virtual bool isEmpty() const = 0;
};
