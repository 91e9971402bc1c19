#include "app/data/valuetexts/activityValue.h"

#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

namespace {

// Bq per pCi; the curie unit of an air sample is per litre, a thousandth of a cubic metre.
constexpr double bqPerPicoCurie = 3.7 * 0.01;
constexpr double litresPerCubicMetre = 1000.0;
constexpr double rangeLowBq = 30.0;
constexpr double rangeHighBq = 9999.0;

struct rangeTexts {
    const char16_t* below;
    const char16_t* above;
};

rangeTexts rangeTextsOf(bool curie, ovU32 medium) {
    if (!curie) {
        return {u"< 30", u"> 9999"};
    }
    return medium == activityValue::airSample ? rangeTexts{u"< 0.8", u"> 270"}
                                              : rangeTexts{u"< 810", u"> 270270"};
}

// Decimals of a number inside the measuring range, by unit and size.
const char16_t* numberPattern(double value, bool curie, ovU32 medium) {
    if (!curie) {
        return u"%.0f";
    }
    if (medium == activityValue::airSample) {
        return value < 100.0 ? u"%.1f" : u"%.0f";
    }
    if (value < 10.0) {
        return u"%.2f";
    }
    return value < 100.0 ? u"%.1f" : u"%.0f";
}

} // namespace

activityValue::activityValue(double bq, ovU32 sampleMedium) {
    set(bq, false, sampleMedium);
}

void activityValue::set(double value, bool inCurie, ovU32 sampleMedium) {
    const double volumeFactor = sampleMedium == airSample ? litresPerCubicMetre : 1.0;
    curie = inCurie;
    medium = sampleMedium;
    if (inCurie) {
        curieValue = value;
        bqValue = value * bqPerPicoCurie * volumeFactor;
    } else {
        bqValue = value;
        curieValue = value / bqPerPicoCurie / volumeFactor;
    }
}

OvString activityValue::text() const {
    const rangeTexts range = rangeTextsOf(curie, medium);
    if (bqValue < rangeLowBq) {
        return range.below;
    }
    if (bqValue > rangeHighBq) {
        return range.above;
    }
    const double shown = value();
    if (curie && medium != airSample && shown < 0.01) {
        return u"0.00";
    }
    return OvString::format(OvLocale::defaultGet(), numberPattern(shown, curie, medium), shown);
}

OvString activityUnitText(bool curie, ovU32 medium) {
    if (medium == activityValue::airSample) {
        return curie ? u"pCi/L" : u"Bq/m\u00B3";
    }
    return curie ? u"pCi/kg" : u"Bq/kg";
}
