// The class-method dispatcher: which descriptors it refuses and with what message.

#include "OvMethodDispatchProbe.h"

#include "framework/reflection/OvMethodDescriptor.h"

#include <gtest/gtest.h>

using namespace dispatchtest;

TEST(OvMethodDispatchClass, AnInstanceMethodIsRefusedBeforeItsArguments) {
    const OvMethodDescriptor* instance =
        Probe::classInfoGetStatic().methodDescriptorGet(OvMethodKey(1, memberName(6)), false);
    received() = {};
    for (const OvVariant& params : {OvVariant(u"x"), collection({1, 2, 3})}) {
        EXPECT_EQ(thrownMessage([&] { instance->classCall(params); }),
                  u"The method DispatchProbe.m6 of type void Object.Method(cr_OvString) is not a "
                  u"class method and cannot be called without an object");
    }
    EXPECT_EQ(received().calls, 0);
}

TEST(OvMethodDispatchClass, IdsNextToTheClassRangeAreRefused) {
    const OvClassRegistration registration(u"NearClassIds", OvString(), nullptr,
                                           OvClassRegistration::Members::own,
                                           [](OvClassRegistration&) {});
    OvClassDescriptor& owner = const_cast<OvClassDescriptor&>(registration.classGet());
    const OvBoundFunction bound =
        OvBinding::bindClass<32001>(recorderOf(static_cast<const OvSignature<32001>*>(nullptr)));
    for (const std::int32_t id : {32000, 32142}) {
        const OvMethodDescriptor method(owner, OvMethodDescriptor::Kind::classMethod, id,
                                        OvIntfId{}, u"near", OvString(), bound);
        received() = {};
        // No text for the id: two blanks between "of type" and "is".
        EXPECT_EQ(thrownMessage([&] { method.classCall(OvVariant()); }),
                  u"The method NearClassIds.near of type  is not a class method and cannot be "
                  u"called without an object");
        EXPECT_EQ(received().calls, 0);
    }
}

TEST(OvMethodDispatchClass, ArgumentsAreCheckedAsForInstances) {
    EXPECT_EQ(thrownMessage([] { probeCall(32005, OvVariant(1)); }),
              u"Parameter list expected in call to DispatchProbe.c32005 of type ulong "
              u"Object::Method(ulong, ulong, bool, ulong)");
    EXPECT_EQ(thrownMessage([] { probeCall(32001, OvVariant(1)); }),
              u"Method DispatchProbe.c32001 of type void Object::Method() does not expect "
              u"parameters");
}
