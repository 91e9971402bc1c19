#pragma once
// The framework's date-time: one ovDT value and its calendar components, the components
// decomposed lazily after the value changed. Every component setter checks the whole date,
// so the object never holds a date such as 31 April. No lock: one thread at a time; copies
// are independent values and cost no reflection.

#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <string_view>

class OvDateTime final : public OvReflectedRc<OvDateTime> {
public:
    static constexpr const char16_t* ovTypeName = u"OvDateTime";
    // Also installs the date-time converters of reflected calls (ovDT arguments and results).
    static const OvClassDescriptor& classInfoGetStatic();

    // The current local time.
    OvDateTime();
    // A value of 0 is set up through the registered property defaults (2000-01-01).
    explicit OvDateTime(const ovDT& value);
    // Value and components are copied; the header (count, heap flag) is the copy's own.
    OvDateTime(const OvDateTime& other) = default;
    OvDateTime& operator=(const OvDateTime& other) = default;

    // A new heap date-time in an owning pointer that holds its only reference.
    static OvBaseIntfPtr create(const ovDT& value);
    static OvBaseIntfPtr now();

    ovDT valueGet() const;

    std::int32_t yearGet() const;
    std::uint32_t monthGet() const;
    std::uint32_t dayOfMonthGet() const;
    std::uint32_t hoursGet() const;
    std::uint32_t minutesGet() const;
    std::uint32_t secondsGet() const;
    std::uint32_t millisecondsGet() const;
    // 0 for 1 January.
    std::uint32_t dayOfYearGet() const;
    bool leapYearGet() const;
    std::uint32_t daysInMonthGet() const;
    std::uint32_t daysInYearGet() const;
    // 1 (Monday) to 7 (Sunday).
    std::uint32_t dayOfWeekGet() const;

    // Each refuses a value with which the date and time would be invalid, or beyond the ovDT
    // range, with "Setting <component> to %d would result in invalid date time object".
    void yearSet(const std::int32_t& year);
    void monthSet(const std::uint32_t& month);
    void dayOfMonthSet(const std::uint32_t& day);
    void hoursSet(const std::uint32_t& hours);
    void minutesSet(const std::uint32_t& minutes);
    void secondsSet(const std::uint32_t& seconds);
    void millisecondsSet(const std::uint32_t& milliseconds);

    // Calendar questions about any year.
    static bool isLeapYear(std::int32_t year);
    // 0 for a month outside 1..12.
    static std::uint32_t daysInMonthGet(std::int32_t year, std::uint32_t month);
    static std::uint32_t daysInYearGet(std::int32_t year);
    // 0 for an invalid date.
    static std::uint32_t dayOfWeekGet(std::int32_t year, std::uint32_t month, std::uint32_t day);

    // The computer's standard time-zone bias (UTC = local time + bias, daylight saving never
    // included) as an OvTimeSpan in a variant; and whether daylight saving is in force now.
    static OvVariant bias();
    static bool isDstActive();

    // -1, 0 or 1 by the two values.
    std::int32_t compare(const OvDateTime& other) const;
    // The same against an OvDateTime object in a variant, as VAR_INT.
    OvVariant compare(const OvVariant& other) const;
    // A new date-time: this one plus (minus) an OvTimeSpan or a count of milliseconds;
    // subtracting an OvDateTime gives a new OvTimeSpan. A result beyond the ovDT range is
    // refused.
    OvVariant add(const OvVariant& operand) const;
    OvVariant subtract(const OvVariant& operand) const;
    OvDateTime operator-(std::int64_t milliseconds) const;

    // The converters of reflected calls: an OvDateTime object or any value that converts to
    // a count of milliseconds; and a new OvDateTime in a variant.
    static ovDT valueFromVariant(const OvVariant& value);
    static OvVariant variantFromValue(ovDT value);

    // The date-time under its own strftime-like specifiers; names pass through the catalogue.
    // Empty for an empty format.
    OvString asString(const OvString& format) const;
    // "%Y-%m-%d %H:%M:%S", "%Y-%m-%d" and "%H:%M:%S".
    OvString asString() const;
    OvString asDateString() const;
    OvString asTimeString() const;
    // The text for a zero-terminated format into buffer, with its terminator; the number of
    // units before the terminator, or 0 (buffer untouched) when the text does not fit.
    std::uint32_t formatStr(char16_t* buffer, std::uint32_t capacity, const char16_t* format) const;

    // The value as one VAR_INT64 of the stream's current block.
    void streamWrite(const OvBaseIntfPtr& stream);
    void streamRead(const OvBaseIntfPtr& stream);

    // Brings the components up to date after the value changed.
    void componentsUpdate() const;

private:
    struct Components {
        std::int32_t year;
        std::int32_t dayOfYear;
        std::int32_t month;
        std::int32_t dayOfMonth;
        std::int32_t hours;
        std::int32_t minutes;
        std::int32_t seconds;
        std::int32_t milliseconds;
    };

    // Stores a new value; the components follow on the next read.
    void valueStore(ovDT value);
    // Replaces one component after checking the whole date and time with it.
    void componentSet(std::int32_t Components::*component, std::int32_t value,
                      const char16_t* refusal);
    void formatAppend(OvString& out, std::u16string_view format) const;
    void specifierAppend(OvString& out, char16_t letter) const;

    mutable bool componentsStale_ = true;
    ovDT value_;
    mutable Components parts_{};
};
