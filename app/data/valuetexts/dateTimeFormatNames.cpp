#include "app/data/valuetexts/dateTimeFormatNames.h"

#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvText.h"

OvString dateFormatName(std::int32_t dateFormat) {
    switch (dateFormat) {
    case dateDayMonthYear:
        return OvCoreHooks::translate(u"dd.mm.yyyy");
    case dateMonthDayYear:
        return OvCoreHooks::translate(u"mm.dd.yyyy");
    case dateYearMonthDay:
        return OvCoreHooks::translate(u"yyyy.mm.dd");
    default:
        return OvString();
    }
}

OvString timeFormatName(std::int32_t timeFormat) {
    return OvCoreHooks::translate(timeFormat == time24Hour ? ovText(u"24-hour")
                                                           : ovText(u"12-hour"));
}
