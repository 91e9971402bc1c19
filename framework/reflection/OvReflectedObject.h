#pragma once
// The bodies of the reflected-object operations, shared by every reflected class.
// Every answer comes from the object's own class descriptor (classInfoGet).

#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedClassIntf.h"

class OvVariant;

class OvReflectedObject {
public:
    // Non-owning pointer to the process-wide metaclass.
    static OvMetaclassIntfPtr metaclassGet();
    static bool isKindOf(const OvReflectedClassIntf& self, const OvReflectedClassIntfPtr& object);
    // Checks the source's kind and reads every persistent value before writing any.
    static void copyFrom(OvReflectedClassIntf& self, const OvBaseIntfPtr& source);

    // Class attributes of the object's class.
    static void attributesSet(const OvReflectedClassIntf& self,
                              const OvAttributesIntfPtr& attributes);
    static void attributeAdd(const OvReflectedClassIntf& self, const OvString& name,
                             const OvVariant& value);
    static bool hasAttribute(const OvReflectedClassIntf& self, const OvString& name);
    static OvStringArray attributeNamesGet(const OvReflectedClassIntf& self);
    static OvVariant attributeGet(const OvReflectedClassIntf& self, const OvString& name);

    static bool propertyCanRead(const OvReflectedClassIntf& self, const OvString& name);
    static bool propertyCanWrite(const OvReflectedClassIntf& self, const OvString& name);
    static OvVariant propertyGet(const OvReflectedClassIntf& self, const OvString& name);
    static void propertySet(OvReflectedClassIntf& self, const OvString& name,
                            const OvVariant& value);
    static OvStringArray propertyAttributeNamesGet(const OvReflectedClassIntf& self,
                                                   const OvString& name);
    static bool propertyHasAttribute(const OvReflectedClassIntf& self, const OvString& name,
                                     const OvString& attribute);
    static OvVariant propertyAttributeGet(const OvReflectedClassIntf& self, const OvString& name,
                                          const OvString& attribute);
    static OvString propertyLabelGet(const OvReflectedClassIntf& self, const OvString& name);
    static OvString propertyDescriptionGet(const OvReflectedClassIntf& self, const OvString& name);
};
