#include "app/data/valuetexts/dateTimeTextConvert.h"

#include "app/data/valuetexts/dateTimeFormats.h"
#include "app/data/valuetexts/numberTexts.h"
#include "framework/core/OvLocale.h"

namespace {

constexpr std::int32_t hoursPerHalfDay = 12;
// The blank and the four-unit suffix that end a 12-hour text.
constexpr std::uint32_t suffixLength = 5;

bool holdsAfterStart(const OvString& text, const char16_t* searched) {
    const std::uint32_t at = text.find(searched);
    return at != ovNpos && at > 0;
}

OvString to24Hour(const OvString& text, std::int32_t hour, const OvString& rest) {
    std::int32_t converted = hour;
    if (holdsAfterStart(text, u"a.m.") && hour == hoursPerHalfDay) {
        converted = 0;
    } else if (holdsAfterStart(text, u"p.m.") && hour != hoursPerHalfDay) {
        converted = hour + hoursPerHalfDay;
    }
    const std::uint32_t kept =
        rest.length() >= suffixLength ? rest.length() - suffixLength : rest.length();
    return numberPad(static_cast<std::uint32_t>(converted), 2) + rest.substr(0, kept);
}

OvString to12Hour(std::int32_t hour, const OvString& rest) {
    const bool afternoon = hour >= hoursPerHalfDay;
    const std::int32_t shown = hour == 0 || hour == hoursPerHalfDay ? hoursPerHalfDay
                               : afternoon                          ? hour - hoursPerHalfDay
                                                                    : hour;
    const OvString hourText =
        OvString::fromULong(static_cast<std::uint32_t>(shown), 10, OvLocale::defaultGet());
    return hourText + rest + (afternoon ? u" p.m." : u" a.m.");
}

} // namespace

OvString timeTextConvert(const OvString& text, std::int32_t fromFormat, std::int32_t toFormat) {
    if (text.empty()) {
        return text;
    }
    const std::uint32_t colon = text.find(u':');
    const std::int32_t hour =
        OvString::toLong(text.substr(0, colon), 10, OvLocale::defaultGet());
    const OvString rest = colon == ovNpos ? OvString() : text.substr(colon);
    if (fromFormat == time12Hour && toFormat == time24Hour) {
        return to24Hour(text, hour, rest);
    }
    if (fromFormat == time24Hour && toFormat == time12Hour) {
        return to12Hour(hour, rest);
    }
    return text;
}

OvString dateTextConvert(const OvString& text, std::int32_t fromFormat, std::int32_t toFormat) {
    if (fromFormat == toFormat) {
        return text;
    }
    const std::uint32_t firstPoint = text.find(u'.');
    if (firstPoint == ovNpos || firstPoint == 0) {
        return text;
    }
    const std::uint32_t secondPoint = text.find(u'.', firstPoint + 1);
    if (secondPoint == ovNpos) {
        return text;
    }
    const OvString first = text.substr(0, firstPoint);
    const OvString second = text.substr(firstPoint + 1, secondPoint - firstPoint - 1);
    const OvString third = text.substr(secondPoint + 1);
    switch (fromFormat) {
    case dateDayMonthYear:
        return datePartsJoin(first, second, third, toFormat);
    case dateMonthDayYear:
        return datePartsJoin(second, first, third, toFormat);
    default:
        return datePartsJoin(third, second, first, toFormat);
    }
}
