#include "framework/reflection/OvReflectedImpl.h"

#include "ReflectionTestClasses.h"
#include "framework/reflection/OvAttributes.h"
#include "framework/reflection/OvMetaclass.h"

#include <gtest/gtest.h>

using namespace reflecttest;

namespace {

class ReflectedObject : public ::testing::Test {
protected:
    OvBaseIntfPtr gadgetObject = Gadget::create();
    OvIntfPtr<OvReflectedClassIntf> gadget = reflected(gadgetObject);
    OvBaseIntfPtr sensorObject = Sensor::create();
    OvIntfPtr<OvReflectedClassIntf> sensor = reflected(sensorObject);
};

} // namespace

TEST_F(ReflectedObject, NamesAndKinds) {
    EXPECT_EQ(sensor->typeNameGet(), u"TestSensor");
    EXPECT_EQ(sensor->classNameGet(), u"TestSensor");
    EXPECT_EQ(&sensor->classInfoGet(), &Sensor::classInfoGetStatic());
    EXPECT_TRUE(sensor->typeIs(u"TestSensor"));
    EXPECT_FALSE(sensor->typeIs(u"testsensor"));

    const OvBaseIntfPtr widgetObject = ovCreate<OvBaseIntf, Widget>();
    const struct {
        const OvIntfPtr<OvReflectedClassIntf>& self;
        OvIntfPtr<OvReflectedClassIntf> other;
        bool expected;
    } cases[] = {
        {sensor, reflected(Sensor::create()), true},
        {sensor, gadget, true},  // the other's class is an ancestor
        {gadget, sensor, false}, // a descendant is not
        {gadget, reflected(widgetObject), false},
        {gadget, OvIntfPtr<OvReflectedClassIntf>(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.self->isKindOf(c.other), c.expected);
    }
    EXPECT_TRUE(sensor->isKindOf(Gadget::classInfoGetStatic()));
    EXPECT_FALSE(gadget->isKindOf(Sensor::classInfoGetStatic()));
    EXPECT_TRUE(sensor->isKindOf(OvString(u"TestGadget")));
}

TEST_F(ReflectedObject, StandardMembersByName) {
    EXPECT_EQ(gadget->call(u"propertyGet", OvVariant(u"type")).asString(), u"TestGadget");
    const OvStringArray names =
        sensor->call(u"propertyGet", OvVariant(u"propertyNames")).asStringCollection();
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(OvStringArray(names.begin(), names.begin() + 5),
              texts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                     u"weakReference"}));
    EXPECT_EQ(sensor->propertyGet(u"persistentPropertyNames").asStringCollection(),
              texts({u"baud", u"title", u"gain"}));
    sensor->call(u"propertySet", OvVariant(u"title"), OvVariant(u"by name"));
    EXPECT_EQ(sensor->propertyGet(u"title").asString(), u"by name");
    EXPECT_TRUE(sensor->call(u"isKindOf", OvVariant(u"TestGadget")).asBool());
    EXPECT_FALSE(sensor->call(u"isScripted").asBool());
    EXPECT_FALSE(sensor->call(u"isIndexed").asBool());
    EXPECT_EQ(sensor->call(u"propertyLabelGet", OvVariant(u"baud")).asString(), u"Baud rate");
    EXPECT_EQ(sensor->call(u"call", OvVariant(u"sum"), 2, 3).asLong(), 5);
    EXPECT_EQ(sensor->call(u"callMethod", OvVariant(u"sum"), collection({2, 3, 4})).asLong(), 9);
    EXPECT_TRUE(sensor->call(u"classCall", OvVariant(u"new")).isKindOf(u"TestSensor"));
}

TEST_F(ReflectedObject, MethodTestsByNameAndCount) {
    const struct {
        const char16_t* name;
        std::uint32_t count;
        bool method, classMethod;
    } cases[] = {
        {u"propertyGet", 1, true, false}, {u"propertyGet", 2, false, false},
        {u"call", 1, true, false},        {u"call", 7, true, false},
        {u"call", 8, false, false},       {u"classCall", 7, true, false},
        {u"new", 1, false, true},         {u"sum", 6, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sensor->hasMethod(OvMethodKey(c.count, c.name)), c.method) << narrow(c.name);
        EXPECT_EQ(sensor->call(u"hasMethod", OvVariant(c.name), c.count).asBool(), c.method);
        EXPECT_EQ(sensor->call(u"hasClassMethod", OvVariant(c.name), c.count).asBool(),
                  c.classMethod);
    }
}

TEST_F(ReflectedObject, CopyFromSameClassOrDescendant) {
    sensor->propertySet(u"baud", 19200);
    sensor->propertySet(u"title", OvVariant(u"copied"));
    sensor->propertySet(u"note", OvVariant(u"not persistent"));
    gadget->copyFrom(sensorObject);
    EXPECT_EQ(gadget->propertyGet(u"baud").asLong(), 19200);
    EXPECT_EQ(gadget->propertyGet(u"title").asString(), u"copied");
    EXPECT_EQ(gadget->propertyGet(u"note").asString(), u"none");

    const OvBaseIntfPtr other = Sensor::create();
    reflected(other)->propertySet(u"gain", 4.0);
    sensor->call(u"copyFrom", other);
    EXPECT_EQ(sensor->propertyGet(u"gain").asDouble(), 4.0);
    EXPECT_EQ(sensor->propertyGet(u"baud").asLong(), 9600);
}

TEST_F(ReflectedObject, CopyFromAnythingElseChangesNothing) {
    sensor->propertySet(u"title", OvVariant(u"kept"));
    const OvBaseIntfPtr widgetObject = ovCreate<OvBaseIntf, Widget>();
    const OvBaseIntfPtr sources[] = {gadgetObject, widgetObject, OvBaseIntfPtr(),
                                     OvAttributes::create(u"plain")};
    for (const OvBaseIntfPtr& source : sources) {
        EXPECT_EQ(thrownMessage([&] { sensor->copyFrom(source); }),
                  u"Could not copy from object of different type");
        EXPECT_EQ(sensor->propertyGet(u"title").asString(), u"kept");
    }
}

TEST_F(ReflectedObject, FailedCopyLeavesNoPartialCopy) {
    gadget->propertySet(u"baud", 19200);
    gadget->propertySet(u"title", OvVariant(u"before"));
    const OvBaseIntfPtr source = Gadget::create();
    reflected(source)->propertySet(u"baud", 115200);
    static_cast<Gadget*>(reflected(source).get())->titleForce(u"reject"); // the writer refuses it
    EXPECT_EQ(thrownMessage([&] { gadget->copyFrom(source); }), u"Title rejected");
    EXPECT_EQ(gadget->propertyGet(u"baud").asLong(), 19200);
    EXPECT_EQ(gadget->propertyGet(u"title").asString(), u"before");
}

TEST(ReflectedObjectAttributes, ClassAttributesAndTheirErrors) {
    const OvBaseIntfPtr object = ovCreate<OvBaseIntf, Widget>();
    const OvIntfPtr<OvReflectedClassIntf> widget = reflected(object);
    EXPECT_FALSE(widget->hasAttribute(u"shape"));
    EXPECT_EQ(thrownMessage([&] { widget->attributeGet(u"shape"); }),
              u"Attribute 'shape' could not be found in 'TestWidget'");
    widget->attributeAdd(u"shape", OvVariant(u"round"));
    EXPECT_EQ(thrownMessage([&] { widget->attributeAdd(u"shape", OvVariant(u"square")); }),
              u"Item 'shape' already exists in 'TestWidget'");
    EXPECT_EQ(widget->attributeGet(u"shape").asString(), u"round");
    EXPECT_EQ(widget->propertyGet(u"attributeNames").asStringCollection(), texts({u"shape"}));
    // Shared by the class: another object sees it.
    EXPECT_TRUE(reflected(ovCreate<OvBaseIntf, Widget>())->hasAttribute(u"shape"));

    const OvAttributesIntfPtr replacement = OvAttributes::create(u"TestWidget");
    replacement->attributeAdd(u"size", 3);
    widget->attributesSet(replacement);
    EXPECT_EQ(widget->attributeNamesGet(), texts({u"size"}));
    EXPECT_THROW(widget->attributesSet(OvAttributesIntfPtr()), OvException);
    EXPECT_EQ(widget->attributeNamesGet(), texts({u"size"}));
}

TEST(ReflectedObjectCounts, EveryReferenceIsGivenBack) {
    const int liveBefore = Gadget::liveCount;
    {
        const OvBaseIntfPtr object = Gadget::create();
        OvIntfPtr<OvReflectedClassIntf> gadget = reflected(object);
        EXPECT_EQ(object.get()->refCountGet(), 2);
        const OvBaseIntfPtr weak = gadget->asWeakReference();
        const OvVariant weakByName = gadget->propertyGet(u"weakReference");
        EXPECT_EQ(weak.get(), object.get());
        EXPECT_EQ(weakByName.asPointer(), object.get());
        EXPECT_EQ(object.get()->refCountGet(), 2);

        gadget->call(u"echo", object);
        gadget->callMethod(u"echo", collection({object}));
        gadget->call(u"describe", true, 1, 1.0, OvVariant(texts({})), OvVariant(OvBinBuffer()),
                     object);
        gadget->copyFrom(object);
        EXPECT_THROW(gadget->call(u"sum", object), OvException);
        EXPECT_TRUE(OvVariant(object).isKindOf(u"TestGadget"));
        EXPECT_EQ(object.get()->refCountGet(), 2);

        void* asReflected = object->requestIntf(OvReflectedClassIntf::intfId, true);
        EXPECT_NE(asReflected, nullptr);
        EXPECT_EQ(object.get()->refCountGet(), 3);
        static_cast<OvReflectedClassIntf*>(asReflected)->decRef();
        EXPECT_EQ(object->requestIntf(OvIntfId{1, 2, 3, 4}, true), nullptr);
        EXPECT_EQ(object.get()->refCountGet(), 2);

        const OvVariant created = gadget->classCall(u"new");
        EXPECT_EQ(static_cast<OvBaseIntf*>(created.asPointer())->refCountGet(), 1);
        EXPECT_EQ(Gadget::liveCount, liveBefore + 2);
    }
    EXPECT_EQ(Gadget::liveCount, liveBefore);
}

TEST(VariantHeldObject, CallsOnHeldObjects) {
    const OvVariant held(Sensor::create());
    EXPECT_TRUE(held.isKindOf(u"TestGadget"));
    EXPECT_TRUE(held.hasMethod(u"sum", 6));
    EXPECT_FALSE(held.hasMethod(u"sum", 7));
    EXPECT_EQ(held.call(u"sum", 4).asLong(), 4);
    const OvVariant notObjects[] = {OvVariant(5), OvVariant(), OvVariant::nullObjectGet()};
    for (const OvVariant& value : notObjects) {
        EXPECT_FALSE(value.isKindOf(u"TestGadget"));
        EXPECT_FALSE(value.hasMethod(u"sum", 0));
    }
    EXPECT_THROW(OvVariant(u"text").call(u"sum", 1), OvException);
    EXPECT_THROW(OvVariant::nullObjectGet().call(u"sum", 1), OvException);
}
