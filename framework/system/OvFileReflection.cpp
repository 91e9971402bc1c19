// The reflected class "OvFile": properties, the "new" class method and the transfers by name.

#include "framework/reflection/OvClassRegistration.h"
#include "framework/system/OvFile.h"

const OvClassDescriptor& OvFile::classInfoGetStatic() {
    using T = OvFile;
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvFile", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            const auto property = [&r](const char16_t* name, const char16_t* label,
                                       const OvVariant& defaultValue, Accessor reader,
                                       Accessor writer, bool persistent) {
                r.property(name, label, OvString(), defaultValue, std::move(reader),
                           std::move(writer), OvVariant(), persistent);
            };
            property(u"name", u"File Name", OvVariant(OvString()),
                     Accessor::reader<5>(static_cast<OvString (T::*)() const>(&T::nameGet)),
                     Accessor::writer<6>(&T::nameSet), false);
            property(u"opened", u"", OvVariant(), Accessor::reader<2>(&T::openedGet),
                     Accessor::none(), false);
            property(u"eof", u"", OvVariant(), Accessor::reader<2>(&T::eofGet), Accessor::none(),
                     false);
            property(u"length", u"", OvVariant(), Accessor::reader<128>(&T::lengthGet),
                     Accessor::writer<238>(&T::lengthSet), false);
            property(u"offset", u"", OvVariant(), Accessor::reader<129>(&T::offsetGet),
                     Accessor::none(), false);
            property(u"recentErrorString", u"", OvVariant(),
                     Accessor::reader<5>(&T::recentErrorStringGet), Accessor::none(), false);
            property(u"flags", u"", OvVariant(), Accessor::reader<31>(&T::flagsGet),
                     Accessor::writer<33>(&T::flagsSet), false);
            property(u"delimiters", u"Input text delimiters", OvVariant(u" \t\r\n"),
                     Accessor::reader<5>(&T::delimitersGet), Accessor::writer<6>(&T::delimitersSet),
                     true);

            r.classMethod<32030>(u"new", &T::create);
            r.method<1>(u"open", &T::open);
            r.method<0>(u"close", &T::close);
            r.method<130>(u"seek", &T::seek);
            r.method<131>(u"seekRelative", &T::seekRelative);
            r.method<130>(u"seekEnd", &T::seekEnd);
            r.method<0>(u"remove", static_cast<void (T::*)()>(&T::remove));
            r.method<185>(u"int8Read", &T::int8Read);
            r.method<28>(u"uint8Read", &T::uint8Read);
            r.method<185>(u"int16Read", &T::int16Read);
            r.method<28>(u"uint16Read", &T::uint16Read);
            r.method<185>(u"int32Read", &T::int32Read);
            r.method<28>(u"uint32Read", &T::uint32Read);
            r.method<186>(u"int64Read", &T::int64Read);
            r.method<187>(u"uint64Read", &T::uint64Read);
            r.method<188>(u"stringRead", &T::stringRead);
            r.method<34>(u"binBufferRead", &T::binBufferRead);
            r.method<188>(u"readAllAsString", &T::readAllAsString);
            r.method<34>(u"readAllAsBinBuffer", &T::readAllAsBinBuffer);
            r.method<189>(u"int8Write", &T::int8Write);
            r.method<190>(u"uint8Write", &T::uint8Write);
            r.method<189>(u"int16Write", &T::int16Write);
            r.method<190>(u"uint16Write", &T::uint16Write);
            r.method<189>(u"int32Write", &T::int32Write);
            r.method<190>(u"uint32Write", &T::uint32Write);
            r.method<191>(u"int64Write", &T::int64Write);
            r.method<192>(u"uint64Write", &T::uint64Write);
            r.method<193>(u"stringWrite", &T::stringWrite);
            r.method<194>(u"binBufferWrite", &T::binBufferWrite);
            r.method<194>(u"writeAllAsBinBuffer", &T::writeAllAsBinBuffer);
            r.method<193>(u"writeAllAsString", &T::writeAllAsString);
            r.classMethod<32029>(u"nameExtGet", &T::nameExtGet);
            r.classMethod<32029>(u"nameGet",
                                 static_cast<OvString (*)(const OvString&)>(&T::nameGet));
            r.classMethod<32029>(u"extGet", &T::extGet);
            r.classMethod<32006>(u"remove", static_cast<void (*)(const OvString&)>(&T::remove));
        });
    return registration.classGet();
}
