// The dispatch of every signature of the catalogue, and the frame of the instance
// dispatcher: its refusals, its selection by id and what it leaves behind.

#include "OvMethodDispatchProbe.h"

#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvMethodSignature.h"

#include <gtest/gtest.h>

using namespace dispatchtest;

namespace {

OvVariant argumentsOf(const SignatureSample& sample) {
    return sample.args.empty() ? OvVariant() : OvVariant(OvVariant::Collection(sample.args));
}

} // namespace

TEST(OvMethodDispatch, EverySignatureConvertsItsArgumentsAndResult) {
    for (const SignatureSample& sample : signatureSamples()) {
        received() = {};
        const OvVariant result = probeCall(sample.id, argumentsOf(sample));
        ASSERT_EQ(received().calls, 1) << sample.id;
        ASSERT_EQ(received().args.size(), sample.args.size()) << sample.id;
        for (std::size_t k = 0; k < sample.args.size(); ++k) {
            EXPECT_TRUE(sample.matches[k](received().args[k])) << sample.id << " argument " << k;
        }
        EXPECT_TRUE(sameValue(result, sample.result)) << sample.id;
    }
}

TEST(OvMethodDispatch, OneArgumentBareOrInAOneItemCollection) {
    for (const std::int32_t id : {6, 26, 124, 135, 32039}) {
        const OvVariant value = signatureSample(id).args[0];
        probeCall(id, value);
        const std::any bare = received().args.at(0);
        probeCall(id, collection({value}));
        EXPECT_TRUE(signatureSample(id).matches[0](bare)) << id;
        EXPECT_TRUE(signatureSample(id).matches[0](received().args.at(0))) << id;
    }
}

TEST(OvMethodDispatch, ConstTwinsCallAlike) {
    // 1 "bool Object.Method()" and 2 "bool Object.Method() const".
    EXPECT_TRUE(sameValue(probeCall(1, OvVariant()), probeCall(2, OvVariant())));
    // 20 "bool Object.Method(long)" and 21 "bool Object.Method(long) const".
    probeCall(20, OvVariant(u"-12"));
    EXPECT_EQ(receivedAt<std::int32_t>(0), -12);
    probeCall(21, OvVariant(u"-12"));
    EXPECT_EQ(receivedAt<std::int32_t>(0), -12);
}

TEST(OvMethodDispatch, RefusalsComeInOrderBeforeAnyCall) {
    const OvClassDescriptor& cls = Probe::classInfoGetStatic();
    const OvMethodDescriptor* classMethod =
        cls.classMethodDescriptorGet(OvMethodKey(0, memberName(32001)), false);
    const OvMethodDescriptor* instance =
        cls.methodDescriptorGet(OvMethodKey(1, memberName(6)), false);
    received() = {};
    // The class test comes before the object test, the object test before the argument check.
    EXPECT_EQ(thrownMessage([&] { classMethod->call(nullptr, OvVariant()); }),
              u"The method DispatchProbe.c32001 of type void Object::Method() is class method");
    EXPECT_EQ(thrownMessage([&] { instance->call(nullptr, OvVariant()); }),
              u"Cannot call method DispatchProbe.m6 of type void Object.Method(cr_OvString) "
              u"without an object");
    EXPECT_EQ(received().calls, 0);
}

TEST(OvMethodDispatch, AnIdOutsideTheCatalogueIsRefused) {
    const OvClassRegistration registration(u"UnknownSignature", OvString(), nullptr,
                                           OvClassRegistration::Members::own,
                                           [](OvClassRegistration&) {});
    OvClassDescriptor& owner = const_cast<OvClassDescriptor&>(registration.classGet());
    const OvBoundFunction bound =
        OvBinding::bindInstance<0>(recorderOf(static_cast<const OvSignature<0>*>(nullptr)));
    const OvBaseIntfPtr probe = ovCreate<OvBaseIntf, Probe>();
    for (const std::int32_t id : {239, 32000, -1}) {
        const OvMethodDescriptor method(owner, OvMethodDescriptor::Kind::instance, id, OvIntfId{},
                                        u"odd", OvString(), bound);
        received() = {};
        EXPECT_EQ(thrownMessage([&] { method.call(probe.get(), OvVariant()); }),
                  OvString(u"The method UnknownSignature.odd has an unknown signature id ") +
                      OvString::fromLong(id, 10, OvLocale::defaultGet()))
            << id;
        EXPECT_EQ(received().calls, 0) << id;
    }
}

TEST(OvMethodDispatch, FailedConversionStopsTheCallAtThatArgument) {
    // 9 "long Object.Method(cp_void, long, long)": the second argument fails.
    signatureSamples();
    const OvVariant object(sampleObject());
    const int referencesBefore = sampleObject()->refCountGet();
    received() = {};
    EXPECT_EQ(thrownMessage([&] {
                  probeCall(9, collection({object, OvVariant(u"12abc"), OvVariant()}));
              }),
              u"Could not convert string '12abc' to int32_t");
    EXPECT_EQ(received().calls, 0);
    // Nothing taken for the call is left behind.
    EXPECT_EQ(sampleObject()->refCountGet(), referencesBefore);
}
