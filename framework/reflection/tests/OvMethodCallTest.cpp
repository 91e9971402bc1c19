#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvMethodSignature.h"

#include "ReflectionTestClasses.h"

#include <gtest/gtest.h>

using namespace reflecttest;

namespace {

// Calls through the interface's call overload of the arguments' count.
OvVariant callWith(OvReflectedClassIntf& object, const OvString& name,
                   const std::vector<OvVariant>& a) {
    switch (a.size()) {
    case 0:
        return object.call(name);
    case 1:
        return object.call(name, a[0]);
    case 2:
        return object.call(name, a[0], a[1]);
    case 3:
        return object.call(name, a[0], a[1], a[2]);
    case 4:
        return object.call(name, a[0], a[1], a[2], a[3]);
    case 5:
        return object.call(name, a[0], a[1], a[2], a[3], a[4]);
    default:
        return object.call(name, a[0], a[1], a[2], a[3], a[4], a[5]);
    }
}

class MethodCall : public ::testing::Test {
protected:
    OvBaseIntfPtr gadgetObject = Gadget::create();
    OvIntfPtr<OvReflectedClassIntf> gadget = reflected(gadgetObject);
    OvBaseIntfPtr sensorObject = Sensor::create();
    OvIntfPtr<OvReflectedClassIntf> sensor = reflected(sensorObject);
};

} // namespace

TEST_F(MethodCall, OverloadsByArgumentCount) {
    const struct {
        std::vector<OvVariant> arguments;
        std::int32_t sum;
    } cases[] = {
        {{}, 0},
        {{7}, 7},
        {{1, 2}, 3},
        {{1, 2, 3}, 6},
        {{1, 2, 3, 4}, 10},
        {{1, 2, 3, 4, 5}, 15},
        {{1, 2, 3, 4, 5, 6}, 21},
        // Arguments are converted to the parameter type.
        {{OvVariant(u"12"), 2.5, true}, 16},
    };
    for (const auto& c : cases) {
        const OvVariant result = callWith(*gadget.get(), u"sum", c.arguments);
        EXPECT_EQ(result.typeGet(), OvVariant::VAR_INT) << c.arguments.size();
        EXPECT_EQ(result.asLong(), c.sum) << c.arguments.size();
        EXPECT_EQ(gadget->callMethod(u"sum", OvVariant(c.arguments)).asLong(), c.sum);
    }
}

TEST_F(MethodCall, NearestClassWinsAndMissingMethodsAreNamed) {
    EXPECT_EQ(sensor->call(u"sum").asLong(), -1);
    EXPECT_EQ(sensor->call(u"sum", 4, 5).asLong(), 9);
    EXPECT_EQ(thrownMessage([&] { gadget->call(u"Sum"); }),
              u"Method Sum, taking 0 parameters, is not found in class TestGadget");
    EXPECT_EQ(thrownMessage([&] { gadget->call(u"echo", 1, 2); }),
              u"Method echo, taking 2 parameters, is not found in class TestGadget");
    EXPECT_EQ(thrownMessage([&] { sensor->call(u"new"); }),
              u"Method new, taking 0 parameters, is not found in class TestSensor");
}

TEST_F(MethodCall, CallMethodCountsItsParameters) {
    const OvVariant three = collection({1, 2, 3});
    // A bare value is one argument; only a collection is spread.
    EXPECT_EQ(gadget->callMethod(u"echo", OvVariant(u"x")).asString(), u"x");
    EXPECT_EQ(gadget->callMethod(u"echo", OvVariant(texts({u"a", u"b"}))).countGet(), 2);
    EXPECT_EQ(gadget->callMethod(u"sum", three).asLong(), 6);
    EXPECT_EQ(gadget->callMethod(u"sum", OvVariant()).asLong(), 0);
    EXPECT_EQ(gadget->callMethod(u"sum", OvVariant::nullObjectGet()).asLong(), 0);
    // Through call, a collection is one argument and an empty value is passed as it is.
    EXPECT_EQ(gadget->call(u"echo", three).countGet(), 3);
    EXPECT_EQ(gadget->call(u"echo", OvVariant()).typeGet(), OvVariant::VAR_EMPTY);
}

TEST_F(MethodCall, ArgumentAndResultConversions) {
    const OvVariant described = gadget->callMethod(
        u"describe",
        collection({OvVariant(u"false"), OvVariant(u"12"), OvVariant(u"2.5"),
                    OvVariant(texts({u"a", u"b"})), OvVariant(OvBinBuffer()), OvVariant()}));
    EXPECT_EQ(described.asString(), u"false 12 2.5 2  null");
    EXPECT_EQ(gadget
                  ->callMethod(u"describe", collection({1, 0u, 1.0, OvVariant(texts({})),
                                                        OvVariant(OvBinBuffer()), gadgetObject}))
                  .asString(),
              u"true 0 1 0  object");

    const struct {
        const char16_t* method;
        OvVariant argument;
        OvVariant::Type type;
        std::uint64_t value;
    } cases[] = {
        {u"half", OvVariant(65535), OvVariant::VAR_UINT, 32767},
        {u"byteEcho", OvVariant(255), OvVariant::VAR_BYTE, 255},
        {u"widen", OvVariant(-3), OvVariant::VAR_INT64, static_cast<std::uint64_t>(-6)},
        {u"widenUnsigned", OvVariant(u"41"), OvVariant::VAR_UINT64, 42},
    };
    for (const auto& c : cases) {
        const OvVariant result = gadget->call(c.method, c.argument);
        EXPECT_EQ(result.typeGet(), c.type) << narrow(c.method);
        EXPECT_TRUE(result == OvVariant().simpleValueSet(c.value, c.type)) << narrow(c.method);
    }
    EXPECT_THROW(gadget->call(u"half", 70000), OvException);
    EXPECT_THROW(gadget->call(u"half", -5), OvException);
    EXPECT_THROW(gadget->call(u"sum", OvVariant(u"12abc")), OvException);
}

TEST_F(MethodCall, FailuresPassThrough) {
    EXPECT_EQ(thrownMessage([&] { gadget->call(u"fail"); }), u"Gadget failed");
}

TEST_F(MethodCall, DispatcherRefusesParametersThatDoNotFit) {
    const OvClassDescriptor& cls = Gadget::classInfoGetStatic();
    const OvMethodDescriptor* none = cls.methodDescriptorGet(OvMethodKey(0, u"sum"), true);
    const OvMethodDescriptor* one = cls.methodDescriptorGet(OvMethodKey(1, u"sum"), true);
    const OvMethodDescriptor* two = cls.methodDescriptorGet(OvMethodKey(2, u"sum"), true);
    const OvMethodDescriptor* create = cls.classMethodDescriptorGet(OvMethodKey(0, u"new"), false);
    OvBaseIntf* object = gadgetObject.get();
    const struct {
        const OvMethodDescriptor* method;
        OvVariant params;
        const char16_t* message;
    } cases[] = {
        {none, OvVariant(5),
         u"Method TestGadget.sum of type long Object.Method() does not expect parameters"},
        {one, OvVariant(),
         u"Parameter list expected in call to TestGadget.sum of type OvVariant "
         u"Object.Method(cr_OvVariant)"},
        {one, OvVariant::nullObjectGet(),
         u"Parameter list expected in call to TestGadget.sum of type OvVariant "
         u"Object.Method(cr_OvVariant)"},
        {one, collection({1, 2}),
         u"Wrong parameters count in call to TestGadget.sum of type OvVariant "
         u"Object.Method(cr_OvVariant); expected 1, got 2"},
        {two, OvVariant(5),
         u"Parameter list expected in call to TestGadget.sum of type OvVariant "
         u"Object.Method(cr_OvVariant, cr_OvVariant)"},
        {two, collection({1}),
         u"Wrong parameters count in call to TestGadget.sum of type OvVariant "
         u"Object.Method(cr_OvVariant, cr_OvVariant); expected 2, got 1"},
        {create, OvVariant(),
         u"The method TestGadget.new of type OvBaseIntfPtr Object::Method() is class method"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrownMessage([&] { c.method->call(object, c.params); }), c.message);
    }
    EXPECT_EQ(thrownMessage([&] { none->call(nullptr, OvVariant()); }),
              u"Cannot call method TestGadget.sum of type long Object.Method() without an object");
    EXPECT_EQ(thrownMessage([&] { none->classCall(OvVariant()); }),
              u"The method TestGadget.sum of type long Object.Method() is not a class method and "
              u"cannot be called without an object");
    EXPECT_EQ(none->call(object, collection({})).asLong(), 0);
}

TEST_F(MethodCall, ClassMethodsOfTheClassItself) {
    const OvClassDescriptor& sensorClass = Sensor::classInfoGetStatic();
    const OvClassDescriptor& gadgetClass = Gadget::classInfoGetStatic();
    EXPECT_TRUE(sensorClass.hasClassMethod(OvMethodKey(1, u"new"), true));
    EXPECT_FALSE(sensorClass.hasClassMethod(OvMethodKey(1, u"new"), false));
    EXPECT_EQ(thrownMessage([&] { sensorClass.classCall(u"new", 9600); }),
              u"Class method new, taking 1 parameters, is not found in class TestSensor");
    EXPECT_FALSE(gadgetClass.hasClassMethod(OvMethodKey(0, u"sum"), true));
    EXPECT_FALSE(gadgetClass.hasMethod(OvMethodKey(0, u"new"), true));

    const OvVariant created = sensor->classCall(u"new");
    EXPECT_TRUE(created.isKindOf(u"TestSensor"));
    const OvVariant configured = gadgetClass.classCall(u"new", OvVariant(u"19200"));
    EXPECT_EQ(reflected(configured.asObject())->propertyGet(u"baud").asLong(), 19200);
    EXPECT_EQ(gadgetClass.classCallMethod(u"new", OvVariant(115200)).asObject().isNull(), false);
}

TEST_F(MethodCall, MethodKeysSortedPerClassRootFirst) {
    const OvClassDescriptor& sensorClass = Sensor::classInfoGetStatic();
    const auto own = sensorClass.methodKeysGet(false);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].asString(), u"sum|0");
    const auto all = sensorClass.methodKeysGet(true);
    EXPECT_EQ(all.back().asString(), u"sum|0");
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end() - 1));
    EXPECT_EQ(all.size(), Gadget::classInfoGetStatic().methodKeysGet(true).size() + 1);
    const auto classKeys = Gadget::classInfoGetStatic().classMethodKeysGet(false);
    ASSERT_EQ(classKeys.size(), 2u);
    EXPECT_EQ(classKeys[0].asString(), u"new|0");
    EXPECT_EQ(classKeys[1].asString(), u"new|1");
}

namespace {

std::int32_t countOf(const OvReflectedClassIntf&) {
    return 0;
}
bool countWith(const OvReflectedClassIntf&, std::int32_t) {
    return false;
}
OvVariant itemOf(const OvReflectedClassIntf&, std::int32_t) {
    return OvVariant();
}
void itemPut(OvReflectedClassIntf&, std::uint32_t, const OvVariant&) {}

} // namespace

TEST(OvClassDescriptor, IndexedNeedsCountAndItemAccess) {
    const struct {
        bool countGet0, countGet1, itemGet1, itemSet2, indexed;
    } cases[] = {
        {true, false, true, false, true}, {true, false, false, true, true},
        {true, false, true, true, true},  {false, false, true, true, false},
        {false, true, true, true, false}, {true, false, false, false, false},
    };
    for (const auto& c : cases) {
        const OvClassRegistration registration(u"IndexedCase", OvString(), nullptr,
                                               OvClassRegistration::Members::own,
                                               [&c](OvClassRegistration& r) {
                                                   if (c.countGet0) {
                                                       r.method<3>(u"countGet", &countOf);
                                                   }
                                                   if (c.countGet1) {
                                                       r.method<21>(u"countGet", &countWith);
                                                   }
                                                   if (c.itemGet1) {
                                                       r.method<19>(u"itemGet", &itemOf);
                                                   }
                                                   if (c.itemSet2) {
                                                       r.method<199>(u"itemSet", &itemPut);
                                                   }
                                               });
        EXPECT_EQ(registration.classGet().isIndexed(), c.indexed);
    }
}

TEST(OvClassDescriptor, LaterMethodWithTheSameKeyReplacesTheEarlier) {
    const OvClassRegistration registration(u"ReplacedCase", OvString(), nullptr,
                                           OvClassRegistration::Members::own,
                                           [](OvClassRegistration& r) {
                                               r.method<3>(u"countGet", &countOf, u"first");
                                               r.method<72>(u"countGet", &countOf);
                                           });
    const OvMethodDescriptor* method =
        registration.classGet().methodDescriptorGet(OvMethodKey(0, u"countGet"), false);
    EXPECT_EQ(method->signatureGet(), 72);
    EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
}

TEST(OvMethodSignature, CatalogueTexts) {
    const OvMethodSignature::Table& table = OvMethodSignature::tableGet();
    EXPECT_EQ(&table, &OvMethodSignature::tableGet());
    EXPECT_EQ(table.size(), 380u);
    EXPECT_EQ(OvMethodSignature::textGet(2), u"bool Object.Method() const");
    EXPECT_EQ(OvMethodSignature::textGet(221),
              u"OvVariant Object.Method(cr_OvString, cr_OvVariant, cr_OvVariant, cr_OvVariant, "
              u"cr_OvVariant, cr_OvVariant, cr_OvVariant)");
    EXPECT_EQ(OvMethodSignature::textGet(32003), u"OvVariant Object::Method()");
    EXPECT_TRUE(OvMethodSignature::textGet(239).empty());
    EXPECT_TRUE(OvMethodSignature::textGet(-1).empty());
}
