#include "app/px420/px420ValueTexts.h"

#include "app/data/valuetexts/activityNumberText.h"

OvString px420ThresholdText(const px420DeviceSettings& settings) {
    const activityValue threshold = settings.threshold1Get();
    const OvString number = activityNumberFormat(threshold);
    // A value that is not valid has no unit.
    if (number == activityNotValidText) {
        return number;
    }
    return number + u" " + activityUnitText(threshold.curie, threshold.medium);
}

OvString px420UnitsPictureGet(std::int32_t unit, std::int32_t medium) {
    if (medium != static_cast<std::int32_t>(activityValue::airSample)) {
        return {};
    }
    switch (unit) {
    case 0:
        return u"bqAir";
    case 1:
        return u"ciAir";
    default:
        return {};
    }
}

OvString px420LiveUnitsPictureGet(const px420LiveData& live) {
    return live.activityValid ? px420UnitsPictureGet(live.activityUnitGet(), live.mediumGet())
                              : OvString();
}
