#include "app/data/valuetexts/doseTexts.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvText.h"
#include "framework/reflection/OvVariant.h"

#include <cmath>
#include <iterator>

namespace {

// From 10^-6 upward in steps of 10^3; the empty entry is the unit itself.
constexpr const char16_t* prefixes[] = {ovText(u"u"), ovText(u"m"), u"",
                                        ovText(u"k"), ovText(u"M"), ovText(u"G")};

OvString prefixText(std::size_t step) {
    const OvString symbol(prefixes[step]);
    return symbol.empty() ? symbol : OvCoreHooks::translate(symbol);
}

OvString perHourText() {
    return u"/" + OvCoreHooks::translate(u"h");
}

} // namespace

OvString doseNumberText(doseValue dose) {
    double value = dose.value;
    if (value < 0.01) {
        return u"0.00";
    }
    if (std::fabs(value - 10.0) < 0.005) {
        value += 0.01;
    } else if (std::fabs(value - 100.0) < 0.05) {
        value += 0.1;
    }
    const char16_t* pattern = value < 10.0 ? u"%.2f" : value < 100.0 ? u"%.1f" : u"%.0f";
    return OvString::format(OvLocale::defaultGet(), pattern, value);
}

OvString doseTextWithUnit(doseValue dose) {
    std::size_t step = 0;
    while (dose.value >= 1000.0 && step + 1 < std::size(prefixes)) {
        dose.value /= 1000.0;
        ++step;
    }
    return doseNumberText(dose) + u" " + prefixText(step) + OvCoreHooks::translate(u"Sv");
}

OvString doseRateTextWithUnit(doseValue rate) {
    return doseTextWithUnit(rate) + perHourText();
}

OvString doseUnitText() {
    return prefixText(0) + OvCoreHooks::translate(u"Sv");
}

OvString doseRateUnitText() {
    return doseUnitText() + perHourText();
}

OvString cpmText(ovU32 count) {
    return OvString::fromULong(count, 10, OvLocale::defaultGet());
}

OvString cpmTextWithUnit(ovU32 count) {
    return cpmText(count) + u" " + perMinuteUnitText();
}

OvString perMinuteUnitText() {
    return OvCoreHooks::translate(u"min") + u"<sup><font size=\"2\">-1</font></sup>";
}
