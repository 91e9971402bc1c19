// The reflected class "OvAssocContainer": its record, its members, and use by name only.

#include "ContainerTestSupport.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace containertest;

namespace {

const OvClassDescriptor& containerClass() {
    return OvAssocContainer::classInfoGetStatic();
}

// A container made and reached by its class name only, once the class is registered as the
// core registrar does at start-up.
ReflectedPtr containerByName() {
    containerClass();
    const OvClassDescriptor* info = OvClassRegistry::find(u"OvAssocContainer", true);
    return reflectedOf(info->classCall(u"new"));
}

TEST(OvAssocContainerClass, Record) {
    const OvClassDescriptor& info = containerClass();
    EXPECT_EQ(&OvAssocContainer::classInfoGetStatic(), &info);
    EXPECT_EQ(info.nameGet(), u"OvAssocContainer");
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_EQ(OvClassRegistry::find(u"OvAssocContainer", false), &info);
    const OvStringArray names = OvClassRegistry::classNamesGet();
    EXPECT_EQ(std::count(names.begin(), names.end(), OvString(u"OvAssocContainer")), 1);
    EXPECT_FALSE(info.attributesGet()->hasAttribute(u"help"));
    EXPECT_EQ(info.methodsGet().size(), 53u);
    EXPECT_EQ(info.classMethodsGet().size(), 2u);
    EXPECT_EQ(info.propertiesGet().size(), 9u);
    EXPECT_TRUE(info.isIndexed());
}

TEST(OvAssocContainerClass, OwnMethods) {
    struct Method {
        const char16_t* name;
        std::uint32_t params;
        std::int32_t signature;
    } methods[] = {
        {u"isEmpty", 0, 2},       {u"clear", 0, 0},       {u"allKeysGet", 0, 17},
        {u"allValuesGet", 0, 17}, {u"keyChange", 2, 74},  {u"valueGet", 1, 232},
        {u"valueGetDef", 2, 233}, {u"indexGet", 1, 73},   {u"valueSet", 2, 74},
        {u"newValueSet", 2, 74},  {u"keyExists", 1, 35},  {u"valueDelete", 1, 24},
        {u"itemsClear", 0, 0},    {u"itemDelete", 1, 24}, {u"countGet", 0, 31},
        {u"itemGet", 1, 73},      {u"itemSet", 2, 74},    {u"itemAppend", 1, 24},
    };
    for (const Method& m : methods) {
        SCOPED_TRACE(ovTestText(m.name));
        const OvMethodDescriptor* method =
            containerClass().methodDescriptorFind(OvMethodKey(m.params, m.name), false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), m.signature);
        EXPECT_TRUE(method->interfaceIdGet() == OvAssocContainerIntf::intfId);
        EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
    }
    for (std::uint32_t params : {0u, 1u}) {
        const OvMethodDescriptor* create =
            containerClass().classMethodDescriptorFind(OvMethodKey(params, u"new"), false);
        ASSERT_NE(create, nullptr);
        EXPECT_EQ(create->signatureGet(), params == 0 ? 32002 : 32046);
    }
}

TEST(OvAssocContainerClass, PropertiesAreReadOnly) {
    const ReflectedPtr container = containerByName();
    const OvStringArray all =
        ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                 u"weakReference", u"empty", u"count", u"keys", u"values"});
    EXPECT_EQ(container->propertyGet(u"propertyNames").asStringCollection(), all);
    EXPECT_TRUE(container->propertyGet(u"persistentPropertyNames").asStringCollection().empty());
    EXPECT_TRUE(container->propertyGet(u"attributeNames").asStringCollection().empty());
    for (const OvString& name : all) {
        SCOPED_TRACE(ovTestText(name));
        EXPECT_TRUE(container->propertyCanRead(name));
        EXPECT_FALSE(container->propertyCanWrite(name));
    }
    for (const char16_t* own : {u"empty", u"count", u"keys", u"values"}) {
        SCOPED_TRACE(ovTestText(own));
        EXPECT_TRUE(container->propertyAttributeNamesGet(own).empty());
    }
    EXPECT_EQ(ovThrownMessage([&] { container->propertyCanRead(u"size"); }),
              u"There is no 'size' property in class 'OvAssocContainer'");
    EXPECT_EQ(container->propertyLabelGet(u"type"), u"Type name");
    EXPECT_EQ(container->propertyGet(u"type").asString(), u"OvAssocContainer");

    container->propertySet(u"count", 5);
    EXPECT_EQ(container->propertyGet(u"count").asULong(), 0u);
}

TEST(OvAssocContainerClass, MethodTestsByName) {
    const ReflectedPtr container = containerByName();
    struct Case {
        const char16_t* test;
        const char16_t* name;
        std::uint32_t params;
        bool expected;
    } cases[] = {
        {u"hasMethod", u"call", 7, true},          {u"hasMethod", u"call", 8, false},
        {u"hasMethod", u"classCall", 1, true},     {u"hasMethod", u"new", 0, false},
        {u"hasMethod", u"isEmpty", 0, true},       {u"hasMethod", u"isEmpty", 1, false},
        {u"hasMethod", u"count", 0, false},        {u"hasMethod", u"countSet", 1, false},
        {u"hasMethod", u"itemSet", 2, true},       {u"hasClassMethod", u"new", 0, true},
        {u"hasClassMethod", u"new", 1, true},      {u"hasClassMethod", u"new", 2, false},
        {u"hasClassMethod", u"isEmpty", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.test) + " " + ovTestText(c.name));
        EXPECT_EQ(container->call(c.test, c.name, c.params).asBool(), c.expected);
    }
    EXPECT_TRUE(container->call(u"isIndexed").asBool());
    EXPECT_FALSE(container->call(u"isScripted").asBool());
    EXPECT_EQ(ovThrownMessage([&] { container->call(u"valueGet", 1, 2); }),
              u"Method valueGet, taking 2 parameters, is not found in class OvAssocContainer");
}

TEST(OvAssocContainerClass, UsedByNameOnly) {
    const ReflectedPtr container = containerByName();
    EXPECT_TRUE(container->propertyGet(u"empty").asBool());
    container->call(u"newValueSet", u"a", 1);
    container->call(u"itemAppend", collection({u"b", 2}));
    container->callMethod(u"newValueSet", collection({u"c", 3}));
    container->call(u"valueSet", u"c", 30);
    container->call(u"itemSet", 1, 20);
    container->call(u"keyChange", u"a", u"z");
    EXPECT_FALSE(container->propertyGet(u"empty").asBool());
    EXPECT_EQ(container->propertyGet(u"count").asULong(), 3u);
    EXPECT_EQ(container->propertyGet(u"keys").asStringCollection(), ovTexts({u"z", u"b", u"c"}));
    EXPECT_EQ(container->propertyGet(u"values").asStringCollection(),
              ovTexts({u"1", u"20", u"30"}));
    EXPECT_EQ(container->call(u"valueGet", u"b").asLong(), 20);
    EXPECT_EQ(container->call(u"valueGetDef", u"y", u"none").asString(), u"none");
    const OvVariant index = container->call(u"indexGet", u"c");
    EXPECT_EQ(index.typeGet(), OvVariant::VAR_UINT64);
    EXPECT_EQ(index.asULLong(), 2u);
    EXPECT_TRUE(container->call(u"keyExists", u"z").asBool());
    EXPECT_EQ(container->call(u"itemGet", 0).asStringCollection(), ovTexts({u"z", u"1"}));
    container->call(u"valueDelete", u"z");
    container->call(u"itemDelete", 0);
    EXPECT_EQ(container->call(u"countGet").asULong(), 1u);
    EXPECT_EQ(container->call(u"allKeysGet").asStringCollection(), ovTexts({u"c"}));
    EXPECT_EQ(container->call(u"allValuesGet").asStringCollection(), ovTexts({u"30"}));
    container->call(u"clear");
    EXPECT_TRUE(container->call(u"isEmpty").asBool());
    container->call(u"newValueSet", u"d", 4);
    container->call(u"itemsClear");
    EXPECT_TRUE(container->propertyGet(u"empty").asBool());
    EXPECT_EQ(ovThrownMessage([&] { container->call(u"valueGet", u"z"); }),
              u"Item with key 'z' could not be found");
}

// A variant holding a container walks it as an indexed value through countGet, itemGet and
// itemSet; it has no countSet.
TEST(OvAssocContainerClass, AVariantHoldingAContainerIsIndexed) {
    const ContainerPtr container = containerNew();
    container->newValueSet(u"a", 1);
    container->newValueSet(u"b", 2);
    OvVariant held(container);
    EXPECT_TRUE(held.isIndexed());
    EXPECT_EQ(held.countGet(), 2);
    EXPECT_EQ(held.itemGet(1).asStringCollection(), ovTexts({u"b", u"2"}));
    held.itemSet(0, 10);
    EXPECT_EQ(container->valueGet(u"a").asLong(), 10);
    EXPECT_EQ(ovThrownMessage([&] { held.countSet(1); }),
              u"Method countSet, taking 1 parameters, is not found in class OvAssocContainer");
}

TEST(OvAssocContainerClass, NewWithAnObjectTakesNoReference) {
    const OvVariant bound = NumberKey::make(1);
    OvBaseIntf* object = static_cast<OvBaseIntf*>(bound.asPointer());
    const std::int32_t before = object->refCountGet();
    const OvVariant container = OvAssocContainer::classInfoGetStatic().classCall(u"new", bound);
    EXPECT_EQ(object->refCountGet(), before);
    EXPECT_EQ(reflectedOf(container)->propertyGet(u"count").asULong(), 0u);
    const OvBaseIntf* made = static_cast<OvBaseIntf*>(container.asPointer());
    EXPECT_EQ(made->refCountGet(), 1);
}

} // namespace
