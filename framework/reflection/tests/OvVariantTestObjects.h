#pragma once
// Test doubles for the variant tests: a scripted reflected object with properties and
// methods given by each test, an object without the reflected interface, a view into a
// variant's payload, and helpers that catch the framework's exceptions.

#include "framework/core/OvBaseImpl.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Reads the payload that the public interface hides.
struct OvVariantTestAccess {
    static std::uint64_t raw(const OvVariant& v) { return v.value_.scalar; }
    static const OvBinBuffer& buffer(const OvVariant& v) { return v.value_.buffer; }
    static const OvString& text(const OvVariant& v) { return v.value_.text; }
    static std::size_t itemsCapacity(const OvVariant& v) { return v.value_.items.capacity(); }
    static OvBaseIntf* object(const OvVariant& v) { return v.value_.object.intf; }
    static bool own(const OvVariant& v) { return v.value_.object.own; }
};

namespace ovtest {

inline std::string narrow(const OvString& text) {
    return ovTestText(text);
}

// The message of the OvException that the call throws; a test failure when none is thrown.
template <class F> OvString thrownMessage(F&& call) {
    return ovThrownMessage(std::forward<F>(call));
}

template <class F> std::uint32_t thrownFacility(F&& call) {
    return ovThrownBy(std::forward<F>(call)).facilityGet();
}

// Marks every catalogue lookup, so a test sees which messages were looked up.
class MarkingTranslator : public ::testing::Test {
protected:
    void SetUp() override { OvCoreHooks::translatorSet(&mark); }
    void TearDown() override { OvCoreHooks::translatorSet(nullptr); }
    static OvString mark(const OvString& source) { return OvString(u"T:") + source; }
};

// A counted object without the reflected interface.
class PlainObject : public OvBaseImplRc<PlainObject> {
public:
    static constexpr const char16_t* ovTypeName = u"PlainObject";
    OvString classNameGet() const override { return OvString(u"PlainObject"); }
};

// A reflected object whose properties and instance methods each test declares.
// Methods are keyed by (name, parameter count) like reflected methods.
class ScriptedObject : public OvBaseImplRc<ScriptedObject, OvReflectedClassIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"ScriptedObject";
    using Arguments = std::vector<OvVariant>;
    using Method = std::function<OvVariant(const Arguments&)>;

    explicit ScriptedObject(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~ScriptedObject() override {
        if (destroyed_ != nullptr) {
            ++*destroyed_;
        }
    }

    ScriptedObject& propertyAdd(const OvString& name, const OvVariant& value) {
        properties_[name] = value;
        return *this;
    }
    ScriptedObject& methodAdd(const OvString& name, std::uint32_t count, Method method) {
        methods_[{name, count}] = std::move(method);
        return *this;
    }
    // How often a method of that name was called.
    int callsOf(const OvString& name) const {
        auto found = calls_.find(name);
        return found == calls_.end() ? 0 : found->second;
    }

    OvString classNameGet() const override { return OvString(u"ScriptedObject"); }
    bool isKindOf(const OvString& className) const override {
        return className == OvString(u"ScriptedObject");
    }
    bool isIndexed() const override {
        return hasMethod(OvMethodKey(0, u"countGet")) &&
               (hasMethod(OvMethodKey(1, u"itemGet")) || hasMethod(OvMethodKey(2, u"itemSet")));
    }
    bool hasProperty(const OvString& name) const override { return properties_.count(name) != 0; }
    OvVariant propertyGet(const OvString& name) const override {
        auto found = properties_.find(name);
        if (found == properties_.end()) {
            OvException::Throw(u"Property '%s' not found", name);
        }
        return found->second;
    }
    bool hasMethod(const OvMethodKey& key) const override {
        return methods_.count({key.nameGet(), key.paramCountGet()}) != 0;
    }
    OvVariant call(const OvString& name) override { return invoke(name, {}); }
    OvVariant call(const OvString& name, const OvVariant& a1) override {
        return invoke(name, {a1});
    }
    OvVariant call(const OvString& name, const OvVariant& a1, const OvVariant& a2) override {
        return invoke(name, {a1, a2});
    }

    // Not reached by the variant.
    const OvClassDescriptor& classInfoGet() const override { unused(); }
    OvMetaclassIntfPtr metaclassGet() const override { unused(); }
    bool isKindOf(const OvReflectedClassIntfPtr&) const override { unused(); }
    bool isKindOf(const OvClassDescriptor&) const override { unused(); }
    void copyFrom(const OvBaseIntfPtr&) override { unused(); }
    OvBaseIntfPtr asWeakReference() const override { unused(); }
    bool isScripted() const override { unused(); }
    void attributesSet(const OvAttributesIntfPtr&) override { unused(); }
    void attributeAdd(const OvString&, const OvVariant&) override { unused(); }
    bool hasAttribute(const OvString&) const override { unused(); }
    OvStringArray attributeNamesGet() const override { unused(); }
    OvVariant attributeGet(const OvString&) const override { unused(); }
    OvStringArray propertyNamesGet() const override { unused(); }
    OvStringArray persistentPropertyNamesGet() const override { unused(); }
    bool propertyCanRead(const OvString&) const override { unused(); }
    bool propertyCanWrite(const OvString&) const override { unused(); }
    void propertySet(const OvString&, const OvVariant&) override { unused(); }
    OvStringArray propertyAttributeNamesGet(const OvString&) const override { unused(); }
    bool propertyHasAttribute(const OvString&, const OvString&) const override { unused(); }
    OvVariant propertyAttributeGet(const OvString&, const OvString&) const override { unused(); }
    OvString propertyLabelGet(const OvString&) const override { unused(); }
    OvString propertyDescriptionGet(const OvString&) const override { unused(); }
    bool hasClassMethod(const OvMethodKey&) const override { unused(); }
    OvVariant callMethod(const OvString&, const OvVariant&) override { unused(); }
    OvVariant call(const OvString&, const OvVariant&, const OvVariant&, const OvVariant&) override {
        unused();
    }
    OvVariant call(const OvString&, const OvVariant&, const OvVariant&, const OvVariant&,
                   const OvVariant&) override {
        unused();
    }
    OvVariant call(const OvString&, const OvVariant&, const OvVariant&, const OvVariant&,
                   const OvVariant&, const OvVariant&) override {
        unused();
    }
    OvVariant call(const OvString&, const OvVariant&, const OvVariant&, const OvVariant&,
                   const OvVariant&, const OvVariant&, const OvVariant&) override {
        unused();
    }
    OvVariant callClassMethod(const OvString&, const OvVariant&) const override { unused(); }
    OvVariant classCall(const OvString&) const override { unused(); }
    OvVariant classCall(const OvString&, const OvVariant&) const override { unused(); }
    OvVariant classCall(const OvString&, const OvVariant&, const OvVariant&) const override {
        unused();
    }
    OvVariant classCall(const OvString&, const OvVariant&, const OvVariant&,
                        const OvVariant&) const override {
        unused();
    }
    OvVariant classCall(const OvString&, const OvVariant&, const OvVariant&, const OvVariant&,
                        const OvVariant&) const override {
        unused();
    }
    OvVariant classCall(const OvString&, const OvVariant&, const OvVariant&, const OvVariant&,
                        const OvVariant&, const OvVariant&) const override {
        unused();
    }
    OvVariant classCall(const OvString&, const OvVariant&, const OvVariant&, const OvVariant&,
                        const OvVariant&, const OvVariant&, const OvVariant&) const override {
        unused();
    }

private:
    [[noreturn]] static void unused() { throw std::logic_error("not used by OvVariant"); }

    OvVariant invoke(const OvString& name, const Arguments& arguments) {
        ++calls_[name];
        auto found = methods_.find({name, static_cast<std::uint32_t>(arguments.size())});
        if (found == methods_.end()) {
            OvException::Throw(u"Method %s, taking %d parameters, is not found in class %s", name,
                               static_cast<std::int32_t>(arguments.size()), classNameGet());
        }
        return found->second(arguments);
    }

    int* destroyed_;
    std::map<OvString, OvVariant> properties_;
    std::map<std::pair<OvString, std::uint32_t>, Method> methods_;
    std::map<OvString, int> calls_;
};

// A heap-made scripted object and an owning pointer to it.
struct Scripted {
    ScriptedObject* object;
    OvBaseIntfPtr pointer;
};

inline Scripted scriptedMake(int* destroyed = nullptr) {
    ScriptedObject* object = ovNew<ScriptedObject>(destroyed);
    return {object, OvBaseIntfPtr(static_cast<OvBaseIntf*>(object), true, false)};
}

// An object whose "value" property is the given value.
inline OvVariant valueObject(const OvVariant& value) {
    Scripted made = scriptedMake();
    made.object->propertyAdd(u"value", value);
    return OvVariant(made.pointer);
}

} // namespace ovtest
