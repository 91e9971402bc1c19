#pragma once
// The standard implementation of OvReflectedClassIntf over one of the object templates.
// A reflected class derives from OvReflectedImpl<Class, Base> with Base an OvBaseImpl*
// instance that lists OvReflectedClassIntf, declares ovTypeName and a static
// classInfoGetStatic() registering it with OvClassRegistration (which declares the
// standard members). Aliases: OvReflectedRc<Class, OtherIntfs...> (counted) and
// OvReflectedStatic<Class, OtherIntfs...> (uncounted singletons).
// A reflected class derived from another one uses OvReflectedDerived<Class, Ancestor>.

#include "framework/core/OvBaseImpl.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvMetaclassIntf.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvReflectedObject.h"
#include "framework/reflection/OvVariant.h"

template <class T, class Base> class OvReflectedImpl : public Base {
public:
    using Base::Base;

    OvString classNameGet() const override { return this->classInfoGet().nameGet(); }
    const OvClassDescriptor& classInfoGet() const override { return T::classInfoGetStatic(); }
    OvMetaclassIntfPtr metaclassGet() const override { return OvReflectedObject::metaclassGet(); }

    bool isKindOf(const OvReflectedClassIntfPtr& object) const override {
        return OvReflectedObject::isKindOf(*this, object);
    }
    bool isKindOf(const OvString& className) const override {
        return this->classInfoGet().isKindOf(className);
    }
    bool isKindOf(const OvClassDescriptor& classDescriptor) const override {
        return this->classInfoGet().isKindOf(classDescriptor.nameGet());
    }
    void copyFrom(const OvBaseIntfPtr& source) override {
        OvReflectedObject::copyFrom(*this, source);
    }
    OvBaseIntfPtr asWeakReference() const override {
        return OvBaseIntfPtr(const_cast<OvBaseIntf*>(static_cast<const OvBaseIntf*>(this)), false,
                             false);
    }
    bool isIndexed() const override { return this->classInfoGet().isIndexed(); }
    bool isScripted() const override { return false; }

    void attributesSet(const OvAttributesIntfPtr& attributes) override {
        OvReflectedObject::attributesSet(*this, attributes);
    }
    void attributeAdd(const OvString& name, const OvVariant& value) override {
        OvReflectedObject::attributeAdd(*this, name, value);
    }
    bool hasAttribute(const OvString& name) const override {
        return OvReflectedObject::hasAttribute(*this, name);
    }
    OvStringArray attributeNamesGet() const override {
        return OvReflectedObject::attributeNamesGet(*this);
    }
    OvVariant attributeGet(const OvString& name) const override {
        return OvReflectedObject::attributeGet(*this, name);
    }

    OvStringArray propertyNamesGet() const override {
        return this->classInfoGet().propertyNamesGet(false, true);
    }
    OvStringArray persistentPropertyNamesGet() const override {
        return this->classInfoGet().propertyNamesGet(true, true);
    }
    bool hasProperty(const OvString& name) const override {
        return this->classInfoGet().hasProperty(name, true);
    }
    bool propertyCanRead(const OvString& name) const override {
        return OvReflectedObject::propertyCanRead(*this, name);
    }
    bool propertyCanWrite(const OvString& name) const override {
        return OvReflectedObject::propertyCanWrite(*this, name);
    }
    OvVariant propertyGet(const OvString& name) const override {
        return OvReflectedObject::propertyGet(*this, name);
    }
    void propertySet(const OvString& name, const OvVariant& value) override {
        OvReflectedObject::propertySet(*this, name, value);
    }
    OvStringArray propertyAttributeNamesGet(const OvString& name) const override {
        return OvReflectedObject::propertyAttributeNamesGet(*this, name);
    }
    bool propertyHasAttribute(const OvString& name, const OvString& attribute) const override {
        return OvReflectedObject::propertyHasAttribute(*this, name, attribute);
    }
    OvVariant propertyAttributeGet(const OvString& name, const OvString& attribute) const override {
        return OvReflectedObject::propertyAttributeGet(*this, name, attribute);
    }
    OvString propertyLabelGet(const OvString& name) const override {
        return OvReflectedObject::propertyLabelGet(*this, name);
    }
    OvString propertyDescriptionGet(const OvString& name) const override {
        return OvReflectedObject::propertyDescriptionGet(*this, name);
    }

    bool hasMethod(const OvMethodKey& key) const override {
        return this->classInfoGet().hasMethod(key, true);
    }
    bool hasClassMethod(const OvMethodKey& key) const override {
        return this->classInfoGet().hasClassMethod(key, true);
    }

    OvVariant callMethod(const OvString& name, const OvVariant& parameters) override {
        return this->classInfoGet().callMethod(selfGet(), name, parameters);
    }
    OvVariant call(const OvString& name) override {
        return this->classInfoGet().call(selfGet(), name);
    }
    OvVariant call(const OvString& name, const OvVariant& a1) override {
        return this->classInfoGet().call(selfGet(), name, a1);
    }
    OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2) override {
        return this->classInfoGet().call(selfGet(), name, a1, a2);
    }
    OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                   const OvVariant& a3) override {
        return this->classInfoGet().call(selfGet(), name, a1, a2, a3);
    }
    OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                   const OvVariant& a3, const OvVariant& a4) override {
        return this->classInfoGet().call(selfGet(), name, a1, a2, a3, a4);
    }
    OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                   const OvVariant& a3, const OvVariant& a4, const OvVariant& a5) override {
        return this->classInfoGet().call(selfGet(), name, a1, a2, a3, a4, a5);
    }
    OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                   const OvVariant& a3, const OvVariant& a4, const OvVariant& a5,
                   const OvVariant& a6) override {
        return this->classInfoGet().call(selfGet(), name, a1, a2, a3, a4, a5, a6);
    }

    OvVariant callClassMethod(const OvString& name, const OvVariant& parameters) const override {
        return this->classInfoGet().classCallMethod(name, parameters);
    }
    OvVariant classCall(const OvString& name) const override {
        return this->classInfoGet().classCall(name);
    }
    OvVariant classCall(const OvString& name, const OvVariant& a1) const override {
        return this->classInfoGet().classCall(name, a1);
    }
    OvVariant classCall(const OvString& name, const OvVariant& a1,
                        const OvVariant& a2) const override {
        return this->classInfoGet().classCall(name, a1, a2);
    }
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                        const OvVariant& a3) const override {
        return this->classInfoGet().classCall(name, a1, a2, a3);
    }
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                        const OvVariant& a3, const OvVariant& a4) const override {
        return this->classInfoGet().classCall(name, a1, a2, a3, a4);
    }
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                        const OvVariant& a3, const OvVariant& a4,
                        const OvVariant& a5) const override {
        return this->classInfoGet().classCall(name, a1, a2, a3, a4, a5);
    }
    OvVariant classCall(const OvString& name, const OvVariant& a1, const OvVariant& a2,
                        const OvVariant& a3, const OvVariant& a4, const OvVariant& a5,
                        const OvVariant& a6) const override {
        return this->classInfoGet().classCall(name, a1, a2, a3, a4, a5, a6);
    }

private:
    OvBaseIntf* selfGet() { return static_cast<OvBaseIntf*>(this); }
};

template <class T, class... Intfs>
using OvReflectedRc = OvReflectedImpl<T, OvBaseImplRc<T, OvReflectedClassIntf, Intfs...>>;
template <class T, class... Intfs>
using OvReflectedStatic = OvReflectedImpl<T, OvBaseImplStatic<T, Intfs..., OvReflectedClassIntf>>;

// A reflected class below another: its own type name and class descriptor, the rest inherited.
template <class T, class Ancestor> class OvReflectedDerived : public Ancestor {
public:
    using Ancestor::Ancestor;

    OvString typeNameGet() const override { return OvString(T::ovTypeName); }
    const OvClassDescriptor& classInfoGet() const override { return T::classInfoGetStatic(); }
};
