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

template <std::int32_t Id, class F>
void operationAdd(OvClassRegistration& r, const char16_t* name, F function) {
    r.interfaceMethod<Id>(name, M::intfId, function);
}

void queriesDeclare(OvClassRegistration& r) {
    operationAdd<119>(r, u"objectNamesGet", &M::objectNamesGet);
    operationAdd<140>(r, u"baseObjectNamesGet", &M::baseObjectNamesGet);
    operationAdd<25>(r, u"hasClass", &M::hasClass);
    operationAdd<202>(r, u"isKindOf", &M::isKindOf);
    operationAdd<202>(r, u"hasAttribute", &M::hasAttribute);
    operationAdd<140>(r, u"attributeNamesGet", &M::attributeNamesGet);
    operationAdd<203>(r, u"attributeGet", &M::attributeGet);
    operationAdd<140>(r, u"methodNamesGet", &M::methodNamesGet);
    operationAdd<140>(r, u"classMethodNamesGet", &M::classMethodNamesGet);
    operationAdd<140>(r, u"thisMethodNamesGet", &M::thisMethodNamesGet);
    operationAdd<140>(r, u"thisClassMethodNamesGet", &M::thisClassMethodNamesGet);
    operationAdd<202>(r, u"hasMethod", &M::hasMethod);
    operationAdd<202>(r, u"hasClassMethod", &M::hasClassMethod);
    operationAdd<140>(r, u"propertyNamesGet", &M::propertyNamesGet);
    operationAdd<140>(r, u"thisPropertyNamesGet", &M::thisPropertyNamesGet);
    operationAdd<140>(r, u"persistentPropertyNamesGet", &M::persistentPropertyNamesGet);
    operationAdd<140>(r, u"thisPersistentPropertyNamesGet", &M::thisPersistentPropertyNamesGet);
    operationAdd<202>(r, u"hasProperty", &M::hasProperty);
    operationAdd<202>(r, u"propertyCanRead", &M::propertyCanRead);
    operationAdd<202>(r, u"propertyCanWrite", &M::propertyCanWrite);
    operationAdd<216>(r, u"propertyAttributeNamesGet", &M::propertyAttributeNamesGet);
    operationAdd<217>(r, u"propertyHasAttribute", &M::propertyHasAttribute);
    operationAdd<218>(r, u"propertyAttributeGet", &M::propertyAttributeGet);
    operationAdd<219>(r, u"propertyLabelGet", &M::propertyLabelGet);
    operationAdd<219>(r, u"propertyDescriptionGet", &M::propertyDescriptionGet);
}

void creatorsDeclare(OvClassRegistration& r) {
    operationAdd<120>(r, u"objectCreate",
                      static_cast<OvVariant (M::*)(Str) const>(&M::objectCreate));
    operationAdd<141>(r, u"objectCreate",
                      static_cast<OvVariant (M::*)(Str, Var) const>(&M::objectCreate));
    operationAdd<142>(r, u"objectCreate",
                      static_cast<OvVariant (M::*)(Str, Var, Var) const>(&M::objectCreate));
    operationAdd<143>(r, u"objectCreate",
                      static_cast<OvVariant (M::*)(Str, Var, Var, Var) const>(&M::objectCreate));
    operationAdd<144>(
        r, u"objectCreate",
        static_cast<OvVariant (M::*)(Str, Var, Var, Var, Var) const>(&M::objectCreate));
    operationAdd<145>(
        r, u"objectCreate",
        static_cast<OvVariant (M::*)(Str, Var, Var, Var, Var, Var) const>(&M::objectCreate));
}

} // namespace

const OvClassDescriptor& OvMetaclass::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"OvMetaclass", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32002>(u"get", &OvMetaclass::get);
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
