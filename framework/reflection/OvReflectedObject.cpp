#include "framework/reflection/OvReflectedObject.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvPropertyDescriptor.h"
#include "framework/reflection/OvVariant.h"

#include <vector>

namespace {

const OvPropertyDescriptor& propertyGetOf(const OvReflectedClassIntf& self, const OvString& name) {
    return *self.classInfoGet().propertyDescriptorGet(name, true);
}

OvBaseIntf* baseOf(const OvReflectedClassIntf& self) {
    return const_cast<OvBaseIntf*>(static_cast<const OvBaseIntf*>(&self));
}

std::vector<OvVariant> valuesRead(const OvReflectedClassIntf& object, const OvStringArray& names) {
    std::vector<OvVariant> values;
    values.reserve(names.size());
    for (const OvString& name : names) {
        values.push_back(object.propertyGet(name));
    }
    return values;
}

void valuesWrite(OvReflectedClassIntf& object, const OvStringArray& names,
                 const std::vector<OvVariant>& values) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        object.propertySet(names[i], values[i]);
    }
}

} // namespace

OvMetaclassIntfPtr OvReflectedObject::metaclassGet() {
    return OvMetaclass::instanceGet();
}

bool OvReflectedObject::isKindOf(const OvReflectedClassIntf& self,
                                 const OvReflectedClassIntfPtr& object) {
    const OvReflectedClassIntfPtr other = object;
    if (other.isNull()) {
        return false;
    }
    return self.classInfoGet().isKindOf(other->classInfoGet().nameGet());
}

void OvReflectedObject::copyFrom(OvReflectedClassIntf& self, const OvBaseIntfPtr& source) {
    const OvReflectedClassIntfPtr other = source;
    if (other.isNull() || !other->classInfoGet().isKindOf(self.classInfoGet().nameGet())) {
        OvException::Throw(u"Could not copy from object of different type");
    }
    const OvStringArray names = self.persistentPropertyNamesGet();
    const std::vector<OvVariant> incoming = valuesRead(*other.get(), names);
    const std::vector<OvVariant> previous = valuesRead(self, names);
    try {
        valuesWrite(self, names, incoming);
    } catch (...) {
        // Put back what was there, so a failed copy leaves no half-copied object.
        try {
            valuesWrite(self, names, previous);
        } catch (...) {
        }
        throw;
    }
}

void OvReflectedObject::attributesSet(const OvReflectedClassIntf& self,
                                      const OvAttributesIntfPtr& attributes) {
    self.classInfoGet().attributesSet(attributes);
}

void OvReflectedObject::attributeAdd(const OvReflectedClassIntf& self, const OvString& name,
                                     const OvVariant& value) {
    self.classInfoGet().attributeAdd(name, value);
}

bool OvReflectedObject::hasAttribute(const OvReflectedClassIntf& self, const OvString& name) {
    return self.classInfoGet().attributesGet()->hasAttribute(name);
}

OvStringArray OvReflectedObject::attributeNamesGet(const OvReflectedClassIntf& self) {
    return self.classInfoGet().attributesGet()->attributeNamesGet();
}

OvVariant OvReflectedObject::attributeGet(const OvReflectedClassIntf& self, const OvString& name) {
    const OvAttributesIntfPtr attributes = self.classInfoGet().attributesGet();
    if (!attributes->hasAttribute(name)) {
        OvException::ThrowAttributeNotFound(name, self.classNameGet());
    }
    return attributes->attributeGet(name);
}

bool OvReflectedObject::propertyCanRead(const OvReflectedClassIntf& self, const OvString& name) {
    return propertyGetOf(self, name).canRead();
}

bool OvReflectedObject::propertyCanWrite(const OvReflectedClassIntf& self, const OvString& name) {
    return propertyGetOf(self, name).canWrite();
}

OvVariant OvReflectedObject::propertyGet(const OvReflectedClassIntf& self, const OvString& name) {
    return propertyGetOf(self, name).valueGet(baseOf(self));
}

void OvReflectedObject::propertySet(OvReflectedClassIntf& self, const OvString& name,
                                    const OvVariant& value) {
    propertyGetOf(self, name).valueSet(baseOf(self), value);
}

OvStringArray OvReflectedObject::propertyAttributeNamesGet(const OvReflectedClassIntf& self,
                                                           const OvString& name) {
    return propertyGetOf(self, name).attributesGet()->attributeNamesGet();
}

bool OvReflectedObject::propertyHasAttribute(const OvReflectedClassIntf& self, const OvString& name,
                                             const OvString& attribute) {
    return propertyGetOf(self, name).attributesGet()->hasAttribute(attribute);
}

OvVariant OvReflectedObject::propertyAttributeGet(const OvReflectedClassIntf& self,
                                                  const OvString& name, const OvString& attribute) {
    return propertyGetOf(self, name).attributesGet()->attributeGet(attribute);
}

OvString OvReflectedObject::propertyLabelGet(const OvReflectedClassIntf& self,
                                             const OvString& name) {
    return propertyGetOf(self, name).labelGet();
}

OvString OvReflectedObject::propertyDescriptionGet(const OvReflectedClassIntf& self,
                                                   const OvString& name) {
    return propertyGetOf(self, name).descriptionGet();
}
