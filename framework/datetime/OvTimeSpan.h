#pragma once
// The framework's time span: a signed count of milliseconds, also seen as the magnitudes of
// its days, hours, minutes, seconds and milliseconds with the sign apart. The two views are
// brought into line lazily, so getters may refresh the other view; a span has no lock and
// is used by one thread at a time. Arithmetic wraps modulo 2^64.

#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvTimeSpan final : public OvReflectedRc<OvTimeSpan> {
public:
    static constexpr const char16_t* ovTypeName = u"OvTimeSpan";
    static const OvClassDescriptor& classInfoGetStatic();

    // A span of 0 ms also gets the registered property defaults.
    explicit OvTimeSpan(const std::int64_t& milliseconds = 0);

    // A new heap span in an owning pointer that holds its only reference.
    static OvBaseIntfPtr create(const std::int64_t& milliseconds);
    // A new heap span in a VAR_OBJECT variant that holds its only reference.
    static OvVariant variantFromValue(const std::int64_t& milliseconds);

    // The sign of the value; setting it negates a value of the other sign (0 stays 0).
    bool negativeGet() const;
    void negativeSet(const bool& negative);
    // Whole weeks of the days component; setting stores days = weeks * 7.
    std::uint32_t weeksGet() const;
    void weeksSet(const std::uint32_t& weeks);
    // Magnitudes; a setter stores its argument unchecked and the value follows on next read,
    // built from the components without a sign.
    std::uint32_t daysGet() const;
    void daysSet(const std::uint32_t& days);
    std::uint32_t hoursGet() const;
    void hoursSet(const std::uint32_t& hours);
    std::uint32_t minutesGet() const;
    void minutesSet(const std::uint32_t& minutes);
    std::uint32_t secondsGet() const;
    void secondsSet(const std::uint32_t& seconds);
    std::uint32_t millisecondsGet() const;
    void millisecondsSet(const std::uint32_t& milliseconds);
    // The value divided by the unit, truncated toward zero, with its sign.
    std::int64_t allWeeksGet() const;
    std::int64_t allDaysGet() const;
    std::int64_t allHoursGet() const;
    std::int64_t allMinutesGet() const;
    std::int64_t allSecondsGet() const;
    std::int64_t allMillisecondsGet() const;

    // -1, 0 or 1 by the two signed values.
    std::int32_t compare(const OvTimeSpan& other) const;
    // An operand as a count of milliseconds: an OvTimeSpan's value, or any value that is no
    // object converted; any other object throws the incompatible message.
    static std::int64_t operandCountGet(const OvVariant& operand, const char16_t* incompatible);
    // Brings the components (the value) up to date after the other view changed.
    void componentsUpdate() const;
    void valueUpdate() const;

    // Reflected arithmetic: an operand is another OvTimeSpan or a count of milliseconds;
    // every result is a new span in a variant, compare gives VAR_INT -1, 0 or 1.
    OvVariant abs() const;
    OvVariant compare(const OvVariant& operand) const;
    OvVariant add(const OvVariant& operand) const;
    OvVariant subtract(const OvVariant& operand) const;
    OvVariant multiply(std::int64_t factor) const;
    // Throws "Division by zero encountered" for 0.
    OvVariant divide(std::int64_t divisor) const;

    // The span under "%E" weeks, "%D" days, "%H" hours, "%M" minutes, "%S" seconds, "%l"
    // milliseconds and "%%"; a unit written after a larger one is reduced into it, and a
    // negative span is led by "-".
    OvString formatStr(const OvString& format) const;

    // The value as one VAR_INT64 of the stream's current block.
    void streamWrite(const OvBaseIntfPtr& stream);
    void streamRead(const OvBaseIntfPtr& stream);

private:
    static constexpr std::uint32_t componentsStale = 2;
    static constexpr std::uint32_t valueStale = 4;

    // Stores a new value and flags the components for decomposition.
    void valueStore(std::int64_t milliseconds);
    // Stores a component and flags the value for recomposition.
    void componentStore(std::uint32_t& component, std::uint32_t value);

    mutable std::uint32_t flags_;
    mutable std::int64_t value_;
    mutable std::uint32_t days_ = 0;
    mutable std::uint32_t hours_ = 0;
    mutable std::uint32_t minutes_ = 0;
    mutable std::uint32_t seconds_ = 0;
    mutable std::uint32_t milliseconds_ = 0;
};
