#include "app/data/valuetexts/deviceTimeTexts.h"

#include "framework/core/OvLocale.h"
#include "framework/datetime/OvCalendar.h"
#include "framework/reflection/OvVariant.h"

OvString durationFormat(std::uint64_t seconds) {
    const std::uint64_t minutes = seconds / 60;
    return OvString::format(OvLocale::defaultGet(), u"%llu:%02llu", minutes / 60, minutes % 60);
}

OvString deviceTimestampFormat(ovDT value) {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    ovDTDecompose(value, &year, nullptr, &month, &day, &hours, &minutes, nullptr, nullptr);
    return OvString::format(OvLocale::defaultGet(), u"%02d.%02d.%04d %02d:%02d", day, month, year,
                            hours, minutes);
}
