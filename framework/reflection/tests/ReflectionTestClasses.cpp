#include "ReflectionTestClasses.h"

#include <numeric>

namespace reflecttest {

namespace {

using Values = std::vector<std::int32_t>;

std::int32_t total(const Values& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

using Var = const OvVariant&;

std::int32_t longOf(Var value) {
    return value.asLong();
}

// One overload of "sum" per argument count; the arguments cross as variants.
std::int32_t sum0(Gadget&) {
    return 0;
}
OvVariant sum1(Gadget&, Var a) {
    return longOf(a);
}
OvVariant sum2(Gadget&, Var a, Var b) {
    return total({longOf(a), longOf(b)});
}
OvVariant sum3(Gadget&, Var a, Var b, Var c) {
    return total({longOf(a), longOf(b), longOf(c)});
}
OvVariant sum4(Gadget&, Var a, Var b, Var c, Var d) {
    return total({longOf(a), longOf(b), longOf(c), longOf(d)});
}
OvVariant sum5(Gadget&, Var a, Var b, Var c, Var d, Var e) {
    return total({longOf(a), longOf(b), longOf(c), longOf(d), longOf(e)});
}
OvVariant sum6(Gadget&, Var a, Var b, Var c, Var d, Var e, Var f) {
    return total({longOf(a), longOf(b), longOf(c), longOf(d), longOf(e), longOf(f)});
}

// Every argument converted by the variant's own conversions, echoed back as text.
OvVariant describe(Gadget&, Var flag, Var count, Var ratio, Var names, Var bytes, Var object) {
    OvString text = flag.asBool() ? OvString(u"true") : OvString(u"false");
    text += u' ';
    text += OvString::fromULong(count.asULong(), 10, OvLocale::defaultGet());
    text += u' ';
    text += OvString::fromDouble(ratio.asDouble(), OvLocale::defaultGet());
    text += u' ';
    text += OvString::fromULong(static_cast<std::uint32_t>(names.asStringCollection().size()), 10,
                                OvLocale::defaultGet());
    text += u' ';
    text += OvString::fromBinBuffer(bytes.asBinBuffer());
    text += object.asObject().isNull() ? OvString(u" null") : OvString(u" object");
    return text;
}

OvVariant echo(Gadget&, const OvVariant& value) {
    return value;
}
std::uint16_t half(Gadget&, std::uint16_t value) {
    return static_cast<std::uint16_t>(value / 2);
}
std::uint8_t byteEcho(Gadget&, std::uint16_t value) {
    return static_cast<std::uint8_t>(value);
}
std::int64_t widen(Gadget&, std::int64_t value) {
    return value * 2;
}
std::uint64_t widenUnsigned(Gadget&, std::uint64_t value) {
    return value + 1;
}
void fail(Gadget&) {
    OvException::Throw(u"Gadget failed");
}

std::int32_t sensorSum0(Sensor&) {
    return -1;
}

OvBaseIntfPtr gadgetNew() {
    return Gadget::create();
}
OvBaseIntfPtr gadgetNewWithBaud(const OvVariant& baud) {
    OvBaseIntfPtr object = Gadget::create();
    reflected(object)->propertySet(u"baud", baud);
    return object;
}
OvBaseIntfPtr sensorNew() {
    return Sensor::create();
}

void gadgetMembersDeclare(OvClassRegistration& r) {
    const OvVariant allowedBauds = collection({9600, 19200, 115200});
    r.property(u"baud", u"Baud rate", u"Line speed", OvVariant(9600),
               OvPropertyAccessor::reader<3>(&Gadget::baudGet),
               OvPropertyAccessor::writer<26>(&Gadget::baudSet), allowedBauds, true);
    r.property(u"title", OvString(), OvString(), OvVariant(),
               OvPropertyAccessor::reader<5>(&Gadget::titleGet),
               OvPropertyAccessor::writer<6>(&Gadget::titleSet), OvVariant(), true);
    r.property(u"note", OvString(), OvString(), OvVariant(u"none"),
               OvPropertyAccessor::reader<5>(&Gadget::noteGet),
               OvPropertyAccessor::writer<6>(&Gadget::noteSet), OvVariant(), false);
    r.property(u"small", OvString(), OvString(), OvVariant(),
               OvPropertyAccessor::reader<138>(&Gadget::smallGet),
               OvPropertyAccessor::writer<49>(&Gadget::smallSet), OvVariant(), false);
    r.property(u"tiny", OvString(), OvString(), OvVariant(),
               OvPropertyAccessor::reader<137>(&Gadget::tinyGet), OvPropertyAccessor::none(),
               OvVariant(), true);
    r.property(u"secret", OvString(), OvString(), OvVariant(), OvPropertyAccessor::none(),
               OvPropertyAccessor::writer<6>(&Gadget::secretSet), OvVariant(), true);
    r.method<185>(u"sum", &sum0, u"Add nothing");
    r.method<179>(u"sum", &sum1);
    r.method<180>(u"sum", &sum2);
    r.method<181>(u"sum", &sum3);
    r.method<182>(u"sum", &sum4);
    r.method<183>(u"sum", &sum5);
    r.method<184>(u"sum", &sum6);
    r.method<184>(u"describe", &describe);
    r.method<179>(u"echo", &echo);
    r.method<39>(u"half", &half);
    r.method<37>(u"byteEcho", &byteEcho);
    r.method<131>(u"widen", &widen);
    r.method<192>(u"widenUnsigned", &widenUnsigned);
    r.method<0>(u"fail", &fail);
    r.classMethod<32002>(u"new", &gadgetNew, u"Create a gadget");
    r.classMethod<32018>(u"new", &gadgetNewWithBaud, u"Create a gadget with a baud rate");
}

} // namespace

void Gadget::titleSet(const OvString& title) {
    if (title == u"reject") {
        OvException::Throw(u"Title rejected");
    }
    title_ = title;
}

OvBaseIntfPtr Gadget::create() {
    OvBaseIntfPtr object = ovCreate<OvBaseIntf, Gadget>();
    classInfoGetStatic().propertiesResetToDefault(object.get());
    return object;
}

const OvClassDescriptor& Gadget::classInfoGetStatic() {
    static const OvClassRegistration registration(u"TestGadget", u"A test gadget", nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  &gadgetMembersDeclare);
    return registration.classGet();
}

OvBaseIntfPtr Sensor::create() {
    OvBaseIntfPtr object = ovCreate<OvBaseIntf, Sensor>();
    classInfoGetStatic().propertiesResetToDefault(object.get());
    return object;
}

const OvClassDescriptor& Sensor::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"TestSensor", OvString(), &Gadget::classInfoGetStatic(), OvClassRegistration::Members::own,
        [](OvClassRegistration& r) {
            r.property(u"gain", OvString(), OvString(), OvVariant(1.5),
                       OvPropertyAccessor::reader<16>(&Sensor::gainGet),
                       OvPropertyAccessor::writer<222>(&Sensor::gainSet), OvVariant(), true);
            r.property(u"note", u"Sensor note", OvString(), OvVariant(),
                       OvPropertyAccessor::reader<5>(&Sensor::noteGet), OvPropertyAccessor::none(),
                       OvVariant(), false);
            r.method<185>(u"sum", &sensorSum0);
            r.classMethod<32002>(u"new", &sensorNew);
        });
    return registration.classGet();
}

const OvClassDescriptor& Widget::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"TestWidget", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.property(u"baud", OvString(), OvString(), OvVariant(),
                       OvPropertyAccessor::reader<3>(&Widget::baudGet),
                       OvPropertyAccessor::writer<26>(&Widget::baudSet), OvVariant(), true);
        });
    return registration.classGet();
}

} // namespace reflecttest
