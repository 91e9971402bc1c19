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

template <class F>
void operationAdd(OvClassRegistration& r, const char16_t* name, std::int32_t signature, F function,
                  const char16_t* description = u"") {
    r.interfaceMethod(name, signature, Intf::intfId, function, description);
}

void readerAdd(OvClassRegistration& r, const char16_t* name, OvPropertyAccessor reader,
               const char16_t* label) {
    r.property(name, label, OvString(), OvVariant(), std::move(reader), OvPropertyAccessor::none(),
               OvVariant(), false);
}

void queriesDeclare(OvClassRegistration& r) {
    operationAdd(r, u"isKindOf", 25, static_cast<bool (Intf::*)(Str) const>(&Intf::isKindOf),
                 u"Return true if objects are of the same kinds");
    operationAdd(r, u"copyFrom", 114, &Intf::copyFrom,
                 u"Copy object from another object of the same type");
    operationAdd(r, u"asWeakReference", 15, &Intf::asWeakReference,
                 u"Return weak reference to the object itself");
    operationAdd(r, u"isIndexed", 2, &Intf::isIndexed, u"Check if object supports indexing");
    operationAdd(r, u"isScripted", 2, &Intf::isScripted,
                 u"Check if object is implemented in script");
    operationAdd(r, u"hasProperty", 25, &Intf::hasProperty, u"Check property existence");
    operationAdd(r, u"propertyCanRead", 25, &Intf::propertyCanRead, u"Check property is readable");
    operationAdd(r, u"propertyCanWrite", 25, &Intf::propertyCanWrite,
                 u"Check property is writeable");
    operationAdd(r, u"propertyGet", 120, &Intf::propertyGet, u"Get property value");
    operationAdd(r, u"propertySet", 123, &Intf::propertySet, u"Set property value");
    operationAdd(r, u"propertyAttributeNamesGet", 140, &Intf::propertyAttributeNamesGet,
                 u"Acquire property attribute names");
    operationAdd(r, u"propertyHasAttribute", 202, &Intf::propertyHasAttribute,
                 u"Check if attribute declared for property");
    operationAdd(r, u"propertyAttributeGet", 203, &Intf::propertyAttributeGet,
                 u"Get property attribute value");
    operationAdd(r, u"propertyLabelGet", 121, &Intf::propertyLabelGet, u"Get property label");
    operationAdd(r, u"propertyDescriptionGet", 121, &Intf::propertyDescriptionGet,
                 u"Get property description");
    operationAdd(r, u"hasAttribute", 25, &Intf::hasAttribute,
                 u"Return true if attribute with this name exists, false otherwise");
    operationAdd(r, u"attributeGet", 120, &Intf::attributeGet,
                 u"Return attribute by name. Throw Exception if attribute could not found");
}

void propertiesDeclare(OvClassRegistration& r) {
    readerAdd(r, u"type", OvPropertyAccessor::reader(5, &typeRead), u"Type name");
    readerAdd(r, u"attributeNames", OvPropertyAccessor::reader(119, &attributeNamesRead),
              u"Object attribute names");
    readerAdd(r, u"propertyNames", OvPropertyAccessor::reader(119, &propertyNamesRead),
              u"Object property names");
    readerAdd(r, u"persistentPropertyNames",
              OvPropertyAccessor::reader(119, &persistentPropertyNamesRead),
              u"Object persistent property names");
    readerAdd(r, u"weakReference", OvPropertyAccessor::reader(17, &weakReferenceRead),
              u"Weak reference to the object itself");
}

void callsDeclare(OvClassRegistration& r) {
    r.method(u"hasMethod", 160, &hasMethodByName, u"Check if reflected method declared");
    r.method(u"hasClassMethod", 160, &hasClassMethodByName,
             u"Check if reflected class method declared");
    operationAdd(r, u"callMethod", 169, &Intf::callMethod);
    operationAdd(r, u"call", 168, static_cast<OvVariant (Intf::*)(Str)>(&Intf::call));
    operationAdd(r, u"call", 169, static_cast<OvVariant (Intf::*)(Str, Var)>(&Intf::call));
    operationAdd(r, u"call", 170, static_cast<OvVariant (Intf::*)(Str, Var, Var)>(&Intf::call));
    operationAdd(r, u"call", 171,
                 static_cast<OvVariant (Intf::*)(Str, Var, Var, Var)>(&Intf::call));
    operationAdd(r, u"call", 172,
                 static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var)>(&Intf::call));
    operationAdd(r, u"call", 173,
                 static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var, Var)>(&Intf::call));
    operationAdd(r, u"call", 221,
                 static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var, Var, Var)>(&Intf::call));
    operationAdd(r, u"callClassMethod", 141, &Intf::callClassMethod);
    operationAdd(r, u"classCall", 120,
                 static_cast<OvVariant (Intf::*)(Str) const>(&Intf::classCall));
    operationAdd(r, u"classCall", 141,
                 static_cast<OvVariant (Intf::*)(Str, Var) const>(&Intf::classCall));
    operationAdd(r, u"classCall", 142,
                 static_cast<OvVariant (Intf::*)(Str, Var, Var) const>(&Intf::classCall));
    operationAdd(r, u"classCall", 143,
                 static_cast<OvVariant (Intf::*)(Str, Var, Var, Var) const>(&Intf::classCall));
    operationAdd(r, u"classCall", 144,
                 static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var) const>(&Intf::classCall));
    operationAdd(
        r, u"classCall", 145,
        static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var, Var) const>(&Intf::classCall));
    operationAdd(r, u"classCall", 220,
                 static_cast<OvVariant (Intf::*)(Str, Var, Var, Var, Var, Var, Var) const>(
                     &Intf::classCall));
}

} // namespace

void OvStandardMembers::declare(OvClassRegistration& registration) {
    queriesDeclare(registration);
    propertiesDeclare(registration);
    callsDeclare(registration);
}
