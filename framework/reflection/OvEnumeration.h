#pragma once
// Reflected enumeration: items symbol -> [value, label] in insertion order, with its own
// attribute set. Every framework enumeration is a singleton subclass built on
// OvEnumerationImpl:
//
//   class OvFileFlag : public OvEnumerationImpl<OvFileFlag> {
//   public:
//       static constexpr const char16_t* ovTypeName = u"OvFileFlag";
//       OvFileFlag() { itemAdd(u"Read", 1u, u""); ... }
//   };

#include "framework/core/OvString.h"
#include "framework/core/OvStringIndexedMap.h"
#include "framework/reflection/OvAttributesIntf.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvEnumerationIntf.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvEnumeration : public OvReflectedRc<OvEnumeration, OvEnumerationIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvEnumeration";

    // name: the enumeration's name, equal to its class name in every subclass.
    explicit OvEnumeration(const OvString& name);
    ~OvEnumeration() override;

    static const OvClassDescriptor& classInfoGetStatic();

    // The enumeration's name.
    OvString classNameGet() const override;

    void itemAdd(const OvString& symbol, const OvVariant& value, const OvString& label) override;
    std::int32_t countGet() const override;
    OvVariant itemGet(std::int32_t index) const override;
    bool valueExists(const OvVariant& value) const override;
    OvVariant valueGet(const OvString& symbol) const override;
    OvString valueLabelGet(const OvVariant& value) const override;
    std::uint32_t valueIndexGet(const OvVariant& value) const override;
    OvString valueSymbolGet(const OvVariant& value) const override;
    OvString symbolLabelGet(const OvString& symbol) const override;
    bool hasSymbol(const OvString& symbol) const override;
    OvStringArray symbolsGet() const override;
    OvStringArray labelsGet() const override;
    OvVariant valuesGet() const override;

    // The enumeration's own attribute set, not its class's; a null set is refused.
    void attributesSet(const OvAttributesIntfPtr& attributes) override;
    void attributeAdd(const OvString& name, const OvVariant& value) override;
    bool hasAttribute(const OvString& name) const override;
    OvStringArray attributeNamesGet() const override;
    OvVariant attributeGet(const OvString& name) const override;

    // The label of the item at the index: translated, or the symbol when it has none.
    OvString itemLabelGet(std::uint32_t index) const;

private:
    // Index of the first item whose value equals the given one, or npos.
    std::uint32_t valueIndexFind(const OvVariant& value) const;
    OvString labelOf(const OvVariant& label, const OvString& symbol) const;

    OvAttributesIntfPtr attributes_;
    OvStringIndexedMap items_;
};

// Base of a singleton enumeration T: registers T below OvEnumeration with the class method
// "instance" and builds the one static instance on first use. T may declare a description
// as static constexpr const char16_t* ovDescription.
template <class T> class OvEnumerationImpl : public OvReflectedDerived<T, OvEnumeration> {
public:
    static const OvClassDescriptor& classInfoGetStatic() {
        static const OvClassRegistration registration(
            T::ovTypeName, descriptionGet(), &OvEnumeration::classInfoGetStatic(),
            OvClassRegistration::Members::own, [](OvClassRegistration& r) {
                r.classMethod<32003>(u"instance", &instanceVariantGet,
                                     OvString(u"Access ") + T::ovTypeName +
                                         u" enumeration instance");
            });
        return registration.classGet();
    }

    // An owning pointer to the instance; releasing it never frees the static object.
    static OvEnumerationIntfPtr instanceGet() {
        static T instance;
        return OvEnumerationIntfPtr(static_cast<OvEnumerationIntf*>(&instance), true, true);
    }

protected:
    OvEnumerationImpl() : OvReflectedDerived<T, OvEnumeration>(T::ovTypeName) {}

private:
    static OvString descriptionGet() {
        if constexpr (requires { T::ovDescription; }) {
            return T::ovDescription;
        } else {
            return OvString();
        }
    }
    static OvVariant instanceVariantGet() { return OvVariant(instanceGet()); }
};
