// The argument check: a call's one argument variant against the method's parameter count,
// and the exact refusals that name the method and its signature.

#include "OvMethodDispatchProbe.h"

#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvVariantType.h"

#include <gtest/gtest.h>

using namespace dispatchtest;

namespace {

const OvMethodDescriptor& probeMethod(std::int32_t id) {
    const auto count = static_cast<std::uint32_t>(signatureSample(id).args.size());
    return *Probe::classInfoGetStatic().methodDescriptorGet(OvMethodKey(count, memberName(id)),
                                                            false);
}

// The message of the check's refusal, or the empty text when it lets the call through.
OvString checked(const OvMethodDescriptor& method, const OvVariant& params) {
    try {
        method.paramsCheck(params);
    } catch (const OvException& e) {
        return e.messageGet();
    }
    return OvString();
}

} // namespace

TEST(OvMethodDispatchCheck, ArgumentVariantAgainstParameterCount) {
    const OvVariant object(sampleObject());
    const OvVariant indexedObject(OvVariantType::instanceGet());
    const OvVariant nullObject = OvVariant::nullObjectGet();
    const OvVariant bytes{OvBinBuffer(2)};
    const OvVariant strings{reflecttest::texts({u"a", u"b"})};
    const char16_t* const none = u"";
    const char16_t* const noParameters =
        u"Method DispatchProbe.m0 of type void Object.Method() does not expect parameters";
    const char16_t* const oneExpected = u"Parameter list expected in call to DispatchProbe.m6 of "
                                        u"type void Object.Method(cr_OvString)";
    const char16_t* const threeExpected = u"Parameter list expected in call to DispatchProbe.m9 "
                                          u"of type long Object.Method(cp_void, long, long)";
    const struct {
        std::int32_t id;
        OvVariant params;
        const char16_t* refusal;
    } cases[] = {
        {0, OvVariant(), none},
        {0, nullObject, none},
        {0, collection({}), none},
        {0, collection({1}), noParameters},
        {0, object, noParameters},
        {0, OvVariant(0), noParameters},
        {6, OvVariant(), oneExpected},
        {6, nullObject, oneExpected},
        {6, OvVariant(u"x"), none},
        {6, OvVariant(5), none},
        {6, bytes, none},
        {6, strings, none},
        {6, object, none},
        {6, collection({1}), none},
        {6, collection({}),
         u"Wrong parameters count in call to DispatchProbe.m6 of type void "
         u"Object.Method(cr_OvString); expected 1, got 0"},
        {6, collection({1, 2}),
         u"Wrong parameters count in call to DispatchProbe.m6 of type void "
         u"Object.Method(cr_OvString); expected 1, got 2"},
        {9, OvVariant(5), threeExpected},
        {9, OvVariant(), threeExpected},
        {9, indexedObject, threeExpected},
        {9, collection({1, 2}),
         u"Wrong parameters count in call to DispatchProbe.m9 of type long Object.Method(cp_void, "
         u"long, long); expected 3, got 2"},
        {22, collection({OvVariant(), nullObject}), none},
        {2, OvVariant(true),
         u"Method DispatchProbe.m2 of type bool Object.Method() const does not expect parameters"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checked(probeMethod(c.id), c.params), c.refusal) << c.id;
    }
}

TEST(OvMethodDispatchCheck, ASignatureWithoutTextLeavesItsPlaceEmpty) {
    const OvClassRegistration registration(u"Textless", OvString(), nullptr,
                                           OvClassRegistration::Members::own,
                                           [](OvClassRegistration&) {});
    OvClassDescriptor& owner = const_cast<OvClassDescriptor&>(registration.classGet());
    const OvMethodDescriptor method(
        owner, OvMethodDescriptor::Kind::instance, 239, OvIntfId{}, u"odd", OvString(),
        OvBinding::bindInstance<6>(recorderOf(static_cast<const OvSignature<6>*>(nullptr))));
    EXPECT_EQ(checked(method, OvVariant()),
              u"Parameter list expected in call to Textless.odd of type ");
    EXPECT_EQ(checked(method, collection({})),
              u"Wrong parameters count in call to Textless.odd of type ; expected 1, got 0");
}
