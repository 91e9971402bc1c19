// The reflected class "OvStream": every stream operation by name, the object-part readers
// and writers, and the properties empty and factory.

#include "framework/reflection/OvClassRegistration.h"
#include "framework/streams/OvStream.h"

namespace {

using Intf = OvStreamIntf;
using Str = const OvString&;
using Var = const OvVariant&;

template <std::int32_t Id, class F>
void operationAdd(OvClassRegistration& r, const char16_t* name, F function) {
    r.interfaceMethod<Id>(name, Intf::intfId, function);
}

void contextOperationsDeclare(OvClassRegistration& r) {
    operationAdd<2>(r, u"isEmpty", &Intf::isEmpty);
    operationAdd<0>(r, u"rewind", &Intf::rewind);
    operationAdd<0>(r, u"reset", static_cast<void (Intf::*)()>(&Intf::reset));
    operationAdd<30>(r, u"reset", static_cast<void (Intf::*)(std::uint32_t)>(&Intf::reset));
    operationAdd<174>(r, u"contextOpenCreate",
                      static_cast<bool (Intf::*)(Str)>(&Intf::contextOpenCreate));
    operationAdd<156>(r, u"contextOpenCreate",
                      static_cast<bool (Intf::*)(Str, std::uint32_t)>(&Intf::contextOpenCreate));
    operationAdd<174>(r, u"contextOpenExisting", &Intf::contextOpenExisting);
    operationAdd<0>(r, u"contextCurrentClose", &Intf::contextCurrentClose);
    operationAdd<6>(r, u"contextRemove", &Intf::contextRemove);
    operationAdd<0>(r, u"contextCurrentReset",
                    static_cast<void (Intf::*)()>(&Intf::contextCurrentReset));
    operationAdd<30>(r, u"contextCurrentReset",
                     static_cast<void (Intf::*)(std::uint32_t)>(&Intf::contextCurrentReset));
    operationAdd<5>(r, u"contextCurrentNameGet", &Intf::contextCurrentNameGet);
    operationAdd<2>(r, u"contextCurrentIsEmpty", &Intf::contextCurrentIsEmpty);
    operationAdd<31>(r, u"contextCurrentVersionGet", &Intf::contextCurrentVersionGet);
    operationAdd<30>(r, u"contextCurrentVersionSet", &Intf::contextCurrentVersionSet);
    operationAdd<31>(r, u"rootVersionGet", &Intf::rootVersionGet);
}

void valueOperationsDeclare(OvClassRegistration& r) {
    operationAdd<169>(r, u"valueRead",
                      static_cast<OvVariant (Intf::*)(Str, Var)>(&Intf::valueRead));
    operationAdd<214>(r, u"valueReadObject", &Intf::valueReadObject);
    operationAdd<123>(r, u"valueWrite", static_cast<void (Intf::*)(Str, Var)>(&Intf::valueWrite));
    operationAdd<24>(r, u"valueWrite", static_cast<void (Intf::*)(Var)>(&Intf::valueWrite));
    operationAdd<27>(r, u"valueRead", static_cast<OvVariant (Intf::*)()>(&Intf::valueRead));
    operationAdd<25>(r, u"valueExists", &Intf::valueExists);
    operationAdd<6>(r, u"valueRemove", &Intf::valueRemove);
}

void streamOperationsDeclare(OvClassRegistration& r) {
    operationAdd<149>(r, u"objectCreate",
                      static_cast<OvBaseIntfPtr (Intf::*)()>(&Intf::objectCreate));
    operationAdd<114>(r, u"objectRead", &Intf::objectRead);
    operationAdd<114>(r, u"objectWrite", &Intf::objectWrite);
    contextOperationsDeclare(r);
    valueOperationsDeclare(r);
    operationAdd<1>(r, u"firstRootObjectLocate", &Intf::firstRootObjectLocate);
    operationAdd<1>(r, u"nextRootObjectLocate", &Intf::nextRootObjectLocate);
    operationAdd<5>(r, u"rootObjectTypeNameGet", &Intf::rootObjectTypeNameGet);
    operationAdd<133>(r, u"rootObjectTypeEntryLocate", &Intf::rootObjectTypeEntryLocate);
    operationAdd<5>(r, u"asString", &Intf::asString);
}

void objectPartsDeclare(OvClassRegistration& r) {
    r.method<114>(u"fieldsRead", &OvStream::fieldsRead);
    r.method<114>(u"propertiesRead", &OvStream::propertiesRead);
    r.method<114>(u"itemsRead", &OvStream::itemsRead);
    r.method<114>(u"fieldsWrite", &OvStream::fieldsWrite);
    r.method<114>(u"propertiesWrite", &OvStream::propertiesWrite);
    r.method<114>(u"itemsWrite", &OvStream::itemsWrite);
    r.method<114>(
        u"fromStream", +[](OvStream& self, const OvBaseIntfPtr& source) {
            self.fromStream(OvStreamIntfPtr(source));
        });
}

void propertiesDeclare(OvClassRegistration& r) {
    r.property(u"empty", u"Stream is empty", OvString(), OvVariant(),
               OvPropertyAccessor::reader<2>(&OvStream::isEmpty), OvPropertyAccessor::none(),
               OvVariant(), false);
    r.property(u"factory", OvString(), OvString(), OvVariant(),
               OvPropertyAccessor::reader<15>(&OvStream::factoryGet),
               OvPropertyAccessor::writer<114>(&OvStream::factorySet), OvVariant(), false);
}

} // namespace

const OvClassDescriptor& OvStream::classInfoGetStatic() {
    static const OvClassRegistration registration(u"OvStream", OvString(), nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  [](OvClassRegistration& r) {
                                                      streamOperationsDeclare(r);
                                                      objectPartsDeclare(r);
                                                      propertiesDeclare(r);
                                                  });
    return registration.classGet();
}
