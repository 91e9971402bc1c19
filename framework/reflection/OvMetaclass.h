#pragma once
// The process-wide metaclass: lists, examines and creates registered classes by name.
// One static, uncounted instance.

#include "framework/core/OvString.h"
#include "framework/reflection/OvMetaclassIntf.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

class OvMetaclass : public OvReflectedStatic<OvMetaclass, OvMetaclassIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvMetaclass";

    static const OvClassDescriptor& classInfoGetStatic();
    // Non-owning pointer to the one instance, built on first use.
    static OvMetaclassIntfPtr instanceGet();
    // The reflected class method "get": the instance as a non-owning base pointer.
    static OvBaseIntfPtr get();

    // Both interfaces name these; the metaclass forms take a class name first.
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::isKindOf;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::hasAttribute;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::attributeNamesGet;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::attributeGet;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::hasMethod;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::hasClassMethod;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::propertyNamesGet;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::persistentPropertyNamesGet;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::hasProperty;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::propertyCanRead;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::propertyCanWrite;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::propertyAttributeNamesGet;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::propertyHasAttribute;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::propertyAttributeGet;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::propertyLabelGet;
    using OvReflectedStatic<OvMetaclass, OvMetaclassIntf>::propertyDescriptionGet;

    OvStringArray objectNamesGet() const override;
    OvStringArray baseObjectNamesGet(const OvString& className) const override;
    bool hasClass(const OvString& className) const override;
    bool isKindOf(const OvString& className, const OvString& kind) const override;
    bool hasAttribute(const OvString& className, const OvString& attribute) const override;
    OvStringArray attributeNamesGet(const OvString& className) const override;
    OvVariant attributeGet(const OvString& className, const OvString& attribute) const override;
    OvStringArray methodNamesGet(const OvString& className) const override;
    OvStringArray classMethodNamesGet(const OvString& className) const override;
    OvStringArray thisMethodNamesGet(const OvString& className) const override;
    OvStringArray thisClassMethodNamesGet(const OvString& className) const override;
    bool hasMethod(const OvString& className, const OvString& mangledName) const override;
    bool hasClassMethod(const OvString& className, const OvString& mangledName) const override;
    OvStringArray propertyNamesGet(const OvString& className) const override;
    OvStringArray thisPropertyNamesGet(const OvString& className) const override;
    OvStringArray persistentPropertyNamesGet(const OvString& className) const override;
    OvStringArray thisPersistentPropertyNamesGet(const OvString& className) const override;
    bool hasProperty(const OvString& className, const OvString& property) const override;
    bool propertyCanRead(const OvString& className, const OvString& property) const override;
    bool propertyCanWrite(const OvString& className, const OvString& property) const override;
    OvStringArray propertyAttributeNamesGet(const OvString& className,
                                            const OvString& property) const override;
    bool propertyHasAttribute(const OvString& className, const OvString& property,
                              const OvString& attribute) const override;
    OvVariant propertyAttributeGet(const OvString& className, const OvString& property,
                                   const OvString& attribute) const override;
    OvString propertyLabelGet(const OvString& className, const OvString& property) const override;
    OvString propertyDescriptionGet(const OvString& className,
                                    const OvString& property) const override;
    OvVariant objectCreate(const OvString& className) const override;
    OvVariant objectCreate(const OvString& className, const OvVariant& a1) const override;
    OvVariant objectCreate(const OvString& className, const OvVariant& a1,
                           const OvVariant& a2) const override;
    OvVariant objectCreate(const OvString& className, const OvVariant& a1, const OvVariant& a2,
                           const OvVariant& a3) const override;
    OvVariant objectCreate(const OvString& className, const OvVariant& a1, const OvVariant& a2,
                           const OvVariant& a3, const OvVariant& a4) const override;
    OvVariant objectCreate(const OvString& className, const OvVariant& a1, const OvVariant& a2,
                           const OvVariant& a3, const OvVariant& a4,
                           const OvVariant& a5) const override;

private:
    OvMetaclass() = default;
    static OvMetaclass& instance();
};
