#include "framework/datetime/OvDateTime.h"

#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/datetime/OvCalendar.h"
#include "framework/datetime/OvLocalTime.h"
#include "framework/datetime/OvTimeOperand.h"

OvDateTime::OvDateTime() : OvDateTime(OvLocalTime::nowGet()) {}

OvDateTime::OvDateTime(const ovDT& value) : value_(value) {
    if (value != 0) {
        componentsUpdate();
        return;
    }
    classInfoGetStatic().propertiesResetToDefault(this);
}

OvBaseIntfPtr OvDateTime::create(const ovDT& value) {
    return ovCreate<OvBaseIntf, OvDateTime>(value);
}

OvBaseIntfPtr OvDateTime::now() {
    return create(OvLocalTime::nowGet());
}

ovDT OvDateTime::valueGet() const {
    return value_;
}

void OvDateTime::valueStore(ovDT value) {
    value_ = value;
    componentsStale_ = true;
}

void OvDateTime::componentsUpdate() const {
    if (!componentsStale_) {
        return;
    }
    ovDTDecompose(value_, &parts_.year, &parts_.dayOfYear, &parts_.month, &parts_.dayOfMonth,
                  &parts_.hours, &parts_.minutes, &parts_.seconds, &parts_.milliseconds);
    componentsStale_ = false;
}

void OvDateTime::componentSet(std::int32_t Components::*component, std::int32_t value,
                              const char16_t* refusal) {
    // The check sees the components of the current value, never ones left from before it.
    componentsUpdate();
    Components next = parts_;
    next.*component = value;
    ovDT composed = 0;
    if (!ovDTCompose(composed, next.year, next.month, next.dayOfMonth, next.hours, next.minutes,
                     next.seconds, next.milliseconds)) {
        OvException::Throw(refusal, value);
    }
    next.dayOfYear = ovDayOfYearGet(next.year, next.month, next.dayOfMonth);
    parts_ = next;
    value_ = composed;
}

std::int32_t OvDateTime::yearGet() const {
    componentsUpdate();
    return parts_.year;
}

std::uint32_t OvDateTime::monthGet() const {
    componentsUpdate();
    return static_cast<std::uint32_t>(parts_.month);
}

std::uint32_t OvDateTime::dayOfMonthGet() const {
    componentsUpdate();
    return static_cast<std::uint32_t>(parts_.dayOfMonth);
}

std::uint32_t OvDateTime::hoursGet() const {
    componentsUpdate();
    return static_cast<std::uint32_t>(parts_.hours);
}

std::uint32_t OvDateTime::minutesGet() const {
    componentsUpdate();
    return static_cast<std::uint32_t>(parts_.minutes);
}

std::uint32_t OvDateTime::secondsGet() const {
    componentsUpdate();
    return static_cast<std::uint32_t>(parts_.seconds);
}

std::uint32_t OvDateTime::millisecondsGet() const {
    componentsUpdate();
    return static_cast<std::uint32_t>(parts_.milliseconds);
}

std::uint32_t OvDateTime::dayOfYearGet() const {
    componentsUpdate();
    return static_cast<std::uint32_t>(parts_.dayOfYear);
}

bool OvDateTime::leapYearGet() const {
    return isLeapYear(yearGet());
}

std::uint32_t OvDateTime::daysInMonthGet() const {
    return daysInMonthGet(yearGet(), monthGet());
}

std::uint32_t OvDateTime::daysInYearGet() const {
    return daysInYearGet(yearGet());
}

std::uint32_t OvDateTime::dayOfWeekGet() const {
    return dayOfWeekGet(yearGet(), monthGet(), dayOfMonthGet());
}

void OvDateTime::yearSet(const std::int32_t& year) {
    componentSet(&Components::year, year,
                 u"Setting year to %d would result in invalid date time object");
}

// A number above the signed 32-bit range turns negative, is refused like any other invalid
// component and is shown as printf's "%d" shows it.
void OvDateTime::monthSet(const std::uint32_t& month) {
    componentSet(&Components::month, static_cast<std::int32_t>(month),
                 u"Setting month to %d would result in invalid date time object");
}

void OvDateTime::dayOfMonthSet(const std::uint32_t& day) {
    componentSet(&Components::dayOfMonth, static_cast<std::int32_t>(day),
                 u"Setting day of month to %d would result in invalid date time object");
}

void OvDateTime::hoursSet(const std::uint32_t& hours) {
    componentSet(&Components::hours, static_cast<std::int32_t>(hours),
                 u"Setting hour to %d would result in invalid date time object");
}

void OvDateTime::minutesSet(const std::uint32_t& minutes) {
    componentSet(&Components::minutes, static_cast<std::int32_t>(minutes),
                 u"Setting minutes to %d would result in invalid date time object");
}

void OvDateTime::secondsSet(const std::uint32_t& seconds) {
    componentSet(&Components::seconds, static_cast<std::int32_t>(seconds),
                 u"Setting seconds to %d would result in invalid date time object");
}

void OvDateTime::millisecondsSet(const std::uint32_t& milliseconds) {
    componentSet(&Components::milliseconds, static_cast<std::int32_t>(milliseconds),
                 u"Setting milliseconds to %d would result in invalid date time object");
}

bool OvDateTime::isLeapYear(std::int32_t year) {
    return ovIsLeapYear(year);
}

std::uint32_t OvDateTime::daysInMonthGet(std::int32_t year, std::uint32_t month) {
    return static_cast<std::uint32_t>(ovDaysInMonthGet(year, month));
}

std::uint32_t OvDateTime::daysInYearGet(std::int32_t year) {
    return ovIsLeapYear(year) ? 366 : 365;
}

std::uint32_t OvDateTime::dayOfWeekGet(std::int32_t year, std::uint32_t month, std::uint32_t day) {
    // Beyond the signed range a month or day is no valid one; the cast keeps it negative.
    return static_cast<std::uint32_t>(
        ovDayOfWeekGet(year, static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)));
}

std::int32_t OvDateTime::compare(const OvDateTime& other) const {
    return value_ < other.value_ ? -1 : (value_ > other.value_ ? 1 : 0);
}

ovDT OvDateTime::valueFromVariant(const OvVariant& value) {
    if (value.typeGet() != OvVariant::VAR_OBJECT) {
        return value.asLLong(OvLocale::defaultGet());
    }
    const OvDateTime* dateTime = ovOperandObjectGet<OvDateTime>(value);
    if (dateTime == nullptr) {
        OvException::Throw(u"Could not convert variant to ovDT value");
    }
    return dateTime->valueGet();
}

OvVariant OvDateTime::variantFromValue(ovDT value) {
    return OvVariant(create(value));
}
