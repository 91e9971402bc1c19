#include "app/data/valuetexts/dateTimeFormats.h"

#include "app/data/valuetexts/numberTexts.h"

namespace {

constexpr std::uint32_t hoursPerHalfDay = 12;

OvString twoDigits(std::uint32_t value) {
    return numberPad(value, 2);
}

OvString hourText(std::uint32_t hours, std::int32_t timeFormat) {
    if (timeFormat != time12Hour) {
        return twoDigits(hours);
    }
    const std::uint32_t shown = hours % hoursPerHalfDay == 0 ? hoursPerHalfDay
                                                              : hours % hoursPerHalfDay;
    return numberPad(shown, 1);
}

} // namespace

OvString dateTextFormat(const OvDateTime& value, std::int32_t dateFormat) {
    const OvString year = numberPad(static_cast<std::uint32_t>(value.yearGet()), 4);
    const OvString month = twoDigits(value.monthGet());
    const OvString day = twoDigits(value.dayOfMonthGet());
    return datePartsJoin(day, month, year, dateFormat);
}

OvString timeTextFormat(const OvDateTime& value, std::int32_t timeFormat, bool withSeconds) {
    const std::uint32_t hours = value.hoursGet();
    OvString text = hourText(hours, timeFormat) + u":" + twoDigits(value.minutesGet());
    if (withSeconds) {
        text += u":" + twoDigits(value.secondsGet());
    }
    if (timeFormat == time12Hour) {
        text += hours < hoursPerHalfDay ? u" a.m." : u" p.m.";
    }
    return text;
}

OvString datePartsJoin(const OvString& day, const OvString& month, const OvString& year,
                       std::int32_t dateFormat) {
    switch (dateFormat) {
    case dateMonthDayYear:
        return month + u"." + day + u"." + year;
    case dateYearMonthDay:
        return year + u"." + month + u"." + day;
    default:
        return day + u"." + month + u"." + year;
    }
}
