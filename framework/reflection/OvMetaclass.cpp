#include "framework/reflection/OvMetaclass.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvPropertyDescriptor.h"

namespace {

using M = OvMetaclassIntf;
using Str = const OvString&;
using Var = const OvVariant&;

const OvClassDescriptor& classFind(const OvString& className) {
    return *OvClassRegistry::find(className, true);
}

const OvPropertyDescriptor& propertyFind(const OvString& className, const OvString& property) {
    return *classFind(className).propertyDescriptorGet(property, true);
}

OvStringArray keyTexts(const OvClassDescriptor::MethodKeys& keys) {
    OvStringArray texts;
    texts.reserve(keys.size());
    for (const OvMethodKey& key : keys) {
        texts.push_back(key.asString());
    }
    return texts;
}

template <class F>
void operationAdd(OvClassRegistration& r, const char16_t* name, std::int32_t signature,
                  F function) {
    r.interfaceMethod(name, signature, M::intfId, function);
}

void queriesDeclare(OvClassRegistration& r) {
    operationAdd(r, u"objectNamesGet", 119, &M::objectNamesGet);
    operationAdd(r, u"baseObjectNamesGet", 140, &M::baseObjectNamesGet);
    operationAdd(r, u"hasClass", 25, &M::hasClass);
    operationAdd(r, u"isKindOf", 202, &M::isKindOf);
    operationAdd(r, u"hasAttribute", 202, &M::hasAttribute);
    operationAdd(r, u"attributeNamesGet", 140, &M::attributeNamesGet);
    operationAdd(r, u"attributeGet", 203, &M::attributeGet);
    operationAdd(r, u"methodNamesGet", 140, &M::methodNamesGet);
    operationAdd(r, u"classMethodNamesGet", 140, &M::classMethodNamesGet);
    operationAdd(r, u"thisMethodNamesGet", 140, &M::thisMethodNamesGet);
    operationAdd(r, u"thisClassMethodNamesGet", 140, &M::thisClassMethodNamesGet);
    operationAdd(r, u"hasMethod", 202, &M::hasMethod);
    operationAdd(r, u"hasClassMethod", 202, &M::hasClassMethod);
    operationAdd(r, u"propertyNamesGet", 140, &M::propertyNamesGet);
    operationAdd(r, u"thisPropertyNamesGet", 140, &M::thisPropertyNamesGet);
    operationAdd(r, u"persistentPropertyNamesGet", 140, &M::persistentPropertyNamesGet);
    operationAdd(r, u"thisPersistentPropertyNamesGet", 140, &M::thisPersistentPropertyNamesGet);
    operationAdd(r, u"hasProperty", 202, &M::hasProperty);
    operationAdd(r, u"propertyCanRead", 202, &M::propertyCanRead);
    operationAdd(r, u"propertyCanWrite", 202, &M::propertyCanWrite);
    operationAdd(r, u"propertyAttributeNamesGet", 216, &M::propertyAttributeNamesGet);
    operationAdd(r, u"propertyHasAttribute", 217, &M::propertyHasAttribute);
    operationAdd(r, u"propertyAttributeGet", 218, &M::propertyAttributeGet);
    operationAdd(r, u"propertyLabelGet", 219, &M::propertyLabelGet);
    operationAdd(r, u"propertyDescriptionGet", 219, &M::propertyDescriptionGet);
}

void creatorsDeclare(OvClassRegistration& r) {
    operationAdd(r, u"objectCreate", 120,
                 static_cast<OvVariant (M::*)(Str) const>(&M::objectCreate));
    operationAdd(r, u"objectCreate", 141,
                 static_cast<OvVariant (M::*)(Str, Var) const>(&M::objectCreate));
    operationAdd(r, u"objectCreate", 142,
                 static_cast<OvVariant (M::*)(Str, Var, Var) const>(&M::objectCreate));
    operationAdd(r, u"objectCreate", 143,
                 static_cast<OvVariant (M::*)(Str, Var, Var, Var) const>(&M::objectCreate));
    operationAdd(r, u"objectCreate", 144,
                 static_cast<OvVariant (M::*)(Str, Var, Var, Var, Var) const>(&M::objectCreate));
    operationAdd(
        r, u"objectCreate", 145,
        static_cast<OvVariant (M::*)(Str, Var, Var, Var, Var, Var) const>(&M::objectCreate));
}

} // namespace

const OvClassDescriptor& OvMetaclass::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"OvMetaclass", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod(u"get", 32002, &OvMetaclass::get);
            queriesDeclare(r);
            creatorsDeclare(r);
        });
    return registration.classGet();
}

OvMetaclass& OvMetaclass::instance() {
    static OvMetaclass metaclass;
    return metaclass;
}

OvMetaclassIntfPtr OvMetaclass::instanceGet() {
    return OvMetaclassIntfPtr(static_cast<OvMetaclassIntf*>(&instance()), false, false);
}

OvBaseIntfPtr OvMetaclass::get() {
    return OvBaseIntfPtr(static_cast<OvBaseIntf*>(&instance()), false, false);
}

OvStringArray OvMetaclass::objectNamesGet() const {
    return OvClassRegistry::classNamesGet();
}

OvStringArray OvMetaclass::baseObjectNamesGet(const OvString& className) const {
    const OvClassDescriptor* ancestor = classFind(className).ancestorGet();
    return ancestor == nullptr ? OvStringArray() : OvStringArray{ancestor->nameGet()};
}

bool OvMetaclass::hasClass(const OvString& className) const {
    return OvClassRegistry::find(className, false) != nullptr;
}

bool OvMetaclass::isKindOf(const OvString& className, const OvString& kind) const {
    return classFind(className).isKindOf(kind);
}

bool OvMetaclass::hasAttribute(const OvString& className, const OvString& attribute) const {
    return classFind(className).attributesGet()->hasAttribute(attribute);
}

OvStringArray OvMetaclass::attributeNamesGet(const OvString& className) const {
    return classFind(className).attributesGet()->attributeNamesGet();
}

OvVariant OvMetaclass::attributeGet(const OvString& className, const OvString& attribute) const {
    return classFind(className).attributesGet()->attributeGet(attribute);
}

OvStringArray OvMetaclass::methodNamesGet(const OvString& className) const {
    return keyTexts(classFind(className).methodKeysGet(true));
}

OvStringArray OvMetaclass::classMethodNamesGet(const OvString& className) const {
    return keyTexts(classFind(className).classMethodKeysGet(true));
}

OvStringArray OvMetaclass::thisMethodNamesGet(const OvString& className) const {
    return keyTexts(classFind(className).methodKeysGet(false));
}

OvStringArray OvMetaclass::thisClassMethodNamesGet(const OvString& className) const {
    return keyTexts(classFind(className).classMethodKeysGet(false));
}

bool OvMetaclass::hasMethod(const OvString& className, const OvString& mangledName) const {
    const OvClassDescriptor& cls = classFind(className);
    return cls.hasMethod(OvMethodKey(mangledName), true);
}

bool OvMetaclass::hasClassMethod(const OvString& className, const OvString& mangledName) const {
    const OvClassDescriptor& cls = classFind(className);
    return cls.hasClassMethod(OvMethodKey(mangledName), true);
}

OvStringArray OvMetaclass::propertyNamesGet(const OvString& className) const {
    return classFind(className).propertyNamesGet(false, true);
}

OvStringArray OvMetaclass::thisPropertyNamesGet(const OvString& className) const {
    return classFind(className).propertyNamesGet(false, false);
}

OvStringArray OvMetaclass::persistentPropertyNamesGet(const OvString& className) const {
    return classFind(className).propertyNamesGet(true, true);
}

OvStringArray OvMetaclass::thisPersistentPropertyNamesGet(const OvString& className) const {
    return classFind(className).propertyNamesGet(true, false);
}

bool OvMetaclass::hasProperty(const OvString& className, const OvString& property) const {
    return classFind(className).hasProperty(property, true);
}

bool OvMetaclass::propertyCanRead(const OvString& className, const OvString& property) const {
    return propertyFind(className, property).canRead();
}

bool OvMetaclass::propertyCanWrite(const OvString& className, const OvString& property) const {
    return propertyFind(className, property).canWrite();
}

OvStringArray OvMetaclass::propertyAttributeNamesGet(const OvString& className,
                                                     const OvString& property) const {
    return propertyFind(className, property).attributesGet()->attributeNamesGet();
}

bool OvMetaclass::propertyHasAttribute(const OvString& className, const OvString& property,
                                       const OvString& attribute) const {
    return propertyFind(className, property).attributesGet()->hasAttribute(attribute);
}

OvVariant OvMetaclass::propertyAttributeGet(const OvString& className, const OvString& property,
                                            const OvString& attribute) const {
    return propertyFind(className, property).attributesGet()->attributeGet(attribute);
}

OvString OvMetaclass::propertyLabelGet(const OvString& className, const OvString& property) const {
    return propertyFind(className, property).labelGet();
}

OvString OvMetaclass::propertyDescriptionGet(const OvString& className,
                                             const OvString& property) const {
    return propertyFind(className, property).descriptionGet();
}

OvVariant OvMetaclass::objectCreate(const OvString& className) const {
    return classFind(className).classCall(u"new");
}

OvVariant OvMetaclass::objectCreate(const OvString& className, const OvVariant& a1) const {
    return classFind(className).classCall(u"new", a1);
}

OvVariant OvMetaclass::objectCreate(const OvString& className, const OvVariant& a1,
                                    const OvVariant& a2) const {
    return classFind(className).classCall(u"new", a1, a2);
}

OvVariant OvMetaclass::objectCreate(const OvString& className, const OvVariant& a1,
                                    const OvVariant& a2, const OvVariant& a3) const {
    return classFind(className).classCall(u"new", a1, a2, a3);
}

OvVariant OvMetaclass::objectCreate(const OvString& className, const OvVariant& a1,
                                    const OvVariant& a2, const OvVariant& a3,
                                    const OvVariant& a4) const {
    return classFind(className).classCall(u"new", a1, a2, a3, a4);
}

OvVariant OvMetaclass::objectCreate(const OvString& className, const OvVariant& a1,
                                    const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                                    const OvVariant& a5) const {
    return classFind(className).classCall(u"new", a1, a2, a3, a4, a5);
}
