#include "framework/reflection/OvClassDescriptor.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvAttributes.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"
#include "framework/reflection/OvVariant.h"

namespace {

const OvString& helpName() {
    static const OvString name = OvString::hashed(u"help");
    return name;
}

bool isEmptyValue(const OvVariant& value) {
    return value.typeGet() == OvVariant::VAR_EMPTY ||
           (value.typeGet() == OvVariant::VAR_OBJECT && value.asPointer() == nullptr);
}

// The collection of one call's arguments.
OvVariant argumentsPack(std::initializer_list<const OvVariant*> arguments) {
    OvVariant::Collection items;
    items.reserve(arguments.size());
    for (const OvVariant* argument : arguments) {
        items.push_back(*argument);
    }
    return OvVariant(items);
}

// 0 for nothing or a null object, the item count of a collection, else 1.
std::uint32_t paramCountOf(const OvVariant& params) {
    switch (params.typeGet()) {
    case OvVariant::VAR_EMPTY:
        return 0;
    case OvVariant::VAR_OBJECT:
        return params.asPointer() == nullptr ? 0 : 1;
    case OvVariant::VAR_VARIANT_COLLECTION:
        return static_cast<std::uint32_t>(params.countGet());
    default:
        return 1;
    }
}

} // namespace

OvClassDescriptor::OvClassDescriptor(const OvString& name, const OvString& description,
                                     const OvClassDescriptor* ancestor)
    : ancestor_(ancestor), name_(name), attributes_(OvAttributes::create(name)) {
    if (!description.empty()) {
        attributes_->attributeAdd(helpName(), OvVariant(description));
    }
    OvClassRegistry::add(name_, this);
}

OvClassDescriptor::~OvClassDescriptor() {
    OvClassRegistry::remove(name_);
}

bool OvClassDescriptor::isKindOf(const OvString& className) const {
    for (const OvClassDescriptor* cls = this; cls != nullptr; cls = cls->ancestor_) {
        if (OvString::compare(className, cls->name_, false, OvLocale::defaultGet()) == 0) {
            return true;
        }
    }
    return false;
}

OvString OvClassDescriptor::descriptionGet() const {
    const OvVariant help = attributesGet()->attributeGet(helpName(), OvVariant::nullGet());
    if (isEmptyValue(help)) {
        return name_;
    }
    return OvCoreHooks::translate(help.asString(OvLocale::defaultGet()));
}

OvAttributesIntfPtr OvClassDescriptor::attributesGet() const {
    return attributes_;
}

void OvClassDescriptor::attributeAdd(const OvString& name, const OvVariant& value) const {
    attributesGet()->attributeAdd(name, value);
}

void OvClassDescriptor::attributesSet(const OvAttributesIntfPtr& attributes) const {
    if (attributes.isNull()) {
        OvException::Throw(u"Class '%s' cannot be left without attributes", name_);
    }
    attributes_ = attributes;
}

OvStringArray OvClassDescriptor::propertyNamesGet(bool onlyPersistent, bool allHierarchy) const {
    PropertyList properties;
    propertyDescriptorsGet(properties, onlyPersistent, allHierarchy);
    OvStringArray names;
    names.reserve(properties.size());
    for (const OvPropertyDescriptor* property : properties) {
        names.push_back(property->nameGet());
    }
    return names;
}

void OvClassDescriptor::propertyDescriptorsGet(PropertyList& result, bool onlyPersistent,
                                               bool allHierarchy) const {
    if (allHierarchy && ancestor_ != nullptr) {
        ancestor_->propertyDescriptorsGet(result, onlyPersistent, true);
    }
    for (const OvPropertyDescriptor* property : properties_) {
        if (!onlyPersistent || property->isPersistent()) {
            result.push_back(property);
        }
    }
}

const OvPropertyDescriptor* OvClassDescriptor::propertyFind(const OvString& name,
                                                            bool allHierarchy) const {
    for (const OvClassDescriptor* cls = this; cls != nullptr;
         cls = allHierarchy ? cls->ancestor_ : nullptr) {
        for (const OvPropertyDescriptor* property : cls->properties_) {
            if (OvString::compare(name, property->nameGet(), false, OvLocale::defaultGet()) == 0) {
                return property;
            }
        }
    }
    return nullptr;
}

bool OvClassDescriptor::hasProperty(const OvString& name, bool allHierarchy) const {
    return propertyFind(name, allHierarchy) != nullptr;
}

const OvPropertyDescriptor* OvClassDescriptor::propertyDescriptorGet(const OvString& name,
                                                                     bool allHierarchy) const {
    const OvPropertyDescriptor* property = propertyFind(name, allHierarchy);
    if (property == nullptr) {
        OvException::Throw(u"There is no '%s' property in class '%s'", name, name_);
    }
    return property;
}

const OvMethodDescriptor* OvClassDescriptor::methodDescriptorFind(const OvMethodKey& key,
                                                                  bool allHierarchy) const {
    for (const OvClassDescriptor* cls = this; cls != nullptr;
         cls = allHierarchy ? cls->ancestor_ : nullptr) {
        const auto found = cls->methods_.find(key);
        if (found != cls->methods_.end()) {
            return found->second;
        }
    }
    return nullptr;
}

const OvMethodDescriptor* OvClassDescriptor::classMethodDescriptorFind(const OvMethodKey& key,
                                                                       bool allHierarchy) const {
    for (const OvClassDescriptor* cls = this; cls != nullptr;
         cls = allHierarchy ? cls->ancestor_ : nullptr) {
        const auto found = cls->classMethods_.find(key);
        if (found != cls->classMethods_.end()) {
            return found->second;
        }
    }
    return nullptr;
}

bool OvClassDescriptor::hasMethod(const OvMethodKey& key, bool allHierarchy) const {
    return methodDescriptorFind(key, allHierarchy) != nullptr;
}

bool OvClassDescriptor::hasClassMethod(const OvMethodKey& key, bool allHierarchy) const {
    return classMethodDescriptorFind(key, allHierarchy) != nullptr;
}

const OvMethodDescriptor* OvClassDescriptor::methodDescriptorGet(const OvMethodKey& key,
                                                                 bool allHierarchy) const {
    const OvMethodDescriptor* method = methodDescriptorFind(key, allHierarchy);
    if (method == nullptr) {
        OvException::Throw(u"Method %s, taking %d parameters, is not found in class %s",
                           key.nameGet(), key.paramCountGet(), name_);
    }
    return method;
}

const OvMethodDescriptor* OvClassDescriptor::classMethodDescriptorGet(const OvMethodKey& key,
                                                                      bool allHierarchy) const {
    const OvMethodDescriptor* method = classMethodDescriptorFind(key, allHierarchy);
    if (method == nullptr) {
        OvException::Throw(u"Class method %s, taking %d parameters, is not found in class %s",
                           key.nameGet(), key.paramCountGet(), name_);
    }
    return method;
}

namespace {

void keysAppend(const OvClassDescriptor* cls, bool allHierarchy,
                const OvClassDescriptor::MethodMap& (OvClassDescriptor::*mapGet)() const,
                OvClassDescriptor::MethodKeys& keys) {
    if (allHierarchy && cls->ancestorGet() != nullptr) {
        keysAppend(cls->ancestorGet(), true, mapGet, keys);
    }
    for (const auto& entry : (cls->*mapGet)()) {
        keys.push_back(entry.first);
    }
}

} // namespace

OvClassDescriptor::MethodKeys OvClassDescriptor::methodKeysGet(bool allHierarchy) const {
    MethodKeys keys;
    keys.reserve(32);
    keysAppend(this, allHierarchy, &OvClassDescriptor::methodsGet, keys);
    return keys;
}

OvClassDescriptor::MethodKeys OvClassDescriptor::classMethodKeysGet(bool allHierarchy) const {
    MethodKeys keys;
    keys.reserve(16);
    keysAppend(this, allHierarchy, &OvClassDescriptor::classMethodsGet, keys);
    return keys;
}

bool OvClassDescriptor::isIndexed() const {
    static const OvMethodKey countGetKey(0, OvString::hashed(u"countGet"));
    static const OvMethodKey itemGetKey(1, OvString::hashed(u"itemGet"));
    static const OvMethodKey itemSetKey(2, OvString::hashed(u"itemSet"));
    return hasMethod(countGetKey, true) &&
           (hasMethod(itemGetKey, true) || hasMethod(itemSetKey, true));
}

void OvClassDescriptor::propertiesResetToDefault(OvBaseIntf* object) const {
    PropertyList properties;
    propertyDescriptorsGet(properties, false, true);
    for (const OvPropertyDescriptor* property : properties) {
        if (property->hasDefault()) {
            property->defaultReset(object);
        }
    }
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name) const {
    return methodDescriptorGet(OvMethodKey(0, name), true)->call(object, OvVariant::nullGet());
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name,
                                  const OvVariant& a1) const {
    const OvMethodDescriptor* method = methodDescriptorGet(OvMethodKey(1, name), true);
    return method->call(object, argumentsPack({&a1}));
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2) const {
    const OvMethodDescriptor* method = methodDescriptorGet(OvMethodKey(2, name), true);
    return method->call(object, argumentsPack({&a1, &a2}));
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2, const OvVariant& a3) const {
    const OvMethodDescriptor* method = methodDescriptorGet(OvMethodKey(3, name), true);
    return method->call(object, argumentsPack({&a1, &a2, &a3}));
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2, const OvVariant& a3,
                                  const OvVariant& a4) const {
    const OvMethodDescriptor* method = methodDescriptorGet(OvMethodKey(4, name), true);
    return method->call(object, argumentsPack({&a1, &a2, &a3, &a4}));
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                                  const OvVariant& a5) const {
    const OvMethodDescriptor* method = methodDescriptorGet(OvMethodKey(5, name), true);
    return method->call(object, argumentsPack({&a1, &a2, &a3, &a4, &a5}));
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                                  const OvVariant& a5, const OvVariant& a6) const {
    const OvMethodDescriptor* method = methodDescriptorGet(OvMethodKey(6, name), true);
    return method->call(object, argumentsPack({&a1, &a2, &a3, &a4, &a5, &a6}));
}

OvVariant OvClassDescriptor::callMethod(OvBaseIntf* object, const OvString& name,
                                        const OvVariant& params) const {
    const OvMethodDescriptor* method =
        methodDescriptorGet(OvMethodKey(paramCountOf(params), name), true);
    return method->call(object, params);
}

OvVariant OvClassDescriptor::classCall(const OvString& name) const {
    return classMethodDescriptorGet(OvMethodKey(0, name), false)->classCall(OvVariant::nullGet());
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1) const {
    const OvMethodDescriptor* method = classMethodDescriptorGet(OvMethodKey(1, name), false);
    return method->classCall(argumentsPack({&a1}));
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2) const {
    const OvMethodDescriptor* method = classMethodDescriptorGet(OvMethodKey(2, name), false);
    return method->classCall(argumentsPack({&a1, &a2}));
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2, const OvVariant& a3) const {
    const OvMethodDescriptor* method = classMethodDescriptorGet(OvMethodKey(3, name), false);
    return method->classCall(argumentsPack({&a1, &a2, &a3}));
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2, const OvVariant& a3,
                                       const OvVariant& a4) const {
    const OvMethodDescriptor* method = classMethodDescriptorGet(OvMethodKey(4, name), false);
    return method->classCall(argumentsPack({&a1, &a2, &a3, &a4}));
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2, const OvVariant& a3,
                                       const OvVariant& a4, const OvVariant& a5) const {
    const OvMethodDescriptor* method = classMethodDescriptorGet(OvMethodKey(5, name), false);
    return method->classCall(argumentsPack({&a1, &a2, &a3, &a4, &a5}));
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2, const OvVariant& a3,
                                       const OvVariant& a4, const OvVariant& a5,
                                       const OvVariant& a6) const {
    const OvMethodDescriptor* method = classMethodDescriptorGet(OvMethodKey(6, name), false);
    return method->classCall(argumentsPack({&a1, &a2, &a3, &a4, &a5, &a6}));
}

OvVariant OvClassDescriptor::classCallMethod(const OvString& name, const OvVariant& params) const {
    const OvMethodDescriptor* method =
        classMethodDescriptorGet(OvMethodKey(paramCountOf(params), name), false);
    return method->classCall(params);
}

void OvClassDescriptor::propertyAppend(const OvPropertyDescriptor* property) {
    properties_.push_back(property);
}

void OvClassDescriptor::methodEnter(const OvMethodKey& key, const OvMethodDescriptor* method) {
    methods_[key] = method;
}

void OvClassDescriptor::classMethodEnter(const OvMethodKey& key, const OvMethodDescriptor* method) {
    classMethods_[key] = method;
}
