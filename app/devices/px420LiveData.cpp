#include "app/devices/px420LiveData.h"

#include "app/devices/px420RecordFlags.h"
#include "app/data/valuetexts/deviceTimeTexts.h"
#include "app/data/valuetexts/humidityText.h"
#include "framework/core/OvLocale.h"

namespace {

constexpr std::uint32_t resultNumberOffset = 2;
constexpr std::uint32_t byte7Offset = 7;
constexpr std::uint32_t currentOffset = 8;
constexpr std::uint32_t temperatureOffset = 12;
constexpr std::uint32_t humidityOffset = 16;
constexpr std::uint32_t sinceOffset = 20;
constexpr std::uint32_t averageOffset = 32;
constexpr std::uint32_t maximumOffset = 36;
constexpr std::uint32_t minimumOffset = 40;
constexpr std::uint32_t elapsedOffset = 44;

// A started minute counts whole.
constexpr std::uint64_t startedMinuteSeconds = 59;

const char16_t* const notValidText = u"-";

} // namespace

bool px420LiveData::unpack(recordBytes block) {
    activityValid = false;
    climateValid = false;
    if (!isPackedValid(block)) {
        return false;
    }
    const px420RecordFlags flags(recordField::u8At(block, px420RecordFlags::offset));
    activityValid = flags.activityValid();
    climateValid = flags.climateValid();
    const ovU32 medium = flags.medium();
    current = activityValue(recordField::f32At(block, currentOffset), medium);
    average = activityValue(recordField::f32At(block, averageOffset), medium);
    maximum = activityValue(recordField::f32At(block, maximumOffset), medium);
    minimum = activityValue(recordField::f32At(block, minimumOffset), medium);
    temperature.celsiusSet(recordField::f32At(block, temperatureOffset));
    humidity = recordField::f32At(block, humidityOffset);
    byte7 = recordField::u8At(block, byte7Offset);
    resultNumber = recordField::u16At(block, resultNumberOffset);
    since = recordField::i64At(block, sinceOffset);
    elapsedSeconds = recordField::u32At(block, elapsedOffset);
    unitsApply();
    return true;
}

void px420LiveData::settingsSet(const px420DeviceSettings& newSettings) {
    settings = newSettings;
    unitsApply();
}

void px420LiveData::unitsApply() {
    temperature.fahrenheitSet(settings.isFahrenheit());
    const bool curie = settings.isCurieUnit();
    for (activityValue* value : {&current, &average, &maximum, &minimum}) {
        value->curie = curie;
    }
}

OvString px420LiveData::activityText(const activityValue& value) const {
    return activityValid ? value.text() : notValidText;
}

OvString px420LiveData::currentText() const {
    return activityText(current);
}

OvString px420LiveData::averageText() const {
    return activityText(average);
}

OvString px420LiveData::maximumText() const {
    return activityText(maximum);
}

OvString px420LiveData::minimumText() const {
    return activityText(minimum);
}

OvString px420LiveData::temperatureText() const {
    return climateValid ? temperature.textWithUnit() : notValidText;
}

OvString px420LiveData::humidityText() const {
    return climateValid ? humidityTextWithUnit(humidity) : notValidText;
}

OvString px420LiveData::resultNumberText() const {
    return OvString::fromULong(resultNumber, 10, OvLocale::defaultGet());
}

OvString px420LiveData::sinceText() const {
    return deviceTimestampFormat(since);
}

OvString px420LiveData::elapsedText() const {
    return durationFormat(elapsedSeconds + startedMinuteSeconds);
}

ovU32 px420LiveData::thresholdColor(const activityValue& value) const {
    if (!activityValid) {
        return black;
    }
    activityValue threshold;
    if (value.medium == activityValue::airSample) {
        if (!settings.threshold1On) {
            return black;
        }
        threshold = settings.threshold1Get();
    } else if (value.medium == activityValue::waterSample) {
        if (!settings.threshold2On) {
            return black;
        }
        threshold = settings.threshold2Get();
    } else {
        return black;
    }
    return value.value() > threshold.value() ? red : black;
}
