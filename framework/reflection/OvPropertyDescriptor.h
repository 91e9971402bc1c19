#pragma once
// Describes one reflected property: name, attributes ("default", "label", "help",
// "restriction", "persistent") and its reader and writer. Appends itself to its owner.

#include "framework/core/OvString.h"
#include "framework/reflection/OvAttributesIntf.h"
#include "framework/reflection/OvPropertyAccessor.h"

class OvBaseIntf;
class OvClassDescriptor;
class OvVariant;

class OvPropertyDescriptor {
public:
    // A present default must comply with a present restriction; "persistent" is kept only
    // when the property has both a reader and a writer.
    OvPropertyDescriptor(OvClassDescriptor& owner, const OvString& name, const OvString& label,
                         const OvString& description, const OvVariant& defaultValue,
                         OvPropertyAccessor reader, OvPropertyAccessor writer,
                         const OvVariant& restriction, bool persistent);
    ~OvPropertyDescriptor();
    OvPropertyDescriptor(const OvPropertyDescriptor&) = delete;
    OvPropertyDescriptor& operator=(const OvPropertyDescriptor&) = delete;

    const OvClassDescriptor& ownerGet() const noexcept { return *owner_; }
    const OvString& nameGet() const noexcept { return name_; }
    OvAttributesIntfPtr attributesGet() const;
    bool canRead() const noexcept { return reader_.isPresent(); }
    bool canWrite() const noexcept { return writer_.isPresent(); }
    std::int32_t readerSignatureGet() const noexcept { return reader_.signature; }
    std::int32_t writerSignatureGet() const noexcept { return writer_.signature; }

    // Empty for a write-only property; throws "Cannot get property without an object".
    OvVariant valueGet(const OvBaseIntf* object) const;
    // Nothing for a read-only property; the restriction is not consulted.
    void valueSet(OvBaseIntf* object, const OvVariant& value) const;
    // True without a restriction; else throws or returns false when the value fails it.
    bool restrictionCheck(const OvVariant& value, bool doThrow) const;

    bool isPersistent() const;
    bool hasDefault() const;
    OvVariant defaultGet() const;
    // Writes the default; throws "Property '%s.%s' does not have default value" without one.
    void defaultReset(OvBaseIntf* object) const;
    bool hasRestriction() const;
    OvVariant restrictionGet() const;

    // Translated label, or the name when there is none.
    OvString labelGet() const;
    // A line feed and the translated description, or the name when there is none.
    OvString descriptionGet() const;

private:
    bool attributePresent(const OvString& attribute) const;
    OvString translatedAttributeGet(const OvString& attribute, const char16_t* prefix) const;

    const OvClassDescriptor* owner_;
    OvString name_;
    OvAttributesIntfPtr attributes_;
    OvPropertyAccessor reader_;
    OvPropertyAccessor writer_;
};
