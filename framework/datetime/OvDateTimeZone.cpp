#include "framework/datetime/OvDateTime.h"
#include "framework/datetime/OvLocalTime.h"
#include "framework/datetime/OvTimeSpan.h"
#include "framework/datetime/OvTimeUnits.h"

OvVariant OvDateTime::bias() {
    return OvTimeSpan::variantFromValue(OvLocalTime::zoneNow().biasMinutes *
                                        OvTimeUnits::msPerMinute);
}

bool OvDateTime::isDstActive() {
    return OvLocalTime::zoneNow().daylightSaving;
}
