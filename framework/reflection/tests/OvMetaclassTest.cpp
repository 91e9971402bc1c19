#include "framework/reflection/OvMetaclass.h"

#include "ReflectionTestClasses.h"
#include "framework/reflection/OvEnumeration.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace reflecttest;

namespace {

bool contains(const OvStringArray& names, const char16_t* name) {
    return std::find(names.begin(), names.end(), OvString(name)) != names.end();
}

class Metaclass : public ::testing::Test {
protected:
    void SetUp() override {
        Sensor::classInfoGetStatic();
        OvMetaclass::classInfoGetStatic();
    }
    OvMetaclassIntfPtr meta = OvMetaclass::instanceGet();
};

} // namespace

TEST_F(Metaclass, SingletonIsNeverCounted) {
    EXPECT_FALSE(meta.ownGet());
    EXPECT_EQ(meta.get(), OvMetaclass::instanceGet().get());
    EXPECT_EQ(meta->refCountGet(), 0);
    const OvIntfPtr<OvReflectedClassIntf> reflectedMeta(meta);
    EXPECT_EQ(reflectedMeta->classNameGet(), u"OvMetaclass");
    EXPECT_EQ(reflectedMeta->metaclassGet().get(), meta.get());
    EXPECT_EQ(reflected(Gadget::create())->metaclassGet().get(), meta.get());
    const OvVariant byName = OvMetaclass::classInfoGetStatic().classCall(u"get");
    EXPECT_EQ(byName.asPointer(), OvBaseIntfPtr(meta).get());
}

TEST_F(Metaclass, ClassesAndAncestry) {
    EXPECT_TRUE(contains(meta->objectNamesGet(), u"TestSensor"));
    EXPECT_TRUE(meta->hasClass(u"OvMetaclass"));
    EXPECT_FALSE(meta->hasClass(u"Unregistered"));
    EXPECT_FALSE(meta->hasClass(OvString()));
    EXPECT_EQ(meta->baseObjectNamesGet(u"TestSensor"), texts({u"TestGadget"}));
    EXPECT_TRUE(meta->baseObjectNamesGet(u"TestGadget").empty());
    EXPECT_TRUE(meta->isKindOf(u"TestSensor", u"TestGadget"));
    EXPECT_FALSE(meta->isKindOf(u"TestGadget", u"TestSensor"));
    EXPECT_EQ(thrownMessage([&] { meta->isKindOf(u"Unregistered", u"TestGadget"); }),
              u"Class 'Unregistered' is not registered");
    EXPECT_EQ(thrownMessage([&] { meta->methodNamesGet(u"Unregistered"); }),
              u"Class 'Unregistered' is not registered");
}

TEST_F(Metaclass, MethodLists) {
    const OvStringArray methods = meta->methodNamesGet(u"TestGadget");
    for (const char16_t* name :
         {u"propertyGet|1", u"propertySet|2", u"call|1", u"call|7", u"sum|6", u"hasMethod|2"}) {
        EXPECT_TRUE(contains(methods, name)) << narrow(name);
    }
    EXPECT_EQ(meta->thisMethodNamesGet(u"TestSensor"), texts({u"sum|0"}));
    EXPECT_EQ(meta->classMethodNamesGet(u"OvMetaclass"), texts({u"get|0"}));
    EXPECT_EQ(meta->thisClassMethodNamesGet(u"TestSensor"), texts({u"new|0"}));
    EXPECT_EQ(meta->classMethodNamesGet(u"TestSensor"), texts({u"new|0", u"new|1", u"new|0"}));
    EXPECT_TRUE(meta->hasMethod(u"TestGadget", u"propertyGet|1"));
    EXPECT_FALSE(meta->hasMethod(u"TestGadget", u"propertyGet|2"));
    EXPECT_TRUE(meta->hasClassMethod(u"TestSensor", u"new|1"));
    EXPECT_EQ(thrownMessage([&] { meta->hasMethod(u"TestGadget", u"propertyGet"); }),
              u"Invalid method mangled name 'propertyGet'");
}

TEST_F(Metaclass, PropertiesAndAttributes) {
    EXPECT_EQ(meta->thisPropertyNamesGet(u"TestSensor"), texts({u"gain", u"note"}));
    EXPECT_EQ(meta->thisPersistentPropertyNamesGet(u"TestSensor"), texts({u"gain"}));
    EXPECT_EQ(meta->persistentPropertyNamesGet(u"TestSensor"), texts({u"baud", u"title", u"gain"}));
    EXPECT_EQ(meta->propertyNamesGet(u"TestSensor").front(), u"type");
    EXPECT_TRUE(meta->hasProperty(u"TestSensor", u"baud"));
    EXPECT_FALSE(meta->hasProperty(u"TestSensor", u"missing"));
    EXPECT_TRUE(meta->propertyCanRead(u"TestSensor", u"note"));
    EXPECT_FALSE(meta->propertyCanWrite(u"TestSensor", u"note"));
    EXPECT_EQ(meta->propertyLabelGet(u"TestGadget", u"baud"), u"Baud rate");
    EXPECT_EQ(meta->propertyDescriptionGet(u"TestGadget", u"baud"), u"\nLine speed");
    EXPECT_EQ(meta->propertyAttributeGet(u"TestGadget", u"baud", u"default").asLong(), 9600);
    EXPECT_TRUE(meta->propertyHasAttribute(u"TestGadget", u"baud", u"persistent"));
    EXPECT_EQ(meta->propertyAttributeNamesGet(u"TestSensor", u"gain"),
              texts({u"default", u"persistent"}));
    EXPECT_EQ(thrownMessage([&] { meta->propertyCanRead(u"TestSensor", u"missing"); }),
              u"There is no 'missing' property in class 'TestSensor'");

    EXPECT_EQ(meta->attributeGet(u"TestGadget", u"help").asString(), u"A test gadget");
    EXPECT_TRUE(meta->hasAttribute(u"TestGadget", u"help"));
    EXPECT_FALSE(meta->hasAttribute(u"TestSensor", u"help"));
    EXPECT_TRUE(meta->attributeNamesGet(u"TestSensor").empty());
    EXPECT_EQ(thrownMessage([&] { meta->attributeGet(u"TestSensor", u"help"); }),
              u"Item 'help' does not exist in 'TestSensor'");
}

TEST_F(Metaclass, CreatesObjectsByClassName) {
    const OvVariant gadget = meta->objectCreate(u"TestGadget");
    EXPECT_TRUE(gadget.isKindOf(u"TestGadget"));
    EXPECT_EQ(reflected(gadget.asObject())->propertyGet(u"baud").asLong(), 9600);
    const OvVariant fast = meta->objectCreate(u"TestGadget", 115200);
    EXPECT_EQ(reflected(fast.asObject())->propertyGet(u"baud").asLong(), 115200);
    // An ancestor's "new" does not count.
    EXPECT_EQ(thrownMessage([&] { meta->objectCreate(u"TestSensor", 1); }),
              u"Class method new, taking 1 parameters, is not found in class TestSensor");
    EXPECT_THROW(meta->objectCreate(u"TestGadget", 1, 2), OvException);
    EXPECT_THROW(meta->objectCreate(u"OvEnumeration"), OvException);
}

TEST_F(Metaclass, ReachableByName) {
    const OvIntfPtr<OvReflectedClassIntf> byName(meta);
    // Its own two-parameter hasMethod replaces the standard one.
    EXPECT_TRUE(byName->call(u"hasMethod", OvVariant(u"TestGadget"), OvVariant(u"sum|2")).asBool());
    EXPECT_TRUE(
        byName->call(u"isKindOf", OvVariant(u"TestSensor"), OvVariant(u"TestGadget")).asBool());
    EXPECT_TRUE(byName->call(u"isKindOf", OvVariant(u"OvMetaclass")).asBool());
    EXPECT_TRUE(byName->call(u"objectCreate", OvVariant(u"TestSensor")).isKindOf(u"TestSensor"));
    EXPECT_EQ(byName->call(u"objectNamesGet").asStringCollection(), meta->objectNamesGet());
    EXPECT_TRUE(byName->hasMethod(OvMethodKey(2, u"propertyAttributeGet")));
    EXPECT_TRUE(byName->hasMethod(OvMethodKey(3, u"propertyAttributeGet")));
    EXPECT_TRUE(byName->hasMethod(OvMethodKey(6, u"objectCreate")));
    EXPECT_FALSE(byName->hasMethod(OvMethodKey(7, u"objectCreate")));
}
