#include "framework/codecs/OvUUID.h"
#include "framework/reflection/OvClassRegistration.h"

const OvClassDescriptor& OvUUID::classInfoGetStatic() {
    using U = OvUUID;
    static const OvClassRegistration registration(
        u"OvUUID", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32002>(u"new", static_cast<OvBaseIntfPtr (*)()>(&U::create));
            r.classMethod<32018>(u"new",
                                 static_cast<OvBaseIntfPtr (*)(const OvVariant&)>(&U::create));
            r.method<73>(u"compare", &U::compare);
            r.method<235>(u"asString", &U::asString);
            r.method<114>(u"streamRead", &U::streamRead);
            r.method<114>(u"streamWrite", &U::streamWrite);
            r.classMethod<32002>(u"generate", &U::createGenerated);
            r.property(u"string", OvString(), OvString(), OvVariant(),
                       OvPropertyAccessor::reader<5>(&U::stringGet),
                       OvPropertyAccessor::writer<6>(&U::stringSet), OvVariant(), false);
        });
    return registration.classGet();
}
