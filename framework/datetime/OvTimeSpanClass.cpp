#include "framework/datetime/OvTimeSpan.h"
#include "framework/reflection/OvClassRegistration.h"

namespace {

using S = OvTimeSpan;
using Accessor = OvPropertyAccessor;

void methodsDeclare(OvClassRegistration& r) {
    r.method<121>(u"asString", &S::formatStr);
    r.method<17>(u"abs", &S::abs);
    r.method<73>(u"compare", static_cast<OvVariant (S::*)(const OvVariant&) const>(&S::compare));
    r.method<73>(u"add", &S::add);
    r.method<73>(u"subtract", &S::subtract);
    r.method<197>(u"multiply", &S::multiply);
    r.method<197>(u"divide", &S::divide);
    r.method<114>(u"streamRead", &S::streamRead);
    r.method<114>(u"streamWrite", &S::streamWrite);
}

void propertyAdd(OvClassRegistration& r, const char16_t* name, Accessor reader, Accessor writer) {
    r.property(name, OvString(), OvString(), OvVariant(), std::move(reader), std::move(writer),
               OvVariant(), false);
}

void propertiesDeclare(OvClassRegistration& r) {
    propertyAdd(r, u"negative", Accessor::reader<2>(&S::negativeGet),
                Accessor::writer<8>(&S::negativeSet));
    propertyAdd(r, u"days", Accessor::reader<31>(&S::daysGet), Accessor::writer<33>(&S::daysSet));
    propertyAdd(r, u"hours", Accessor::reader<31>(&S::hoursGet),
                Accessor::writer<33>(&S::hoursSet));
    propertyAdd(r, u"minutes", Accessor::reader<31>(&S::minutesGet),
                Accessor::writer<33>(&S::minutesSet));
    propertyAdd(r, u"seconds", Accessor::reader<31>(&S::secondsGet),
                Accessor::writer<33>(&S::secondsSet));
    propertyAdd(r, u"milliseconds", Accessor::reader<31>(&S::millisecondsGet),
                Accessor::writer<33>(&S::millisecondsSet));
    // The totals keep their sign through reflection: "llong", not "ullong".
    propertyAdd(r, u"allDays", Accessor::reader<129>(&S::allDaysGet), Accessor::none());
    propertyAdd(r, u"allHours", Accessor::reader<129>(&S::allHoursGet), Accessor::none());
    propertyAdd(r, u"allMinutes", Accessor::reader<129>(&S::allMinutesGet), Accessor::none());
    propertyAdd(r, u"allSeconds", Accessor::reader<129>(&S::allSecondsGet), Accessor::none());
    propertyAdd(r, u"allMilliseconds", Accessor::reader<129>(&S::allMillisecondsGet),
                Accessor::none());
}

} // namespace

const OvClassDescriptor& OvTimeSpan::classInfoGetStatic() {
    static const OvClassRegistration registration(u"OvTimeSpan", OvString(), nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  [](OvClassRegistration& r) {
                                                      methodsDeclare(r);
                                                      propertiesDeclare(r);
                                                      r.classMethod<32002>(
                                                          u"new", +[] { return S::create(0); });
                                                  });
    return registration.classGet();
}
