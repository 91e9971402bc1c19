#include "app/data/valuetexts/dateTimeTexts.h"

#include "app/data/valuetexts/dateTimeTextConvert.h"
#include "app/data/valuetexts/dateTimeTextParse.h"

#include <algorithm>

namespace {

// The time's bits below the date's in one key: a time key below 2^46 only when its hour is
// past 2^22, which no text of the program holds; such hours share the highest key.
constexpr unsigned timeKeyBits = 36;
constexpr std::uint64_t timeKeyMax = (std::uint64_t{1} << timeKeyBits) - 1;

} // namespace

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

std::uint64_t dateTimeTextKey(std::u16string_view text, dateTimeFormats formats) {
    const std::size_t blank = text.find(u' ');
    if (blank == std::u16string_view::npos || blank == 0) {
        return 0;
    }
    const std::uint64_t time = timeTextKey(text.substr(blank + 1), formats.time);
    return dateTextKey(text.substr(0, blank), formats.date) << timeKeyBits | std::min(time, timeKeyMax);
}
