// The reflected-object members that the container and the range share: interface ids, names,
// kinds, copying, weak references and class attributes, for both classes side by side.

#include "ContainerTestSupport.h"
#include "framework/containers/OvRange.h"
#include "framework/reflection/OvMetaclass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace containertest;

namespace {

struct Kind {
    const char16_t* name;
    std::function<OvVariant()> make;
    bool indexed;
};

const Kind kinds[] = {
    {u"OvAssocContainer", [] { return OvVariant(OvAssocContainer::create()); }, true},
    {u"OvRange", [] { return OvRange::createMinInclMaxIncl(1, 2); }, false},
};

OvBaseIntf* baseOf(const OvVariant& held) {
    return static_cast<OvBaseIntf*>(held.asPointer());
}

TEST(OvContainerObjectMembers, InterfacesAnswered) {
    const OvIntfId unknown{1, 2, 3, 4};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(ovTestText(kind.name));
        const OvVariant held = kind.make();
        OvBaseIntf* object = baseOf(held);
        struct Case {
            OvIntfId id;
            bool answered;
        } cases[] = {
            {OvBaseIntf::intfId, true},
            {OvReflectedClassIntf::intfId, true},
            {OvAssocContainerIntf::intfId, kind.indexed},
            {unknown, false},
        };
        for (const Case& c : cases) {
            for (bool take : {false, true}) {
                void* view = object->requestIntf(c.id, take);
                EXPECT_EQ(view != nullptr, c.answered);
                EXPECT_EQ(object->refCountGet(), 1 + (take && c.answered ? 1 : 0));
                if (take && view != nullptr) {
                    object->decRef();
                }
            }
        }
    }
}

TEST(OvContainerObjectMembers, NamesAndKinds) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(ovTestText(kind.name));
        const OvVariant held = kind.make();
        const ReflectedPtr object = reflectedOf(held);
        EXPECT_EQ(object->typeNameGet(), kind.name);
        EXPECT_EQ(object->classNameGet(), kind.name);
        EXPECT_TRUE(object->typeIs(kind.name));
        EXPECT_FALSE(object->typeIs(OvString::toUpper(kind.name, OvLocale::defaultGet())));
        EXPECT_EQ(object->isIndexed(), kind.indexed);
        EXPECT_FALSE(object->isScripted());
        EXPECT_EQ(object->metaclassGet().get(), OvMetaclass::instanceGet().get());
        for (const Kind& other : kinds) {
            const bool same = &other == &kind;
            EXPECT_EQ(object->isKindOf(OvString(other.name)), same);
            EXPECT_EQ(object->isKindOf(reflectedOf(other.make())), same);
        }
        EXPECT_FALSE(object->isKindOf(ReflectedPtr()));
    }
}

TEST(OvContainerObjectMembers, CopyFromCopiesNothingAndRefusesOtherKinds) {
    const ContainerPtr target = containerNew();
    target->newValueSet(u"a", 1);
    const ContainerPtr source = containerNew();
    source->newValueSet(u"b", 2);
    ReflectedPtr(target)->copyFrom(OvBaseIntfPtr(source));
    EXPECT_EQ(keyTexts(*target.get()), ovTexts({u"a"}));
    EXPECT_EQ(keyTexts(*source.get()), ovTexts({u"b"}));

    const OvVariant range = OvRange::createMinExcl(1);
    reflectedOf(range)->copyFrom(OvRange::createMaxIncl(9).asObject());
    EXPECT_EQ(reflectedOf(range)->propertyGet(u"min").asLong(), 1);
    EXPECT_TRUE(reflectedOf(range)->propertyGet(u"isStrictMin").asBool());
    EXPECT_EQ(reflectedOf(range)->propertyGet(u"max").typeGet(), OvVariant::VAR_EMPTY);

    struct Case {
        const char* name;
        ReflectedPtr target;
        OvBaseIntfPtr source;
    } cases[] = {
        {"range into container", ReflectedPtr(target), range.asObject()},
        {"container into range", reflectedOf(range), OvBaseIntfPtr(source)},
        {"null into container", ReflectedPtr(target), OvBaseIntfPtr()},
        {"plain object into range", reflectedOf(range), PlainObject::make().asObject()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ovThrownMessage([&] { c.target->copyFrom(c.source); }),
                  u"Could not copy from object of different type");
    }
    EXPECT_EQ(keyTexts(*target.get()), ovTexts({u"a"}));
}

TEST(OvContainerObjectMembers, WeakReferencesDoNotKeepTheObject) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(ovTestText(kind.name));
        OvVariant held = kind.make();
        const ReflectedPtr weakObject = reflectedOf(held).weakGet();
        const OvBaseIntfPtr weak = weakObject->asWeakReference();
        const OvVariant weakVariant = weakObject->propertyGet(u"weakReference");
        EXPECT_FALSE(weak.ownGet());
        EXPECT_EQ(weak.get(), baseOf(held));
        EXPECT_EQ(weakVariant.asPointer(), held.asPointer());
        EXPECT_EQ(baseOf(held)->refCountGet(), 1);
    }
    // The object goes with its last owner, the weak variant of its own bound notwithstanding.
    const int before = NumberKey::liveCount;
    OvVariant range = OvRange::createMinIncl(NumberKey::make(1));
    const OvVariant weakRange = reflectedOf(range)->propertyGet(u"weakReference");
    range = OvVariant();
    EXPECT_EQ(NumberKey::liveCount, before);
}

TEST(OvContainerObjectMembers, ClassAttributes) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(ovTestText(kind.name));
        const ReflectedPtr object = reflectedOf(kind.make());
        EXPECT_FALSE(object->hasAttribute(u"never added"));
        EXPECT_EQ(ovThrownMessage([&] { object->attributeGet(u"never added"); }),
                  u"Attribute 'never added' could not be found in '" + OvString(kind.name) + u"'");
        EXPECT_EQ(ovThrownMessage([&] { object->propertyAttributeGet(u"type", u"help"); }),
                  u"Item 'help' does not exist in 'type'");
        EXPECT_EQ(ovThrownMessage([&] { object->propertyGet(u"size"); }),
                  u"There is no 'size' property in class '" + OvString(kind.name) + u"'");
    }
    const ReflectedPtr range = reflectedOf(OvRange::createMinIncl(0));
    EXPECT_TRUE(range->hasAttribute(u"help"));
    EXPECT_EQ(ovThrownMessage([&] { range->attributeAdd(u"help", u"other"); }),
              u"Item 'help' already exists in 'OvRange'");
    EXPECT_EQ(range->attributeGet(u"help").asString(), u"Reflected inline range class");
}

} // namespace
