#pragma once
// Interface of the metaclass: any registered class listed, examined and created by name.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

class OvVariant;
class OvMetaclassIntf;

using OvMetaclassIntfPtr = OvIntfPtr<OvMetaclassIntf>;

class OvMetaclassIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x364770DE, 0xFD234A83, 0x8DD78971, 0x90410D5C);

    // Every operation but objectNamesGet and hasClass throws "Class '%s' is not registered"
    // for an unknown class name.

    // Registered class names in registration order.
    virtual OvStringArray objectNamesGet() const = 0;
    // The direct ancestor's name, or nothing.
    virtual OvStringArray baseObjectNamesGet(const OvString& className) const = 0;
    virtual bool hasClass(const OvString& className) const = 0;
    virtual bool isKindOf(const OvString& className, const OvString& kind) const = 0;
    virtual bool hasAttribute(const OvString& className, const OvString& attribute) const = 0;
    virtual OvStringArray attributeNamesGet(const OvString& className) const = 0;
    virtual OvVariant attributeGet(const OvString& className, const OvString& attribute) const = 0;
    // Method key texts (name|count); "this" forms leave out the ancestors.
    virtual OvStringArray methodNamesGet(const OvString& className) const = 0;
    virtual OvStringArray classMethodNamesGet(const OvString& className) const = 0;
    virtual OvStringArray thisMethodNamesGet(const OvString& className) const = 0;
    virtual OvStringArray thisClassMethodNamesGet(const OvString& className) const = 0;
    // mangledName is a key text such as propertyGet|1.
    virtual bool hasMethod(const OvString& className, const OvString& mangledName) const = 0;
    virtual bool hasClassMethod(const OvString& className, const OvString& mangledName) const = 0;
    virtual OvStringArray propertyNamesGet(const OvString& className) const = 0;
    virtual OvStringArray thisPropertyNamesGet(const OvString& className) const = 0;
    virtual OvStringArray persistentPropertyNamesGet(const OvString& className) const = 0;
    virtual OvStringArray thisPersistentPropertyNamesGet(const OvString& className) const = 0;
    virtual bool hasProperty(const OvString& className, const OvString& property) const = 0;
    virtual bool propertyCanRead(const OvString& className, const OvString& property) const = 0;
    virtual bool propertyCanWrite(const OvString& className, const OvString& property) const = 0;
    virtual OvStringArray propertyAttributeNamesGet(const OvString& className,
                                                    const OvString& property) const = 0;
    virtual bool propertyHasAttribute(const OvString& className, const OvString& property,
                                      const OvString& attribute) const = 0;
    virtual OvVariant propertyAttributeGet(const OvString& className, const OvString& property,
                                           const OvString& attribute) const = 0;
    virtual OvString propertyLabelGet(const OvString& className,
                                      const OvString& property) const = 0;
    virtual OvString propertyDescriptionGet(const OvString& className,
                                            const OvString& property) const = 0;
    // The class's own class method "new" taking the given arguments.
    virtual OvVariant objectCreate(const OvString& className) const = 0;
    virtual OvVariant objectCreate(const OvString& className, const OvVariant& a1) const = 0;
    virtual OvVariant objectCreate(const OvString& className, const OvVariant& a1,
                                   const OvVariant& a2) const = 0;
    virtual OvVariant objectCreate(const OvString& className, const OvVariant& a1,
                                   const OvVariant& a2, const OvVariant& a3) const = 0;
    virtual OvVariant objectCreate(const OvString& className, const OvVariant& a1,
                                   const OvVariant& a2, const OvVariant& a3,
                                   const OvVariant& a4) const = 0;
    virtual OvVariant objectCreate(const OvString& className, const OvVariant& a1,
                                   const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                                   const OvVariant& a5) const = 0;
};
