#pragma once
// Run-time description of one reflected class: name, ancestor, class attributes,
// properties in declaration order, instance and class methods keyed by (count, name).
// Built once by the class's registration (OvClassRegistration) and registered by name.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvAttributesIntf.h"
#include "framework/reflection/OvMethodKey.h"

#include <cstdint>
#include <map>
#include <vector>

class OvVariant;
class OvMethodDescriptor;
class OvPropertyDescriptor;

class OvClassDescriptor {
public:
    using PropertyList = std::vector<const OvPropertyDescriptor*>;
    using MethodMap = std::map<OvMethodKey, const OvMethodDescriptor*>;
    using MethodKeys = std::vector<OvMethodKey>;

    // Registers the class; throws "Item '%s' already exists" for a registered name.
    OvClassDescriptor(const OvString& name, const OvString& description,
                      const OvClassDescriptor* ancestor);
    ~OvClassDescriptor();
    OvClassDescriptor(const OvClassDescriptor&) = delete;
    OvClassDescriptor& operator=(const OvClassDescriptor&) = delete;

    const OvClassDescriptor* ancestorGet() const noexcept { return ancestor_; }
    const OvString& nameGet() const noexcept { return name_; }
    // The class's own members only; inherited ones are reached through the ancestor.
    const PropertyList& propertiesGet() const noexcept { return properties_; }
    const MethodMap& methodsGet() const noexcept { return methods_; }
    const MethodMap& classMethodsGet() const noexcept { return classMethods_; }

    // True when this class or an ancestor bears the name (case-sensitive).
    bool isKindOf(const OvString& className) const;
    // Translated "help", or the class name when there is none.
    OvString descriptionGet() const;

    // Class attributes, shared by every object of the class.
    OvAttributesIntfPtr attributesGet() const;
    // Refuses an existing name with the attribute set's error.
    void attributeAdd(const OvString& name, const OvVariant& value) const;
    // Replaces the set for the whole class; a null set is refused.
    void attributesSet(const OvAttributesIntfPtr& attributes) const;

    // Property names / descriptors: with allHierarchy the root class's first.
    OvStringArray propertyNamesGet(bool onlyPersistent, bool allHierarchy) const;
    void propertyDescriptorsGet(PropertyList& result, bool onlyPersistent, bool allHierarchy) const;
    bool hasProperty(const OvString& name, bool allHierarchy) const;
    // The nearest class's descriptor; throws "There is no '%s' property in class '%s'".
    const OvPropertyDescriptor* propertyDescriptorGet(const OvString& name,
                                                      bool allHierarchy) const;

    // Method search: this class first, then (allHierarchy) its ancestors; null when absent.
    const OvMethodDescriptor* methodDescriptorFind(const OvMethodKey& key, bool allHierarchy) const;
    const OvMethodDescriptor* classMethodDescriptorFind(const OvMethodKey& key,
                                                        bool allHierarchy) const;
    bool hasMethod(const OvMethodKey& key, bool allHierarchy) const;
    bool hasClassMethod(const OvMethodKey& key, bool allHierarchy) const;
    // As the finds, throwing "Method / Class method %s, taking %d parameters, is not found...".
    const OvMethodDescriptor* methodDescriptorGet(const OvMethodKey& key, bool allHierarchy) const;
    const OvMethodDescriptor* classMethodDescriptorGet(const OvMethodKey& key,
                                                       bool allHierarchy) const;
    // Keys in map order per class, the root class's first when allHierarchy.
    MethodKeys methodKeysGet(bool allHierarchy) const;
    MethodKeys classMethodKeysGet(bool allHierarchy) const;

    // countGet|0 and either itemGet|1 or itemSet|2, with ancestors.
    bool isIndexed() const;
    // Writes every default of the class and its ancestors into the object.
    void propertiesResetToDefault(OvBaseIntf* object) const;

    // Calls an instance method by name on the object (the class or an ancestor declares it).
    OvVariant call(OvBaseIntf* object, const OvString& name) const;
    OvVariant call(OvBaseIntf* object, const OvString& name, const OvVariant& a1) const;
    OvVariant call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                   const OvVariant& a2) const;
    OvVariant call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                   const OvVariant& a2, const OvVariant& a3) const;
    OvVariant call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                   const OvVariant& a2, const OvVariant& a3, const OvVariant& a4) const;
    OvVariant call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                   const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                   const OvVariant& a5) const;
    OvVariant call(OvBaseIntf* object, const OvString& name, const OvVariant& a1,
                   const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                   const OvVariant& a5, const OvVariant& a6) const;
    // Parameters: empty (none), a collection (spread) or one bare value.
    OvVariant callMethod(OvBaseIntf* object, const OvString& name, const OvVariant& params) const;

    // Calls one of this class's own class methods (an ancestor's is not found).
    OvVariant classCall(const OvString& name) const;
    OvVariant classCall(const OvString& name, const OvVariant& a1) const;
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2) const;
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                        const OvVariant& a3) const;
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                        const OvVariant& a3, const OvVariant& a4) const;
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                        const OvVariant& a3, const OvVariant& a4, const OvVariant& a5) const;
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                        const OvVariant& a3, const OvVariant& a4, const OvVariant& a5,
                        const OvVariant& a6) const;
    OvVariant classCallMethod(const OvString& name, const OvVariant& params) const;

    // Entered by the member descriptors while the registration runs.
    void propertyAppend(const OvPropertyDescriptor* property);
    void methodEnter(const OvMethodKey& key, const OvMethodDescriptor* method);
    void classMethodEnter(const OvMethodKey& key, const OvMethodDescriptor* method);

private:
    // A method map's entries ordered by slot, the hash of the name's units up to its first
    // zero unit mixed with the count, so a call by name finds its method without building a key.
    struct MethodIndexEntry {
        std::uint64_t slot;
        std::uint32_t paramCount;
        std::uint32_t unitCount; // Up to the name's first zero unit.
        const OvString* name;    // The map key's, which lives as long as the map.
        const OvMethodDescriptor* method;
    };
    using MethodIndex = std::vector<MethodIndexEntry>;

    const OvPropertyDescriptor* propertyFind(const OvString& name, bool allHierarchy) const;
    // Null when absent; a class method is searched in this class only.
    const OvMethodDescriptor* methodLookup(std::uint32_t paramCount, const OvString& name,
                                           bool classMethod, bool allHierarchy) const;
    // As methodLookup, throwing the not-found message.
    const OvMethodDescriptor* methodLookupGet(std::uint32_t paramCount, const OvString& name,
                                              bool classMethod, bool allHierarchy) const;
    static void entryEnter(MethodMap& map, MethodIndex& index, const OvMethodKey& key,
                           const OvMethodDescriptor* method);

    const OvClassDescriptor* ancestor_;
    OvString name_;
    mutable OvAttributesIntfPtr attributes_;
    PropertyList properties_;
    MethodMap methods_;
    MethodMap classMethods_;
    MethodIndex methodIndex_;
    MethodIndex classMethodIndex_;
};
