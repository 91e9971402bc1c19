#include "framework/core/OvNumericCheck.h"
#include "framework/reflection/OvClassRegistration.h"

const OvClassDescriptor& OvNumericCheck::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"OvNumericCheck", OvString(), nullptr, OvClassRegistration::Members::own,
        [](OvClassRegistration& r) {
            r.classMethod<32085>(u"checkRangeFloat", &OvNumericCheck::checkRangeFloat);
            r.classMethod<32086>(u"checkRangeInteger", &OvNumericCheck::checkRangeInteger);
            r.classMethod<32087>(u"checkRangeUInteger", &OvNumericCheck::checkRangeUInteger);
            r.classMethod<32088>(u"checkRangeLLInteger", &OvNumericCheck::checkRangeLLInteger);
            r.classMethod<32089>(u"checkRangeULLInteger", &OvNumericCheck::checkRangeULLInteger);
        });
    return registration.classGet();
}
