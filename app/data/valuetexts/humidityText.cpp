#include "app/data/valuetexts/humidityText.h"

#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>

OvString humidityText(double percent) {
    return OvString::format(OvLocale::defaultGet(), u"%.0f", std::clamp(percent, 0.0, 100.0));
}

OvString humidityTextWithUnit(double percent) {
    return humidityText(percent) + u" %";
}
