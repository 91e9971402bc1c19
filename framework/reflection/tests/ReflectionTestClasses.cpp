#include "ReflectionTestClasses.h"

#include <numeric>

namespace reflecttest {

namespace {

using Values = std::vector<std::int32_t>;

std::int32_t total(const Values& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// One overload of "sum" per argument count.
std::int32_t sum0(Gadget&) {
    return 0;
}
std::int32_t sum1(Gadget&, std::int32_t a) {
    return a;
}
std::int32_t sum2(Gadget&, std::int32_t a, std::int32_t b) {
    return total({a, b});
}
std::int32_t sum3(Gadget&, std::int32_t a, std::int32_t b, std::int32_t c) {
    return total({a, b, c});
}
std::int32_t sum4(Gadget&, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return total({a, b, c, d});
}
std::int32_t sum5(Gadget&, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                  std::int32_t e) {
    return total({a, b, c, d, e});
}
std::int32_t sum6(Gadget&, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                  std::int32_t e, std::int32_t f) {
    return total({a, b, c, d, e, f});
}

// Every argument type the binding converts, echoed back as text.
OvString describe(const Gadget&, bool flag, std::uint32_t count, double ratio,
                  const OvStringArray& names, const OvBinBuffer& bytes,
                  const OvBaseIntfPtr& object) {
    OvString text = flag ? OvString(u"true") : OvString(u"false");
    text += u' ';
    text += OvString::fromULong(count, 10, OvLocale::defaultGet());
    text += u' ';
    text += OvString::fromDouble(ratio, OvLocale::defaultGet());
    text += u' ';
    text +=
        OvString::fromULong(static_cast<std::uint32_t>(names.size()), 10, OvLocale::defaultGet());
    text += u' ';
    text += OvString::fromBinBuffer(bytes);
    text += object.isNull() ? OvString(u" null") : OvString(u" object");
    return text;
}

OvVariant echo(Gadget&, const OvVariant& value) {
    return value;
}
std::uint16_t half(const Gadget&, std::uint16_t value) {
    return static_cast<std::uint16_t>(value / 2);
}
std::uint8_t byteEcho(const Gadget&, std::uint8_t value) {
    return value;
}
std::int64_t widen(const Gadget&, std::int64_t value) {
    return value * 2;
}
std::uint64_t widenUnsigned(const Gadget&, std::uint64_t value) {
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
               OvPropertyAccessor::reader(3, &Gadget::baudGet),
               OvPropertyAccessor::writer(26, &Gadget::baudSet), allowedBauds, true);
    r.property(u"title", OvString(), OvString(), OvVariant(),
               OvPropertyAccessor::reader(5, &Gadget::titleGet),
               OvPropertyAccessor::writer(6, &Gadget::titleSet), OvVariant(), true);
    r.property(u"note", OvString(), OvString(), OvVariant(u"none"),
               OvPropertyAccessor::reader(5, &Gadget::noteGet),
               OvPropertyAccessor::writer(6, &Gadget::noteSet), OvVariant(), false);
    r.property(u"small", OvString(), OvString(), OvVariant(),
               OvPropertyAccessor::reader(138, &Gadget::smallGet),
               OvPropertyAccessor::writer(49, &Gadget::smallSet), OvVariant(), false);
    r.property(u"tiny", OvString(), OvString(), OvVariant(),
               OvPropertyAccessor::reader(137, &Gadget::tinyGet), OvPropertyAccessor::none(),
               OvVariant(), true);
    r.property(u"secret", OvString(), OvString(), OvVariant(), OvPropertyAccessor::none(),
               OvPropertyAccessor::writer(6, &Gadget::secretSet), OvVariant(), true);
    r.method(u"sum", 185, &sum0, u"Add nothing");
    r.method(u"sum", 4, &sum1);
    r.method(u"sum", 0, &sum2);
    r.method(u"sum", 0, &sum3);
    r.method(u"sum", 0, &sum4);
    r.method(u"sum", 0, &sum5);
    r.method(u"sum", 0, &sum6);
    r.method(u"describe", 0, &describe);
    r.method(u"echo", 179, &echo);
    r.method(u"half", 39, &half);
    r.method(u"byteEcho", 37, &byteEcho);
    r.method(u"widen", 131, &widen);
    r.method(u"widenUnsigned", 0, &widenUnsigned);
    r.method(u"fail", 0, &fail);
    r.classMethod(u"new", 32002, &gadgetNew, u"Create a gadget");
    r.classMethod(u"new", 32018, &gadgetNewWithBaud, u"Create a gadget with a baud rate");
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
                       OvPropertyAccessor::reader(16, &Sensor::gainGet),
                       OvPropertyAccessor::writer(222, &Sensor::gainSet), OvVariant(), true);
            r.property(u"note", u"Sensor note", OvString(), OvVariant(),
                       OvPropertyAccessor::reader(5, &Sensor::noteGet), OvPropertyAccessor::none(),
                       OvVariant(), false);
            r.method(u"sum", 185, &sensorSum0);
            r.classMethod(u"new", 32002, &sensorNew);
        });
    return registration.classGet();
}

const OvClassDescriptor& Widget::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"TestWidget", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.property(u"baud", OvString(), OvString(), OvVariant(),
                       OvPropertyAccessor::reader(3, &Widget::baudGet),
                       OvPropertyAccessor::writer(26, &Widget::baudSet), OvVariant(), true);
        });
    return registration.classGet();
}

} // namespace reflecttest
