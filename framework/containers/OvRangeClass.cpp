#include "framework/containers/OvRange.h"
#include "framework/reflection/OvClassRegistration.h"

const OvClassDescriptor& OvRange::classInfoGetStatic() {
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvRange", u"Reflected inline range class", nullptr,
        OvClassRegistration::Members::standard, [](OvClassRegistration& r) {
            r.method<35>(u"has", &OvRange::has,
                         u"Return true if value is in range, false otherwise");
            r.classMethod<32047>(u"new", &OvRange::create,
                                 u"Create range object, given min, isStrictMin, max, isStrictMax");
            r.classMethod<32017>(u"createMinExcl", &OvRange::createMinExcl,
                                 u"Create range excluding lower boundary, and the open higher one");
            r.classMethod<32017>(u"createMinIncl", &OvRange::createMinIncl,
                                 u"Create range including lower boundary, and the open higher one");
            r.classMethod<32017>(u"createMaxExcl", &OvRange::createMaxExcl,
                                 u"Create range excluding higher boundary, and the open lower one");
            r.classMethod<32017>(u"createMaxIncl", &OvRange::createMaxIncl,
                                 u"Create range including higher boundary, and the open lower one");
            r.classMethod<32028>(u"createMinExclMaxExcl", &OvRange::createMinExclMaxExcl,
                                 u"Create range excluding both lower and higher boundaries");
            r.classMethod<32028>(u"createMinInclMaxIncl", &OvRange::createMinInclMaxIncl,
                                 u"Create range including both lower and higher boundaries");
            r.classMethod<32028>(u"createMinExclMaxIncl", &OvRange::createMinExclMaxIncl,
                                 u"Create range excluding lower, and including higher boundary");
            r.classMethod<32028>(u"createMinInclMaxExcl", &OvRange::createMinInclMaxExcl,
                                 u"Create range including lower, and excluding higher boundary");

            const auto readOnly = [&r](const char16_t* name, const char16_t* description,
                                       Accessor reader) {
                r.property(name, OvString(), description, OvVariant::nullGet(), std::move(reader),
                           Accessor::none(), OvVariant::nullGet(), false);
            };
            readOnly(u"min", u"Range minimum boundary", Accessor::reader<17>(&OvRange::minGet));
            readOnly(u"isStrictMin", u"Is minimum inclusive or strict (exclusive)",
                     Accessor::reader<2>(&OvRange::isStrictMinGet));
            readOnly(u"max", u"Range maximum boundary", Accessor::reader<17>(&OvRange::maxGet));
            readOnly(u"isStrictMax", u"Is maximum inclusive or strict (exclusive)",
                     Accessor::reader<2>(&OvRange::isStrictMaxGet));
        });
    return registration.classGet();
}
