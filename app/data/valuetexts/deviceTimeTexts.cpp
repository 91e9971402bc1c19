#include "app/data/valuetexts/deviceTimeTexts.h"

#include "app/data/valuetexts/dateTimeTexts.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

OvString durationFormat(std::uint64_t seconds) {
    const std::uint64_t minutes = seconds / 60;
    return OvString::format(OvLocale::defaultGet(), u"%llu:%02llu", minutes / 60, minutes % 60);
}

OvString deviceTimestampFormat(ovDT value, dateTimeFormats formats) {
    const OvDateTime time(value);
    return dateTimeTextJoin(dateTextFormat(time, formats.date),
                            timeTextFormat(time, formats.time, false));
}
