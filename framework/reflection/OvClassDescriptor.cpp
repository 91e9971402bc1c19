#include "framework/reflection/OvClassDescriptor.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvHash.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvAttributes.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

const OvString& helpName() {
    static const OvString name = OvString::hashed(u"help");
    return name;
}

bool isEmptyValue(const OvVariant& value) {
    return value.typeGet() == OvVariant::VAR_EMPTY ||
           (value.typeGet() == OvVariant::VAR_OBJECT && value.asPointer() == nullptr);
}

// The units up to the first zero unit: a method map orders names as zero-terminated texts.
std::u16string_view keyUnitsOf(const OvString& name) {
    const std::u16string_view units = name.view();
    return units.substr(0, units.find(u'\0'));
}

std::uint64_t keyHashOf(std::u16string_view units) {
    OvHashFNV_1a_64 hash;
    hash.updateUnits(units);
    return hash.value();
}

// The cached hash serves when it covers the same units.
std::uint64_t keyHashOf(const OvString& name, std::u16string_view units) {
    return !name.hashStale() && units.size() == name.length() ? name.hashGet() : keyHashOf(units);
}

std::uint64_t keySlotOf(std::uint64_t hash, std::uint32_t paramCount) {
    return hash ^ (paramCount * 0x9E3779B97F4A7C15ull);
}

// 0 for nothing or a null object, the item count of a collection, else 1.
std::uint32_t paramCountOf(const OvVariant& params) {
    switch (params.typeGet()) {
    case OvVariant::VAR_EMPTY:
        return 0;
    case OvVariant::VAR_OBJECT:
        return params.asPointer() == nullptr ? 0 : 1;
    case OvVariant::VAR_VARIANT_COLLECTION:
        return static_cast<std::uint32_t>(params.collectionItemsGet().size());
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

const OvMethodDescriptor* OvClassDescriptor::methodLookup(std::uint32_t paramCount,
                                                          const OvString& name, bool classMethod,
                                                          bool allHierarchy) const {
    const std::u16string_view units = keyUnitsOf(name);
    const std::uint64_t slot = keySlotOf(keyHashOf(name, units), paramCount);
    const auto before = [](const MethodIndexEntry& entry, std::uint64_t wanted) {
        return entry.slot < wanted;
    };
    for (const OvClassDescriptor* cls = this; cls != nullptr;
         cls = allHierarchy ? cls->ancestor_ : nullptr) {
        const MethodIndex& index = classMethod ? cls->classMethodIndex_ : cls->methodIndex_;
        // Equal slots prove nothing: the count and the units decide, and an empty name equals
        // only an empty one.
        for (auto entry = std::lower_bound(index.begin(), index.end(), slot, before);
             entry != index.end() && entry->slot == slot; ++entry) {
            if (entry->paramCount == paramCount && name.empty() == entry->name->empty() &&
                units == std::u16string_view(entry->name->data(), entry->unitCount)) {
                return entry->method;
            }
        }
    }
    return nullptr;
}

const OvMethodDescriptor* OvClassDescriptor::methodLookupGet(std::uint32_t paramCount,
                                                             const OvString& name, bool classMethod,
                                                             bool allHierarchy) const {
    const OvMethodDescriptor* method = methodLookup(paramCount, name, classMethod, allHierarchy);
    if (method == nullptr) {
        OvException::Throw(classMethod
                               ? u"Class method %s, taking %d parameters, is not found in class %s"
                               : u"Method %s, taking %d parameters, is not found in class %s",
                           name, paramCount, name_);
    }
    return method;
}

const OvMethodDescriptor* OvClassDescriptor::methodDescriptorFind(const OvMethodKey& key,
                                                                  bool allHierarchy) const {
    return methodLookup(key.paramCountGet(), key.nameGet(), false, allHierarchy);
}

const OvMethodDescriptor* OvClassDescriptor::classMethodDescriptorFind(const OvMethodKey& key,
                                                                       bool allHierarchy) const {
    return methodLookup(key.paramCountGet(), key.nameGet(), true, allHierarchy);
}

bool OvClassDescriptor::hasMethod(const OvMethodKey& key, bool allHierarchy) const {
    return methodDescriptorFind(key, allHierarchy) != nullptr;
}

bool OvClassDescriptor::hasClassMethod(const OvMethodKey& key, bool allHierarchy) const {
    return classMethodDescriptorFind(key, allHierarchy) != nullptr;
}

const OvMethodDescriptor* OvClassDescriptor::methodDescriptorGet(const OvMethodKey& key,
                                                                 bool allHierarchy) const {
    return methodLookupGet(key.paramCountGet(), key.nameGet(), false, allHierarchy);
}

const OvMethodDescriptor* OvClassDescriptor::classMethodDescriptorGet(const OvMethodKey& key,
                                                                      bool allHierarchy) const {
    return methodLookupGet(key.paramCountGet(), key.nameGet(), true, allHierarchy);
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
    return methodLookupGet(0, name, false, true)->call(object, OvVariant::nullGet());
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name,
                                  const OvVariant& a1) const {
    const OvVariant* const arguments[] = {&a1};
    return methodLookupGet(1, name, false, true)->callArguments(object, arguments);
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2) const {
    const OvVariant* const arguments[] = {&a1, &a2};
    return methodLookupGet(2, name, false, true)->callArguments(object, arguments);
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2, const OvVariant& a3) const {
    const OvVariant* const arguments[] = {&a1, &a2, &a3};
    return methodLookupGet(3, name, false, true)->callArguments(object, arguments);
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2, const OvVariant& a3,
                                  const OvVariant& a4) const {
    const OvVariant* const arguments[] = {&a1, &a2, &a3, &a4};
    return methodLookupGet(4, name, false, true)->callArguments(object, arguments);
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                                  const OvVariant& a5) const {
    const OvVariant* const arguments[] = {&a1, &a2, &a3, &a4, &a5};
    return methodLookupGet(5, name, false, true)->callArguments(object, arguments);
}

OvVariant OvClassDescriptor::call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                                  const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                                  const OvVariant& a5, const OvVariant& a6) const {
    const OvVariant* const arguments[] = {&a1, &a2, &a3, &a4, &a5, &a6};
    return methodLookupGet(6, name, false, true)->callArguments(object, arguments);
}

OvVariant OvClassDescriptor::callMethod(OvBaseIntf* object, const OvString& name,
                                        const OvVariant& params) const {
    return methodLookupGet(paramCountOf(params), name, false, true)->call(object, params);
}

OvVariant OvClassDescriptor::classCall(const OvString& name) const {
    return methodLookupGet(0, name, true, false)->classCall(OvVariant::nullGet());
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1) const {
    const OvVariant* const arguments[] = {&a1};
    return methodLookupGet(1, name, true, false)->classCallArguments(arguments);
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2) const {
    const OvVariant* const arguments[] = {&a1, &a2};
    return methodLookupGet(2, name, true, false)->classCallArguments(arguments);
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2, const OvVariant& a3) const {
    const OvVariant* const arguments[] = {&a1, &a2, &a3};
    return methodLookupGet(3, name, true, false)->classCallArguments(arguments);
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2, const OvVariant& a3,
                                       const OvVariant& a4) const {
    const OvVariant* const arguments[] = {&a1, &a2, &a3, &a4};
    return methodLookupGet(4, name, true, false)->classCallArguments(arguments);
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2, const OvVariant& a3,
                                       const OvVariant& a4, const OvVariant& a5) const {
    const OvVariant* const arguments[] = {&a1, &a2, &a3, &a4, &a5};
    return methodLookupGet(5, name, true, false)->classCallArguments(arguments);
}

OvVariant OvClassDescriptor::classCall(const OvString& name, const OvVariant& a1,
                                       const OvVariant& a2, const OvVariant& a3,
                                       const OvVariant& a4, const OvVariant& a5,
                                       const OvVariant& a6) const {
    const OvVariant* const arguments[] = {&a1, &a2, &a3, &a4, &a5, &a6};
    return methodLookupGet(6, name, true, false)->classCallArguments(arguments);
}

OvVariant OvClassDescriptor::classCallMethod(const OvString& name, const OvVariant& params) const {
    return methodLookupGet(paramCountOf(params), name, true, false)->classCall(params);
}

void OvClassDescriptor::propertyAppend(const OvPropertyDescriptor* property) {
    properties_.push_back(property);
}

void OvClassDescriptor::entryEnter(MethodMap& map, MethodIndex& index, const OvMethodKey& key,
                                   const OvMethodDescriptor* method) {
    // Reserved first, so the index entry cannot fail once the map holds the key.
    index.reserve(index.size() + 1);
    const auto [place, inserted] = map.insert_or_assign(key, method);
    const OvString* name = &place->first.nameGet();
    if (!inserted) {
        for (MethodIndexEntry& entry : index) {
            if (entry.name == name) {
                entry.method = method;
            }
        }
        return;
    }
    const std::u16string_view units = keyUnitsOf(*name);
    const MethodIndexEntry entry{keySlotOf(keyHashOf(units), key.paramCountGet()),
                                 key.paramCountGet(), static_cast<std::uint32_t>(units.size()),
                                 name, method};
    const auto after = [](const MethodIndexEntry& added, const MethodIndexEntry& present) {
        return added.slot < present.slot;
    };
    index.insert(std::upper_bound(index.begin(), index.end(), entry, after), entry);
}

void OvClassDescriptor::methodEnter(const OvMethodKey& key, const OvMethodDescriptor* method) {
    entryEnter(methods_, methodIndex_, key, method);
}

void OvClassDescriptor::classMethodEnter(const OvMethodKey& key, const OvMethodDescriptor* method) {
    entryEnter(classMethods_, classMethodIndex_, key, method);
}
