#include "app/devices/telmoOneLiveData.h"

#include "app/data/valuetexts/doseTexts.h"

namespace {

// The instrument counts in hundredths of µSv and µSv/h.
constexpr double hundredths = 100.0;

} // namespace

bool telmoOneLiveData::unpack(recordBytes record) {
    if (!isRecordValid(record)) {
        return false;
    }
    doseRate = recordField::u32At(record, 0) / hundredths;
    dose = recordField::u32At(record, 4) / hundredths;
    cpm = recordField::u32At(record, 8);
    return true;
}

OvString telmoOneLiveData::doseRateText() const {
    return doseRateTextWithUnit(doseValue{doseRate});
}

OvString telmoOneLiveData::doseRateNumberText() const {
    return ::doseNumberText(doseValue{doseRate});
}

OvString telmoOneLiveData::doseText() const {
    return doseTextWithUnit(doseValue{dose});
}

OvString telmoOneLiveData::doseNumberText() const {
    return ::doseNumberText(doseValue{dose});
}

OvString telmoOneLiveData::cpmTextWithUnit() const {
    return ::cpmTextWithUnit(cpm);
}

OvString telmoOneLiveData::cpmText() const {
    return ::cpmText(cpm);
}

OvString telmoOneLiveData::doseRateUnitText() {
    return ::doseRateUnitText();
}

OvString telmoOneLiveData::doseUnitText() {
    return ::doseUnitText();
}

OvString telmoOneLiveData::cpmUnitText() {
    return perMinuteUnitText();
}
