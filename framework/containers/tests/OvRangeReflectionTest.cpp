// The reflected class "OvRange": its record and members, calls by name, and the ways other
// code reaches a range: the membership test of a variant, kind tests and reading bounds.

#include "ContainerTestSupport.h"
#include "framework/containers/OvRange.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace containertest;

namespace {

const OvClassDescriptor& rangeClass() {
    return OvRange::classInfoGetStatic();
}

TEST(OvRangeClass, Record) {
    const OvClassDescriptor& info = rangeClass();
    EXPECT_EQ(&OvRange::classInfoGetStatic(), &info);
    EXPECT_EQ(info.nameGet(), u"OvRange");
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_EQ(OvClassRegistry::find(u"OvRange", false), &info);
    const OvStringArray names = OvClassRegistry::classNamesGet();
    EXPECT_EQ(std::count(names.begin(), names.end(), OvString(u"OvRange")), 1);
    EXPECT_EQ(info.attributesGet()->attributeNamesGet(), ovTexts({u"help"}));
    EXPECT_EQ(info.attributesGet()->attributeGet(u"help").asString(),
              u"Reflected inline range class");
    EXPECT_EQ(info.methodsGet().size(), 36u);
    EXPECT_EQ(info.classMethodsGet().size(), 9u);
    EXPECT_EQ(info.propertiesGet().size(), 9u);
    EXPECT_FALSE(info.isIndexed());
}

TEST(OvRangeClass, OwnMethods) {
    struct Method {
        const char16_t* name;
        std::uint32_t params;
        bool classMethod;
        std::int32_t signature;
        const char16_t* help;
    } methods[] = {
        {u"has", 1, false, 35, u"Return true if value is in range, false otherwise"},
        {u"new", 4, true, 32047, u"Create range object, given min, isStrictMin, max, isStrictMax"},
        {u"createMinExcl", 1, true, 32017,
         u"Create range excluding lower boundary, and the open higher one"},
        {u"createMinIncl", 1, true, 32017,
         u"Create range including lower boundary, and the open higher one"},
        {u"createMaxExcl", 1, true, 32017,
         u"Create range excluding higher boundary, and the open lower one"},
        {u"createMaxIncl", 1, true, 32017,
         u"Create range including higher boundary, and the open lower one"},
        {u"createMinExclMaxExcl", 2, true, 32028,
         u"Create range excluding both lower and higher boundaries"},
        {u"createMinInclMaxIncl", 2, true, 32028,
         u"Create range including both lower and higher boundaries"},
        {u"createMinExclMaxIncl", 2, true, 32028,
         u"Create range excluding lower, and including higher boundary"},
        {u"createMinInclMaxExcl", 2, true, 32028,
         u"Create range including lower, and excluding higher boundary"},
    };
    for (const Method& m : methods) {
        SCOPED_TRACE(ovTestText(m.name));
        const OvMethodKey key(m.params, m.name);
        const OvMethodDescriptor* method = m.classMethod
                                               ? rangeClass().classMethodDescriptorFind(key, false)
                                               : rangeClass().methodDescriptorFind(key, false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), m.signature);
        EXPECT_TRUE(method->interfaceIdGet() == OvIntfId{});
        EXPECT_EQ(method->attributesGet()->attributeGet(u"help").asString(), m.help);
    }
}

TEST(OvRangeClass, PropertiesCarryOnlyTheirDescription) {
    const ReflectedPtr range = reflectedOf(OvRange::createMinExcl(1));
    EXPECT_EQ(range->propertyGet(u"propertyNames").asStringCollection(),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"min", u"isStrictMin", u"max", u"isStrictMax"}));
    EXPECT_TRUE(range->propertyGet(u"persistentPropertyNames").asStringCollection().empty());
    EXPECT_EQ(range->propertyGet(u"attributeNames").asStringCollection(), ovTexts({u"help"}));
    EXPECT_EQ(range->propertyGet(u"type").asString(), u"OvRange");
    struct Property {
        const char16_t* name;
        const char16_t* help;
    } properties[] = {
        {u"min", u"Range minimum boundary"},
        {u"isStrictMin", u"Is minimum inclusive or strict (exclusive)"},
        {u"max", u"Range maximum boundary"},
        {u"isStrictMax", u"Is maximum inclusive or strict (exclusive)"},
    };
    for (const Property& p : properties) {
        SCOPED_TRACE(ovTestText(p.name));
        EXPECT_EQ(range->propertyAttributeNamesGet(p.name), ovTexts({u"help"}));
        for (const char16_t* absent : {u"label", u"default", u"restriction", u"persistent"}) {
            EXPECT_FALSE(range->propertyHasAttribute(p.name, absent));
        }
        EXPECT_EQ(range->propertyLabelGet(p.name), p.name);
        EXPECT_EQ(range->propertyDescriptionGet(p.name), OvString(u"\n") + p.help);
        EXPECT_TRUE(range->propertyCanRead(p.name));
        EXPECT_FALSE(range->propertyCanWrite(p.name));
    }
}

TEST(OvRangeClass, BoundsReadByNameAndNeverWritten) {
    const ReflectedPtr range = reflectedOf(OvRange::createMinExcl(1u));
    EXPECT_EQ(range->propertyGet(u"min").typeGet(), OvVariant::VAR_UINT);
    EXPECT_TRUE(range->propertyGet(u"isStrictMin").asBool());
    EXPECT_EQ(range->propertyGet(u"max").typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_FALSE(range->propertyGet(u"isStrictMax").asBool());
    EXPECT_EQ(reflectedOf(OvRange::createMaxIncl(4))->propertyGet(u"min").typeGet(),
              OvVariant::VAR_EMPTY);

    range->propertySet(u"max", 50);
    range->propertySet(u"isStrictMin", false);
    EXPECT_EQ(range->propertyGet(u"max").typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_TRUE(range->propertyGet(u"isStrictMin").asBool());
}

TEST(OvRangeClass, CallsByName) {
    const OvClassDescriptor& info = rangeClass();
    const ReflectedPtr made = reflectedOf(info.classCall(u"new", 1, u"false", 5, u"1"));
    EXPECT_TRUE(made->call(u"has", 1).asBool());
    EXPECT_FALSE(made->call(u"has", 5).asBool());
    EXPECT_EQ(made->call(u"has", 3).typeGet(), OvVariant::VAR_BOOL);

    const OvVariant factory = made->classCall(u"createMinInclMaxExcl", 0, 2);
    EXPECT_TRUE(reflectedOf(factory)->call(u"has", 0).asBool());
    EXPECT_FALSE(reflectedOf(factory)->call(u"has", 2).asBool());

    struct Case {
        const char16_t* test;
        const char16_t* name;
        std::uint32_t params;
        bool expected;
    } cases[] = {
        {u"hasMethod", u"has", 1, true},
        {u"hasMethod", u"has", 2, false},
        {u"hasMethod", u"new", 4, false},
        {u"hasClassMethod", u"new", 4, true},
        {u"hasClassMethod", u"createMinInclMaxIncl", 2, true},
        {u"hasClassMethod", u"new", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.test) + " " + ovTestText(c.name));
        EXPECT_EQ(made->call(c.test, c.name, c.params).asBool(), c.expected);
    }

    EXPECT_EQ(ovThrownMessage([&] { info.classCall(u"new", 1, 2, 3); }),
              u"Class method new, taking 3 parameters, is not found in class OvRange");
    EXPECT_EQ(ovThrownMessage([&] { info.classCall(u"createMinExcl", 1, 2); }),
              u"Class method createMinExcl, taking 2 parameters, is not found in class OvRange");
    EXPECT_EQ(ovThrownMessage([&] { made->call(u"createMinExcl", 1); }),
              u"Method createMinExcl, taking 1 parameters, is not found in class OvRange");
    EXPECT_EQ(ovThrownMessage([&] { made->call(u"has", 1, 2); }),
              u"Method has, taking 2 parameters, is not found in class OvRange");
}

// How the rest of the framework uses ranges: a variant's membership test calls "has" by name,
// and progress tasks check the kind and read the bounds by name.
TEST(OvRangeClass, ReachedThroughAVariant) {
    const OvVariant month = OvRange::createMinInclMaxIncl(1, 12);
    EXPECT_TRUE(month.hasMethod(u"has", 1));
    EXPECT_TRUE(month.has(12));
    EXPECT_FALSE(month.has(13));
    EXPECT_TRUE(month.has(collection({1, 6, 12})));
    EXPECT_FALSE(month.has(collection({1, 13})));
    EXPECT_TRUE(month.isKindOf(u"OvRange"));
    EXPECT_FALSE(month.isKindOf(u"OvAssocContainer"));
    EXPECT_EQ(reflectedOf(month)->propertyGet(u"min").asLong(), 1);
    EXPECT_EQ(reflectedOf(month)->propertyGet(u"max").asLong(), 12);
}

} // namespace
