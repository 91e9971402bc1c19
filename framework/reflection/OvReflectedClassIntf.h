#pragma once
// The reflected-object interface: class, kind tests, copying, class and property
// attributes, properties by name, method tests and calls by name.
// Every reflected class gets it from OvReflectedImpl (framework/reflection/OvReflectedImpl.h).

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

class OvVariant;
class OvClassDescriptor;
class OvMethodKey;
class OvAttributesIntf;
class OvMetaclassIntf;
class OvReflectedClassIntf;

using OvReflectedClassIntfPtr = OvIntfPtr<OvReflectedClassIntf>;
using OvAttributesIntfPtr = OvIntfPtr<OvAttributesIntf>;
using OvMetaclassIntfPtr = OvIntfPtr<OvMetaclassIntf>;

class OvReflectedClassIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x97C0CB8C, 0x421B4EF5, 0xA85E85C3, 0x107B1948);

    // The descriptor of the object's own class.
    virtual const OvClassDescriptor& classInfoGet() const = 0;
    // Non-owning pointer to the process-wide metaclass.
    virtual OvMetaclassIntfPtr metaclassGet() const = 0;

    // True when the other object's class is this class or one of its ancestors; false for null.
    virtual bool isKindOf(const OvReflectedClassIntfPtr& object) const = 0;
    // True when this class or one of its ancestors bears the name (case-sensitive).
    virtual bool isKindOf(const OvString& className) const = 0;
    virtual bool isKindOf(const OvClassDescriptor& classDescriptor) const = 0;

    // Copies the persistent properties of a source of this class or a descendant; all or nothing.
    virtual void copyFrom(const OvBaseIntfPtr& source) = 0;
    // Non-owning pointer to this object.
    virtual OvBaseIntfPtr asWeakReference() const = 0;
    // True when the class offers countGet|0 and itemGet|1 or itemSet|2.
    virtual bool isIndexed() const = 0;
    virtual bool isScripted() const = 0;

    // Class attributes, shared by every object of the class; a null set is refused.
    virtual void attributesSet(const OvAttributesIntfPtr& attributes) = 0;
    virtual void attributeAdd(const OvString& name, const OvVariant& value) = 0;
    virtual bool hasAttribute(const OvString& name) const = 0;
    virtual OvStringArray attributeNamesGet() const = 0;
    virtual OvVariant attributeGet(const OvString& name) const = 0;

    // Property names, ancestors' first, each class in declaration order.
    virtual OvStringArray propertyNamesGet() const = 0;
    virtual OvStringArray persistentPropertyNamesGet() const = 0;
    virtual bool hasProperty(const OvString& name) const = 0;
    virtual bool propertyCanRead(const OvString& name) const = 0;
    virtual bool propertyCanWrite(const OvString& name) const = 0;
    virtual OvVariant propertyGet(const OvString& name) const = 0;
    virtual void propertySet(const OvString& name, const OvVariant& value) = 0;
    virtual OvStringArray propertyAttributeNamesGet(const OvString& name) const = 0;
    virtual bool propertyHasAttribute(const OvString& name, const OvString& attribute) const = 0;
    virtual OvVariant propertyAttributeGet(const OvString& name,
                                           const OvString& attribute) const = 0;
    // Translated label, or the property name when there is none.
    virtual OvString propertyLabelGet(const OvString& name) const = 0;
    // A line feed and the translated description, or the property name when there is none.
    virtual OvString propertyDescriptionGet(const OvString& name) const = 0;

    // Instance / class method present in the class or an ancestor.
    virtual bool hasMethod(const OvMethodKey& key) const = 0;
    virtual bool hasClassMethod(const OvMethodKey& key) const = 0;

    // Calls an instance method; parameters: empty, one bare value or a variant collection.
    virtual OvVariant callMethod(const OvString& name, const OvVariant& parameters) = 0;
    virtual OvVariant call(const OvString& name) = 0;
    virtual OvVariant call(const OvString& name, const OvVariant& a1) = 0;
    virtual OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2) = 0;
    virtual OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                           const OvVariant& a3) = 0;
    virtual OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                           const OvVariant& a3, const OvVariant& a4) = 0;
    virtual OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                           const OvVariant& a3, const OvVariant& a4, const OvVariant& a5) = 0;
    virtual OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                           const OvVariant& a3, const OvVariant& a4, const OvVariant& a5,
                           const OvVariant& a6) = 0;

    // Calls a class method of the object's own class (ancestors' class methods are not found).
    virtual OvVariant callClassMethod(const OvString& name, const OvVariant& parameters) const = 0;
    virtual OvVariant classCall(const OvString& name) const = 0;
    virtual OvVariant classCall(const OvString& name, const OvVariant& a1) const = 0;
    virtual OvVariant classCall(const OvString& name, const OvVariant& a1,
                                const OvVariant& a2) const = 0;
    virtual OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                                const OvVariant& a3) const = 0;
    virtual OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                                const OvVariant& a3, const OvVariant& a4) const = 0;
    virtual OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                                const OvVariant& a3, const OvVariant& a4,
                                const OvVariant& a5) const = 0;
    virtual OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                                const OvVariant& a3, const OvVariant& a4, const OvVariant& a5,
                                const OvVariant& a6) const = 0;
};
