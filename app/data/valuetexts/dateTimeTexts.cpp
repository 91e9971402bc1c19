#include "app/data/valuetexts/dateTimeTexts.h"

#include "app/data/valuetexts/dateTimeTextConvert.h"
#include "app/data/valuetexts/dateTimeTextParse.h"

OvString dateTimeTextJoin(const OvString& date, const OvString& time) {
    return date + u" " + time;
}

bool dateTimeTextSplit(const OvString& text, OvString& date, OvString& time) {
    const std::uint32_t blank = text.find(u' ');
    if (blank == ovNpos || blank == 0) {
        return false;
    }
    date = text.substr(0, blank);
    time = text.substr(blank + 1);
    return true;
}

OvString dateTimeTextConvert(const OvString& text, std::int32_t fromDate, std::int32_t toDate,
                             std::int32_t fromTime, std::int32_t toTime) {
    OvString date;
    OvString time;
    if ((fromDate == toDate && fromTime == toTime) || !dateTimeTextSplit(text, date, time)) {
        return text;
    }
    return dateTimeTextJoin(dateTextConvert(date, fromDate, toDate),
                            timeTextConvert(time, fromTime, toTime));
}

std::int32_t dateTimeTextsCompare(const OvString& first, const OvString& second,
                                  dateTimeFormats formats) {
    OvString firstDate;
    OvString firstTime;
    OvString secondDate;
    OvString secondTime;
    dateTimeTextSplit(first, firstDate, firstTime);
    dateTimeTextSplit(second, secondDate, secondTime);
    const std::int32_t byDate = dateTextsCompare(firstDate, secondDate, formats.date);
    return byDate != 0 ? byDate : timeTextsCompare(firstTime, secondTime, formats.time);
}
