#include "framework/datetime/OvTimeSpan.h"

#include "framework/datetime/OvTimeUnits.h"

namespace {

// The magnitude of a signed count, formed without overflow (-2^63 included).
std::uint64_t magnitudeOf(std::int64_t count) {
    const auto bits = static_cast<std::uint64_t>(count);
    return count < 0 ? 0 - bits : bits;
}

} // namespace

OvTimeSpan::OvTimeSpan(const std::int64_t& milliseconds)
    : flags_(componentsStale), value_(milliseconds) {
    if (milliseconds == 0) {
        classInfoGetStatic().propertiesResetToDefault(this);
    }
}

OvBaseIntfPtr OvTimeSpan::create(const std::int64_t& milliseconds) {
    return ovCreate<OvBaseIntf, OvTimeSpan>(milliseconds);
}

OvVariant OvTimeSpan::variantFromValue(const std::int64_t& milliseconds) {
    return OvVariant(create(milliseconds));
}

void OvTimeSpan::valueStore(std::int64_t milliseconds) {
    value_ = milliseconds;
    flags_ = (flags_ & ~valueStale) | componentsStale;
}

void OvTimeSpan::componentStore(std::uint32_t& component, std::uint32_t value) {
    component = value;
    flags_ = (flags_ & ~componentsStale) | valueStale;
}

void OvTimeSpan::componentsUpdate() const {
    if ((flags_ & componentsStale) == 0) {
        return;
    }
    // Truncating division: a span and its negation have the same components.
    const std::uint64_t magnitude = magnitudeOf(value_);
    const std::uint64_t timeOfDay = magnitude % OvTimeUnits::msPerDay;
    days_ = static_cast<std::uint32_t>(magnitude / OvTimeUnits::msPerDay);
    hours_ = static_cast<std::uint32_t>(timeOfDay / OvTimeUnits::msPerHour);
    minutes_ =
        static_cast<std::uint32_t>(timeOfDay % OvTimeUnits::msPerHour / OvTimeUnits::msPerMinute);
    seconds_ =
        static_cast<std::uint32_t>(timeOfDay % OvTimeUnits::msPerMinute / OvTimeUnits::msPerSecond);
    milliseconds_ = static_cast<std::uint32_t>(timeOfDay % OvTimeUnits::msPerSecond);
    flags_ &= ~componentsStale;
}

void OvTimeSpan::valueUpdate() const {
    if ((flags_ & valueStale) == 0) {
        return;
    }
    // Even with every component at its 32-bit maximum the sum stays below 2^63.
    const std::uint64_t sum = std::uint64_t{days_} * OvTimeUnits::msPerDay +
                              std::uint64_t{hours_} * OvTimeUnits::msPerHour +
                              std::uint64_t{minutes_} * OvTimeUnits::msPerMinute +
                              std::uint64_t{seconds_} * OvTimeUnits::msPerSecond + milliseconds_;
    value_ = static_cast<std::int64_t>(sum);
    flags_ &= ~valueStale;
}

bool OvTimeSpan::negativeGet() const {
    valueUpdate();
    return value_ < 0;
}

void OvTimeSpan::negativeSet(const bool& negative) {
    valueUpdate();
    if (negative != (value_ < 0)) {
        // Two's-complement negation: 0 and -2^63 stay as they are.
        value_ = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(value_));
    }
}

std::uint32_t OvTimeSpan::weeksGet() const {
    componentsUpdate();
    return days_ / 7;
}

void OvTimeSpan::weeksSet(const std::uint32_t& weeks) {
    componentStore(days_, weeks * 7);
}

std::uint32_t OvTimeSpan::daysGet() const {
    componentsUpdate();
    return days_;
}

void OvTimeSpan::daysSet(const std::uint32_t& days) {
    componentStore(days_, days);
}

std::uint32_t OvTimeSpan::hoursGet() const {
    componentsUpdate();
    return hours_;
}

void OvTimeSpan::hoursSet(const std::uint32_t& hours) {
    componentStore(hours_, hours);
}

std::uint32_t OvTimeSpan::minutesGet() const {
    componentsUpdate();
    return minutes_;
}

void OvTimeSpan::minutesSet(const std::uint32_t& minutes) {
    componentStore(minutes_, minutes);
}

std::uint32_t OvTimeSpan::secondsGet() const {
    componentsUpdate();
    return seconds_;
}

void OvTimeSpan::secondsSet(const std::uint32_t& seconds) {
    componentStore(seconds_, seconds);
}

std::uint32_t OvTimeSpan::millisecondsGet() const {
    componentsUpdate();
    return milliseconds_;
}

void OvTimeSpan::millisecondsSet(const std::uint32_t& milliseconds) {
    componentStore(milliseconds_, milliseconds);
}

std::int64_t OvTimeSpan::allWeeksGet() const {
    return allMillisecondsGet() / OvTimeUnits::msPerWeek;
}

std::int64_t OvTimeSpan::allDaysGet() const {
    return allMillisecondsGet() / OvTimeUnits::msPerDay;
}

std::int64_t OvTimeSpan::allHoursGet() const {
    return allMillisecondsGet() / OvTimeUnits::msPerHour;
}

std::int64_t OvTimeSpan::allMinutesGet() const {
    return allMillisecondsGet() / OvTimeUnits::msPerMinute;
}

std::int64_t OvTimeSpan::allSecondsGet() const {
    return allMillisecondsGet() / OvTimeUnits::msPerSecond;
}

std::int64_t OvTimeSpan::allMillisecondsGet() const {
    valueUpdate();
    return value_;
}

std::int32_t OvTimeSpan::compare(const OvTimeSpan& other) const {
    const std::int64_t mine = allMillisecondsGet();
    const std::int64_t theirs = other.allMillisecondsGet();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}
