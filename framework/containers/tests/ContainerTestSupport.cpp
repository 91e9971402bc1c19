#include "ContainerTestSupport.h"

#include "framework/reflection/OvClassRegistration.h"

namespace containertest {

namespace {

std::int32_t ordered(std::int32_t mine, const OvVariant& other) {
    const std::int32_t theirs = other.asLong();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

template <class T> OvVariant heldObject(T* object) {
    object->onHeapSet();
    return OvVariant(OvBaseIntfPtr(static_cast<OvBaseIntf*>(object), true, false));
}

} // namespace

OvStringArray keyTexts(const OvAssocContainerIntf& container) {
    return container.allKeysGet().asStringCollection();
}

std::string describe(const OvVariant& value) {
    std::string text = ovTestText(variantTypeSymbolGet(value.typeGet()));
    try {
        text += " '" + ovTestText(value.asString()) + "'";
    } catch (const OvException&) {
        // A value without a text form is named by its type alone.
    }
    return text;
}

OvVariant NumberKey::make(std::int32_t number) {
    return heldObject(new NumberKey(number));
}

std::int32_t NumberKey::compare(const OvVariant& other) const {
    return ordered(number_, other);
}

const OvClassDescriptor& NumberKey::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"TestNumberKey", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<36>(u"compare", &NumberKey::compare);
            r.property(u"value", OvString(), OvString(), OvVariant(),
                       OvPropertyAccessor::reader<3>(&NumberKey::numberGet),
                       OvPropertyAccessor::none(), OvVariant(), false);
        });
    return registration.classGet();
}

OvVariant ScriptKey::make(std::int32_t number, bool isRoot) {
    return heldObject(new ScriptKey(number, isRoot));
}

std::int32_t ScriptKey::compare(const OvVariant& other) const {
    return ordered(number_, other);
}

const OvClassDescriptor& ScriptKey::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"OvScriptObject", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.method<36>(u"compare", &ScriptKey::compare);
            r.method<2>(u"isRoot", &ScriptKey::isRoot);
            r.property(u"value", OvString(), OvString(), OvVariant(),
                       OvPropertyAccessor::reader<3>(&ScriptKey::numberGet),
                       OvPropertyAccessor::none(), OvVariant(), false);
        });
    return registration.classGet();
}

OvVariant ChaoticKey::make() {
    return heldObject(new ChaoticKey());
}

std::int32_t ChaoticKey::compare(const OvVariant&) const {
    return calls_++ % 3 - 1;
}

const OvClassDescriptor& ChaoticKey::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"TestChaoticKey", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) { r.method<36>(u"compare", &ChaoticKey::compare); });
    return registration.classGet();
}

OvVariant UncomparableKey::make() {
    return heldObject(new UncomparableKey());
}

const OvClassDescriptor& UncomparableKey::classInfoGetStatic() {
    static const OvClassRegistration registration(u"TestUncomparableKey", OvString(), nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  [](OvClassRegistration&) {});
    return registration.classGet();
}

OvVariant PlainObject::make() {
    return heldObject(new PlainObject());
}

OvVariant ContainerWatcher::make(const OvAssocContainerIntf& container, std::int32_t* seenCount) {
    return heldObject(new ContainerWatcher(container, seenCount));
}

// A failure here is recorded as -2: a destructor must not throw.
ContainerWatcher::~ContainerWatcher() {
    try {
        const std::uint32_t count = container_.countGet();
        for (std::uint32_t i = 0; i < count; ++i) {
            container_.itemGet(OvVariant(i));
        }
        container_.allKeysGet();
        *seenCount_ = static_cast<std::int32_t>(count);
    } catch (const OvException&) {
        *seenCount_ = -2;
    }
}

} // namespace containertest
