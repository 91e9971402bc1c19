#include "framework/core/OvNumericCheck.h"
#include "framework/reflection/OvClassRegistration.h"

const OvClassDescriptor& OvNumericCheck::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"OvNumericCheck", OvString(), nullptr, OvClassRegistration::Members::own,
        [](OvClassRegistration& r) {
            r.classMethod(u"checkRangeFloat", 32085, &OvNumericCheck::checkRangeFloat);
            r.classMethod(u"checkRangeInteger", 32086, &OvNumericCheck::checkRangeInteger);
            r.classMethod(u"checkRangeUInteger", 32087, &OvNumericCheck::checkRangeUInteger);
            r.classMethod(u"checkRangeLLInteger", 32088, &OvNumericCheck::checkRangeLLInteger);
            r.classMethod(u"checkRangeULLInteger", 32089, &OvNumericCheck::checkRangeULLInteger);
        });
    return registration.classGet();
}
