#pragma once
// The texts of the pocket dosimeter's readings: dose and dose rate in sieverts, count rate
// per minute.

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

// A dose in µSv, or a dose rate in µSv/h.
struct doseValue {
    double value = 0.0;
};

// "0.00" below 0.01; else 2 decimals below 10, 1 below 100, none above; values that would
// round up to 10 or 100 take the next size's decimals ("10.0", not "10.00").
OvString doseNumberText(doseValue dose);
// The value scaled by powers of 1000 from µSv upward, a blank, the prefix and "Sv".
OvString doseTextWithUnit(doseValue dose);
// The same, then "/h".
OvString doseRateTextWithUnit(doseValue rate);
// "uSv" and "uSv/h", whatever the reading.
OvString doseUnitText();
OvString doseRateUnitText();

// The count in decimal; the same, a blank and the per-minute unit.
OvString cpmText(ovU32 count);
OvString cpmTextWithUnit(ovU32 count);
// "min" with a superscript "-1" in HTML.
OvString perMinuteUnitText();
