#include "framework/datetime/OvLocalTime.h"

#include "framework/core/OvException.h"
#include "framework/datetime/OvTimeUnits.h"

#include <algorithm>
#include <cerrno>
#include <time.h>

namespace {

// Seconds from 1970-01-01 to 2000-01-01.
constexpr std::int64_t secondsTo2000 = 946684800;

std::tm localTmGet(std::time_t moment, const char16_t* failure) {
    // localtime_r alone may keep a zone read before TZ changed.
    tzset();
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) {
        OvException::ThrowOsError(static_cast<std::uint32_t>(errno), failure);
    }
    return local;
}

std::int64_t zoneOffsetAt(std::time_t moment) {
    return localTmGet(moment, u"Could not get timezone information: '%s'").tm_gmtoff;
}

// Noon UTC on the first of the month (0-based) of the year.
std::time_t monthNoonGet(int tmYear, int tmMonth) {
    std::tm noon{};
    noon.tm_year = tmYear;
    noon.tm_mon = tmMonth;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    return timegm(&noon);
}

} // namespace

namespace OvLocalTime {

ovDT nowGet() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::tm local = localTmGet(now.tv_sec, u"Could not get local time: '%s'");
    const std::int64_t localSeconds = now.tv_sec + local.tm_gmtoff - secondsTo2000;
    return localSeconds * OvTimeUnits::msPerSecond + now.tv_nsec / 1000000;
}

Zone zoneAt(std::time_t moment) {
    const int tmYear = localTmGet(moment, u"Could not get timezone information: '%s'").tm_year;
    const std::int64_t standard =
        std::min(zoneOffsetAt(monthNoonGet(tmYear, 0)), zoneOffsetAt(monthNoonGet(tmYear, 6)));
    return {static_cast<std::int32_t>(-standard / 60), zoneOffsetAt(moment) != standard};
}

Zone zoneNow() {
    return zoneAt(std::time(nullptr));
}

} // namespace OvLocalTime
