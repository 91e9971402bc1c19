#include "app/data/valuetexts/temperatureValue.h"

#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

void temperatureValue::celsiusSet(double value) {
    celsius = value;
    fahrenheit = value * 9.0 / 5.0 + 32.0;
}

OvString temperatureValue::text() const {
    return OvString::format(OvLocale::defaultGet(), u"%.1f", value());
}

OvString temperatureValue::textWithUnit() const {
    return text() + u" " + temperatureUnitText(fahrenheitShown);
}

OvString temperatureUnitText(bool fahrenheit) {
    return fahrenheit ? u"\u00B0F" : u"\u00B0C";
}
