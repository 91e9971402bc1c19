#include "framework/containers/OvRange.h"
#include "framework/datetime/OvDateTime.h"
#include "framework/reflection/OvCallDateTime.h"
#include "framework/reflection/OvClassRegistration.h"

namespace {

using D = OvDateTime;
using Accessor = OvPropertyAccessor;

void methodsDeclare(OvClassRegistration& r) {
    r.method<5>(u"asString", static_cast<OvString (D::*)() const>(&D::asString));
    r.method<5>(u"asDateString", &D::asDateString);
    r.method<5>(u"asTimeString", &D::asTimeString);
    r.method<121>(u"asString", static_cast<OvString (D::*)(const OvString&) const>(&D::asString));
    r.method<114>(u"streamRead", &D::streamRead);
    r.method<114>(u"streamWrite", &D::streamWrite);
    r.classMethod<32072>(u"isLeapYear", &D::isLeapYear);
    r.classMethod<32073>(
        u"daysInMonthGet",
        static_cast<std::uint32_t (*)(std::int32_t, std::uint32_t)>(&D::daysInMonthGet));
    r.classMethod<32074>(u"daysInYearGet",
                         static_cast<std::uint32_t (*)(std::int32_t)>(&D::daysInYearGet));
    r.classMethod<32075>(u"dayOfWeekGet",
                         static_cast<std::uint32_t (*)(std::int32_t, std::uint32_t, std::uint32_t)>(
                             &D::dayOfWeekGet));
    r.classMethod<32003>(u"bias", &D::bias);
    r.classMethod<32092>(u"isDstActive", &D::isDstActive);
    r.method<73>(u"compare", static_cast<OvVariant (D::*)(const OvVariant&) const>(&D::compare));
    r.method<73>(u"add", &D::add);
    r.method<73>(u"subtract", &D::subtract);
}

void readerAdd(OvClassRegistration& r, const char16_t* name, Accessor reader) {
    r.property(name, OvString(), OvString(), OvVariant(), std::move(reader), Accessor::none(),
               OvVariant(), false);
}

// A component with its default; the range is recorded only: the setter checks the whole date.
void componentAdd(OvClassRegistration& r, const char16_t* name, Accessor reader, Accessor writer,
                  std::uint32_t defaultValue, const OvVariant& range) {
    r.property(name, OvString(), OvString(), OvVariant(defaultValue), std::move(reader),
               std::move(writer), range, false);
}

OvVariant rangeOf(std::uint32_t min, std::uint32_t max) {
    return OvRange::createMinInclMaxIncl(OvVariant(min), OvVariant(max));
}

void propertiesDeclare(OvClassRegistration& r) {
    readerAdd(r, u"leapYear", Accessor::reader<2>(&D::leapYearGet));
    readerAdd(r, u"daysInMonth",
              Accessor::reader<31>(static_cast<std::uint32_t (D::*)() const>(&D::daysInMonthGet)));
    readerAdd(r, u"daysInYear",
              Accessor::reader<31>(static_cast<std::uint32_t (D::*)() const>(&D::daysInYearGet)));
    readerAdd(r, u"dayOfYear", Accessor::reader<31>(&D::dayOfYearGet));
    readerAdd(r, u"dayOfWeek",
              Accessor::reader<31>(static_cast<std::uint32_t (D::*)() const>(&D::dayOfWeekGet)));
    componentAdd(r, u"year", Accessor::reader<3>(&D::yearGet), Accessor::writer<4>(&D::yearSet),
                 2000, OvVariant());
    componentAdd(r, u"month", Accessor::reader<31>(&D::monthGet),
                 Accessor::writer<33>(&D::monthSet), 1, rangeOf(1, 12));
    componentAdd(r, u"dayOfMonth", Accessor::reader<31>(&D::dayOfMonthGet),
                 Accessor::writer<33>(&D::dayOfMonthSet), 1, rangeOf(1, 31));
    componentAdd(r, u"hours", Accessor::reader<31>(&D::hoursGet),
                 Accessor::writer<33>(&D::hoursSet), 0, rangeOf(0, 23));
    componentAdd(r, u"minutes", Accessor::reader<31>(&D::minutesGet),
                 Accessor::writer<33>(&D::minutesSet), 0, rangeOf(0, 59));
    componentAdd(r, u"seconds", Accessor::reader<31>(&D::secondsGet),
                 Accessor::writer<33>(&D::secondsSet), 0, rangeOf(0, 59));
    componentAdd(r, u"milliseconds", Accessor::reader<31>(&D::millisecondsGet),
                 Accessor::writer<33>(&D::millisecondsSet), 0, rangeOf(0, 999));
}

} // namespace

const OvClassDescriptor& OvDateTime::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"OvDateTime", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            methodsDeclare(r);
            propertiesDeclare(r);
            r.classMethod<32002>(u"now", &D::now);
            r.classMethod<32002>(
                u"new", +[] { return D::create(0); });
            OvCallDateTime::convertersSet(&D::valueFromVariant, &D::variantFromValue);
        });
    return registration.classGet();
}
