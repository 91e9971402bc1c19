#include "framework/reflection/OvPropertyDescriptor.h"

#include "ReflectionTestClasses.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/reflection/OvClassDescriptor.h"

#include <gtest/gtest.h>

using namespace reflecttest;

namespace {

class Property : public ::testing::Test {
protected:
    void TearDown() override { OvCoreHooks::translatorSet(nullptr); }

    const OvPropertyDescriptor& property(const char16_t* name) {
        return *Sensor::classInfoGetStatic().propertyDescriptorGet(name, true);
    }

    OvBaseIntfPtr object = Sensor::create();
    OvIntfPtr<OvReflectedClassIntf> sensor = reflected(object);
};

std::int32_t fixedValue(const OvReflectedClassIntf&) {
    return 5;
}
void ignoreValue(OvReflectedClassIntf&, std::int32_t) {}

// A class holding one property, built for the length of a test.
OvClassRegistration registrationWith(const OvVariant& defaultValue, const OvVariant& restriction,
                                     bool persistent, bool withWriter) {
    return OvClassRegistration(u"PropertyCase", OvString(), nullptr,
                               OvClassRegistration::Members::own, [&](OvClassRegistration& r) {
                                   r.property(u"level", OvString(), OvString(), defaultValue,
                                              OvPropertyAccessor::reader<3>(&fixedValue),
                                              withWriter
                                                  ? OvPropertyAccessor::writer<26>(&ignoreValue)
                                                  : OvPropertyAccessor::none(),
                                              restriction, persistent);
                               });
}

} // namespace

TEST_F(Property, AttributesInFixedOrder) {
    EXPECT_EQ(sensor->propertyAttributeNamesGet(u"baud"),
              texts({u"default", u"label", u"help", u"restriction", u"persistent"}));
    EXPECT_EQ(sensor->propertyAttributeGet(u"baud", u"default").asLong(), 9600);
    EXPECT_TRUE(sensor->propertyHasAttribute(u"baud", u"restriction"));
    EXPECT_TRUE(sensor->propertyAttributeNamesGet(u"small").empty());
    EXPECT_FALSE(sensor->propertyHasAttribute(u"small", u"label"));
    EXPECT_EQ(thrownMessage([&] { sensor->propertyAttributeGet(u"small", u"label"); }),
              u"Item 'label' does not exist in 'small'");
    EXPECT_EQ(thrownMessage([&] { property(u"title").defaultGet(); }),
              u"Item 'default' does not exist in 'title'");
}

TEST_F(Property, PersistentNeedsReaderAndWriter) {
    const struct {
        const char16_t* name;
        bool canRead, canWrite, persistent;
    } cases[] = {
        {u"baud", true, true, true},   {u"note", true, false, false},
        {u"tiny", true, false, false}, {u"secret", false, true, false},
        {u"gain", true, true, true},   {u"type", true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sensor->propertyCanRead(c.name), c.canRead) << narrow(c.name);
        EXPECT_EQ(sensor->propertyCanWrite(c.name), c.canWrite) << narrow(c.name);
        EXPECT_EQ(property(c.name).isPersistent(), c.persistent) << narrow(c.name);
        EXPECT_EQ(sensor->propertyHasAttribute(c.name, u"persistent"), c.persistent);
    }
}

TEST_F(Property, ReadersAndWritersConvert) {
    sensor->propertySet(u"baud", OvVariant(u"19200"));
    EXPECT_EQ(sensor->propertyGet(u"baud").typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(sensor->propertyGet(u"baud").asLong(), 19200);
    // A 16-bit word is refused above 65535, never cut.
    EXPECT_THROW(sensor->propertySet(u"small", 70000), OvException);
    sensor->propertySet(u"small", 65535);
    EXPECT_EQ(sensor->propertyGet(u"small").typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(sensor->propertyGet(u"tiny").typeGet(), OvVariant::VAR_BYTE);
    EXPECT_EQ(sensor->propertyGet(u"tiny").asLong(), 200);
    sensor->propertySet(u"gain", OvVariant(u"2.25"));
    EXPECT_EQ(sensor->propertyGet(u"gain").asDouble(), 2.25);
    // The restriction is not consulted on writing.
    sensor->propertySet(u"baud", 1234);
    EXPECT_EQ(sensor->propertyGet(u"baud").asLong(), 1234);
    EXPECT_THROW(sensor->propertySet(u"baud", OvVariant()), OvException);
    EXPECT_EQ(sensor->propertyGet(u"baud").asLong(), 1234);
}

TEST_F(Property, MissingAccessorsAreSilent) {
    sensor->propertySet(u"secret", OvVariant(u"hidden"));
    EXPECT_EQ(static_cast<Sensor*>(reflected(object).get())->secretPeek(), u"hidden");
    EXPECT_EQ(sensor->propertyGet(u"secret").typeGet(), OvVariant::VAR_EMPTY);
    sensor->propertySet(u"type", OvVariant(u"Other"));
    EXPECT_EQ(sensor->propertyGet(u"type").asString(), u"TestSensor");
    EXPECT_EQ(thrownMessage([&] { sensor->propertyGet(u"missing"); }),
              u"There is no 'missing' property in class 'TestSensor'");
    EXPECT_EQ(thrownMessage([&] { property(u"baud").valueGet(nullptr); }),
              u"Cannot get property without an object");
    EXPECT_EQ(thrownMessage([&] { property(u"baud").valueSet(nullptr, 1); }),
              u"Cannot set property without an object");
}

TEST_F(Property, DefaultsAreWrittenThroughTheWriters) {
    sensor->propertySet(u"baud", 19200);
    sensor->propertySet(u"gain", 3.0);
    Sensor::classInfoGetStatic().propertiesResetToDefault(object.get());
    EXPECT_EQ(sensor->propertyGet(u"baud").asLong(), 9600);
    EXPECT_EQ(sensor->propertyGet(u"gain").asDouble(), 1.5);
    // Gadget's "note" has a default; Sensor's own "note" has none and no writer.
    EXPECT_EQ(sensor->propertyGet(u"note").asString(), u"none");
    EXPECT_EQ(thrownMessage([&] { property(u"title").defaultReset(object.get()); }),
              u"Property 'TestGadget.title' does not have default value");
    EXPECT_EQ(thrownMessage([&] { property(u"baud").defaultReset(nullptr); }),
              u"Cannot set property without an object");
}

TEST_F(Property, LabelsAndDescriptionsAreTranslated) {
    OvCoreHooks::translatorSet([](const OvString& source) { return OvString(u"T:") + source; });
    EXPECT_EQ(sensor->propertyLabelGet(u"baud"), u"T:Baud rate");
    EXPECT_EQ(sensor->propertyDescriptionGet(u"baud"), u"\nT:Line speed");
    EXPECT_EQ(sensor->propertyLabelGet(u"gain"), u"gain");
    EXPECT_EQ(sensor->propertyDescriptionGet(u"gain"), u"gain");
    EXPECT_EQ(sensor->propertyLabelGet(u"note"), u"T:Sensor note");
}

TEST(PropertyDescriptor, DefaultAndRestriction) {
    const OvVariant allowed = collection({1, 5, 9});
    const struct {
        OvVariant defaultValue;
        OvVariant restriction;
        bool builds;
        bool hasDefault;
    } cases[] = {
        {OvVariant(5), allowed, true, true},
        {OvVariant(u"9"), allowed, true, true},
        {OvVariant(), allowed, true, false},
        {OvVariant::nullObjectGet(), OvVariant(), true, false},
        {OvVariant(7), OvVariant(), true, true},
    };
    for (const auto& c : cases) {
        const OvClassRegistration registration =
            registrationWith(c.defaultValue, c.restriction, false, true);
        const OvPropertyDescriptor* level =
            registration.classGet().propertyDescriptorGet(u"level", false);
        EXPECT_EQ(level->hasDefault(), c.hasDefault);
        EXPECT_TRUE(level->restrictionCheck(5, true));
    }
    EXPECT_EQ(thrownMessage([&] { registrationWith(OvVariant(4), allowed, false, true); }),
              u"Property 'level' value does not comply with restriction");
    EXPECT_FALSE(OvClassRegistry::find(u"PropertyCase", false));

    const OvClassRegistration registration = registrationWith(OvVariant(), allowed, true, false);
    const OvPropertyDescriptor* level =
        registration.classGet().propertyDescriptorGet(u"level", false);
    EXPECT_FALSE(level->restrictionCheck(4, false));
    EXPECT_TRUE(level->restrictionCheck(collection({1, 9}), false));
    EXPECT_EQ(thrownMessage([&] { level->restrictionCheck(4, true); }),
              u"Property 'level' value does not comply with restriction");
    // Declared persistent but without a writer.
    EXPECT_FALSE(level->isPersistent());
    EXPECT_FALSE(level->attributesGet()->hasAttribute(u"persistent"));
}
