#pragma once
// The attribute set: named variants in insertion order, reached through OvAttributesIntf.

#include "framework/core/OvBaseImpl.h"
#include "framework/core/OvString.h"
#include "framework/core/OvStringIndexedMap.h"
#include "framework/reflection/OvAttributesIntf.h"
#include "framework/reflection/OvVariant.h"

class OvAttributes : public OvBaseImplRc1<OvAttributes, OvAttributesIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvAttributes";

    // The only way to make a set: an owning pointer holding its one reference.
    static OvAttributesIntfPtr create(const OvString& ownerName);

    // "OvAttributes of <owner>", or "OvAttributes" for an empty owner name.
    OvString classNameGet() const override;

    OvAttributesIntfPtr clone() const override;
    const OvString& ownerNameGet() const override;
    void clear() override;
    OvStringArray attributeNamesGet() const override;
    OvVariant attributeGet(const OvString& name) const override;
    OvVariant attributeGet(const OvString& name, const OvVariant& defaultValue) const override;
    OvAttributesIntfPtr attributeSet(const OvString& name, const OvVariant& value,
                                     bool addIfMissing) override;
    bool hasAttribute(const OvString& name) const override;
    OvAttributesIntfPtr attributeAdd(const OvString& name, const OvVariant& value) override;
    bool isEmpty() const override;

private:
    explicit OvAttributes(const OvString& ownerName);
    template <class T, class... Args> friend T* ovNew(Args&&... args);

    OvAttributesIntfPtr selfGet();

    OvStringIndexedMap items_;
};
