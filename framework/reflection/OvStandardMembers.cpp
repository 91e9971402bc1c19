#include "framework/reflection/OvStandardMembers.h"

#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

namespace {

using Intf = OvReflectedClassIntf;
using Str = const OvString&;
using Var = const OvVariant&;

// The standard readers and the two (name, count) tests call the object's operations.
OvString typeRead(const Intf& self) {
    return self.classNameGet();
}
OvStringArray attributeNamesRead(const Intf& self) {
    return self.attributeNamesGet();
}
OvStringArray propertyNamesRead(const Intf& self) {
    return self.propertyNamesGet();
}
OvStringArray persistentPropertyNamesRead(const Intf& self) {
    return self.persistentPropertyNamesGet();
}
OvVariant weakReferenceRead(const Intf& self) {
    return OvVariant(self.asWeakReference());
}

bool hasMethodByName(const Intf& self, Str name, std::uint32_t paramCount) {
    return self.hasMethod(OvMethodKey(paramCount, name));
}
bool hasClassMethodByName(const Intf& self, Str name, std::uint32_t paramCount) {
    return self.hasClassMethod(OvMethodKey(paramCount, name));
}

template <std::int32_t Id, class F>
void operationAdd(OvClassRegistration& r, const char16_t* name, F function,
                  const char16_t* description = u"") {
    r.interfaceMethod<Id>(name, Intf::intfId, function, description);
}

void readerAdd(OvClassRegistration& r, const char16_t* name, OvPropertyAccessor reader,
               const char16_t* label) {
    r.property(name, label, OvString(), OvVariant(), std::move(reader), OvPropertyAccessor::none(),
               OvVariant(), false);
}

void queriesDeclare(OvClassRegistration& r) {
    operationAdd<25>(r, u"isKindOf", static_cast<bool (Intf::*)(Str) const>(&Intf::isKindOf),
                     u"Return true if objects are of the same kinds");
    operationAdd<114>(r, u"copyFrom", &Intf::copyFrom,
                      u"Copy object from another object of the same type");
    operationAdd<15>(r, u"asWeakReference", &Intf::asWeakReference,
                     u"Return weak reference to the object itself");
    operationAdd<2>(r, u"isIndexed", &Intf::isIndexed, u"Check if object supports indexing");
    operationAdd<2>(r, u"isScripted", &Intf::isScripted,
                    u"Check if object is implemented in script");
    operationAdd<25>(r, u"hasProperty", &Intf::hasProperty, u"Check property existence");
    operationAdd<25>(r, u"propertyCanRead", &Intf::propertyCanRead, u"Check property is readable");
    operationAdd<25>(r, u"propertyCanWrite", &Intf::propertyCanWrite,
                     u"Check property is writeable");
    operationAdd<120>(r, u"propertyGet", &Intf::propertyGet, u"Get property value");
    operationAdd<123>(r, u"propertySet", &Intf::propertySet, u"Set property value");
    operationAdd<140>(r, u"propertyAttributeNamesGet", &Intf::propertyAttributeNamesGet,
                      u"Acquire property attribute names");
    operationAdd<202>(r, u"propertyHasAttribute", &Intf::propertyHasAttribute,
                      u"Check if attribute declared for property");
    operationAdd<203>(r, u"propertyAttributeGet", &Intf::propertyAttributeGet,
                      u"Get property attribute value");
    operationAdd<121>(r, u"propertyLabelGet", &Intf::propertyLabelGet, u"Get property label");
    operationAdd<121>(r, u"propertyDescriptionGet", &Intf::propertyDescriptionGet,
                      u"Get property description");
    operationAdd<25>(r, u"hasAttribute", &Intf::hasAttribute,
                     u"Return true if attribute with this name exists, false otherwise");
    operationAdd<120>(r, u"attributeGet", &Intf::attributeGet,
                      u"Return attribute by name. Throw Exception if attribute could not found");
}

void propertiesDeclare(OvClassRegistration& r) {
    readerAdd(r, u"type", OvPropertyAccessor::reader<5>(&typeRead), u"Type name");
    readerAdd(r, u"attributeNames", OvPropertyAccessor::reader<119>(&attributeNamesRead),
              u"Object attribute names");
    readerAdd(r, u"propertyNames", OvPropertyAccessor::reader<119>(&propertyNamesRead),
              u"Object property names");
    readerAdd(r, u"persistentPropertyNames",
              OvPropertyAccessor::reader<119>(&persistentPropertyNamesRead),
              u"Object persistent property names");
    readerAdd(r, u"weakReference", OvPropertyAccessor::reader<17>(&weakReferenceRead),
              u"Weak reference to the object itself");
}

void callsDeclare(OvClassRegistration& r) {
    r.method<160>(u"hasMethod", &hasMethodByName, u"Check if reflected method declared");
    r.method<160>(u"hasClassMethod", &hasClassMethodByName,
                  u"Check if reflected class method declared");
    operationAdd<169>(r, u"callMethod", &Intf::callMethod);
    operationAdd<168>(r, u"call", static_cast<OvVariant (Intf::*)(Str)>(&Intf::call));
    operationAdd<169>(r, u"call", static_cast<OvVariant (Intf::*)(Str, Var)>(&Intf::call));
    operationAdd<170>(r, u"call", static_cast<OvVariant (Intf::*)(Str, Var, Var)>(&Intf::call));
    operationAdd<171>(r, u"call",
                      static_cast<OvVariant (Intf::*)(Str, Var, Var, Var)>(&Intf::call));
    operationAdd<172>(r, u"call",
                      static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var)>(&Intf::call));
    operationAdd<173>(r, u"call",
                      static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var, Var)>(&Intf::call));
    operationAdd<221>(
        r, u"call",
        static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var, Var, Var)>(&Intf::call));
    operationAdd<141>(r, u"callClassMethod", &Intf::callClassMethod);
    operationAdd<120>(r, u"classCall",
                      static_cast<OvVariant (Intf::*)(Str) const>(&Intf::classCall));
    operationAdd<141>(r, u"classCall",
                      static_cast<OvVariant (Intf::*)(Str, Var) const>(&Intf::classCall));
    operationAdd<142>(r, u"classCall",
                      static_cast<OvVariant (Intf::*)(Str, Var, Var) const>(&Intf::classCall));
    operationAdd<143>(r, u"classCall",
                      static_cast<OvVariant (Intf::*)(Str, Var, Var, Var) const>(&Intf::classCall));
    operationAdd<144>(
        r, u"classCall",
        static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var) const>(&Intf::classCall));
    operationAdd<145>(
        r, u"classCall",
        static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var, Var) const>(&Intf::classCall));
    operationAdd<220>(r, u"classCall",
                      static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var, Var, Var) const>(
                          &Intf::classCall));
}

} // namespace

void OvStandardMembers::declare(OvClassRegistration& registration) {
    queriesDeclare(registration);
    propertiesDeclare(registration);
    callsDeclare(registration);
}
