#pragma once
// The first alarm threshold as the advanced settings take it: typed in the chosen radon unit
// (Bq/m³ or pCi/L, air), as one whole number, inside the range the instrument is given.
//
//   const std::optional<double> typed = px420ThresholdRead(ui::ov(txtThldAirVal_->textGet()));
//   if (!typed || !px420ThresholdInRange(*typed, curie)) { refuse(px420ThresholdRefusal(curie)); }

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <optional>

struct px420ThresholdRange {
    ovU32 low;
    ovU32 high;
};

// 37 to 9990 Bq/m³, the same amounts as 1 to 270 pCi/L: limits whole in both units, so a value
// inside stays inside however often the unit changes.
px420ThresholdRange px420ThresholdRangeGet(bool curie);
bool px420ThresholdInRange(double value, bool curie);

// The number of a text that is a number as a whole: digits with at most one '.', blanks around
// it allowed. None for anything else: "5,4", "-5", "1e3", ".", "" or letters.
std::optional<double> px420ThresholdRead(const OvString& text);

// The value typed in one unit, written in the other as the threshold field shows values.
OvString px420ThresholdConvert(double value, bool toCurie);

// The translated message that asks for a threshold inside the range of the unit.
OvString px420ThresholdRefusal(bool curie);
