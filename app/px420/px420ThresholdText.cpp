#include "app/px420/px420ThresholdText.h"

#include "app/data/valuetexts/activityNumberText.h"
#include "app/data/valuetexts/activityValue.h"
#include "app/data/valuetexts/textUtilities.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/reflection/OvVariant.h"

namespace {

constexpr px420ThresholdRange becquerelRange{37, 9990};
constexpr px420ThresholdRange picocurieRange{1, 270};

bool hasDigit(const OvString& text) {
    return text.findFirstOf(u"0123456789") != ovNpos;
}

OvString limitText(ovU32 value) {
    return OvString::fromULong(value, 10, OvLocale::defaultGet());
}

} // namespace

px420ThresholdRange px420ThresholdRangeGet(bool curie) {
    return curie ? picocurieRange : becquerelRange;
}

bool px420ThresholdInRange(double value, bool curie) {
    const px420ThresholdRange range = px420ThresholdRangeGet(curie);
    return value >= range.low && value <= range.high;
}

std::optional<double> px420ThresholdRead(const OvString& text) {
    const OvString number = OvString::trimRight(OvString::trimLeft(text, u" "), u" ");
    if (!isNumberText(number) || !hasDigit(number)) {
        return std::nullopt;
    }
    return OvString::toDouble(number, OvLocale::defaultGet());
}

OvString px420ThresholdConvert(double value, bool toCurie) {
    activityValue threshold;
    threshold.set(value, !toCurie, activityValue::airSample);
    threshold.curie = toCurie;
    return activityNumberFormat(threshold);
}

OvString px420ThresholdRefusal(bool curie) {
    const px420ThresholdRange range = px420ThresholdRangeGet(curie);
    const OvString pattern = OvStringI18n::instanceGet().translationGet(
        u"Enter the threshold as a number from %s to %s %s.");
    return OvString::format(OvLocale::defaultGet(), pattern.c_str(), limitText(range.low),
                            limitText(range.high),
                            activityUnitText(curie, activityValue::airSample));
}
