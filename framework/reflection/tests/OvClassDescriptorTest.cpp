#include "framework/reflection/OvClassDescriptor.h"

#include "ReflectionTestClasses.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvPropertyDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace reflecttest;

namespace {

const OvStringArray standardProperties = texts(
    {u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames", u"weakReference"});

OvStringArray joined(OvStringArray first, const OvStringArray& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::ptrdiff_t positionOf(const OvStringArray& names, const char16_t* name) {
    return std::find(names.begin(), names.end(), OvString(name)) - names.begin();
}

} // namespace

TEST(OvClassRegistry, FindsRegisteredClassesExactly) {
    const OvClassDescriptor& gadget = Gadget::classInfoGetStatic();
    EXPECT_EQ(OvClassRegistry::find(u"TestGadget", true), &gadget);
    EXPECT_EQ(OvClassRegistry::find(u"testgadget", false), nullptr);
    EXPECT_EQ(OvClassRegistry::find(u"NeverRegistered", false), nullptr);
    EXPECT_EQ(thrownMessage([] { OvClassRegistry::find(u"NeverRegistered", true); }),
              u"Class 'NeverRegistered' is not registered");
}

TEST(OvClassRegistry, AncestorRegistersBeforeDescendant) {
    Sensor::classInfoGetStatic();
    const OvStringArray names = OvClassRegistry::classNamesGet();
    const auto gadget = positionOf(names, u"TestGadget");
    const auto sensor = positionOf(names, u"TestSensor");
    ASSERT_LT(sensor, static_cast<std::ptrdiff_t>(names.size()));
    EXPECT_LT(gadget, sensor);
    EXPECT_EQ(std::count(names.begin(), names.end(), OvString(u"TestGadget")), 1);
}

TEST(OvClassRegistry, DuplicateNameIsRefusedAndFirstStays) {
    const OvClassDescriptor& gadget = Gadget::classInfoGetStatic();
    EXPECT_EQ(
        thrownMessage([] { OvClassDescriptor duplicate(u"TestGadget", OvString(), nullptr); }),
        u"Item 'TestGadget' already exists");
    EXPECT_EQ(OvClassRegistry::find(u"TestGadget", false), &gadget);
}

TEST(OvClassRegistry, DestroyedDescriptorLeavesAndNameCanReturn) {
    for (int round = 0; round < 2; ++round) {
        {
            const OvClassDescriptor temporary(u"TemporaryClass", OvString(), nullptr);
            EXPECT_EQ(OvClassRegistry::find(u"TemporaryClass", false), &temporary);
        }
        EXPECT_EQ(OvClassRegistry::find(u"TemporaryClass", false), nullptr);
    }
    const OvClassDescriptor unnamed(OvString(), OvString(), nullptr);
    EXPECT_EQ(OvClassRegistry::find(OvString(), false), nullptr);
    EXPECT_EQ(positionOf(OvClassRegistry::classNamesGet(), u""),
              static_cast<std::ptrdiff_t>(OvClassRegistry::classNamesGet().size()));
}

TEST(OvClassDescriptor, PropertyNamesAncestorsFirst) {
    const OvStringArray gadgetOwn =
        texts({u"baud", u"title", u"note", u"small", u"tiny", u"secret"});
    const OvClassDescriptor& sensor = Sensor::classInfoGetStatic();
    EXPECT_EQ(sensor.propertyNamesGet(false, true),
              joined(joined(standardProperties, gadgetOwn), texts({u"gain", u"note"})));
    EXPECT_EQ(sensor.propertyNamesGet(false, false), texts({u"gain", u"note"}));
    // Only properties with reader, writer and the persistent flag.
    EXPECT_EQ(sensor.propertyNamesGet(true, true), texts({u"baud", u"title", u"gain"}));
    EXPECT_EQ(sensor.propertyNamesGet(true, false), texts({u"gain"}));
}

TEST(OvClassDescriptor, PropertySearchNearestClassWins) {
    const OvClassDescriptor& sensor = Sensor::classInfoGetStatic();
    const OvClassDescriptor& gadget = Gadget::classInfoGetStatic();
    EXPECT_EQ(&sensor.propertyDescriptorGet(u"note", true)->ownerGet(), &sensor);
    EXPECT_EQ(&gadget.propertyDescriptorGet(u"note", true)->ownerGet(), &gadget);
    EXPECT_TRUE(sensor.hasProperty(u"baud", true));
    EXPECT_FALSE(sensor.hasProperty(u"baud", false));
    EXPECT_FALSE(sensor.hasProperty(u"Baud", true));
    EXPECT_EQ(thrownMessage([&] { sensor.propertyDescriptorGet(u"missing", true); }),
              u"There is no 'missing' property in class 'TestSensor'");
    EXPECT_EQ(thrownMessage([&] { sensor.propertyDescriptorGet(u"baud", false); }),
              u"There is no 'baud' property in class 'TestSensor'");
}

TEST(OvClassDescriptor, KindFollowsTheAncestorChain) {
    const struct {
        const OvClassDescriptor& cls;
        const char16_t* name;
        bool expected;
    } cases[] = {
        {Sensor::classInfoGetStatic(), u"TestSensor", true},
        {Sensor::classInfoGetStatic(), u"TestGadget", true},
        {Sensor::classInfoGetStatic(), u"testgadget", false},
        {Sensor::classInfoGetStatic(), u"TestWidget", false},
        {Gadget::classInfoGetStatic(), u"TestSensor", false},
        {Gadget::classInfoGetStatic(), u"TestGadget", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.cls.isKindOf(c.name), c.expected)
            << narrow(c.cls.nameGet()) << " " << narrow(c.name);
    }
}

TEST(OvClassDescriptor, DescriptionIsTranslatedOrTheName) {
    OvCoreHooks::translatorSet([](const OvString& source) { return OvString(u"T:") + source; });
    EXPECT_EQ(Gadget::classInfoGetStatic().descriptionGet(), u"T:A test gadget");
    EXPECT_EQ(Sensor::classInfoGetStatic().descriptionGet(), u"TestSensor");
    OvCoreHooks::translatorSet(nullptr);
    EXPECT_EQ(Gadget::classInfoGetStatic().descriptionGet(), u"A test gadget");
}

TEST(OvClassDescriptor, ClassAttributes) {
    const OvClassDescriptor cls(u"AttributedClass", u"Described", nullptr);
    EXPECT_EQ(cls.attributesGet()->attributeNamesGet(), texts({u"help"}));
    cls.attributeAdd(u"icon", OvVariant(u"dot"));
    EXPECT_EQ(thrownMessage([&] { cls.attributeAdd(u"icon", OvVariant(u"square")); }),
              u"Item 'icon' already exists in 'AttributedClass'");
    EXPECT_EQ(cls.attributesGet()->attributeGet(u"icon").asString(), u"dot");
    // A class never loses its attribute set.
    EXPECT_THROW(cls.attributesSet(OvAttributesIntfPtr()), OvException);
    EXPECT_TRUE(cls.attributesGet()->hasAttribute(u"help"));
}
