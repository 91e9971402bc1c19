#pragma once
// A radon activity held in the becquerel unit and in the curie unit at once, with the unit it
// is shown in and the sample medium that decides both units' denominators.

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

class activityValue {
public:
    static constexpr ovU32 airSample = 0;
    static constexpr ovU32 waterSample = 1;

    activityValue() = default;
    // A value in Bq/m³ (air) or Bq/kg (water), shown in the becquerel unit.
    activityValue(double bq, ovU32 medium);

    // Takes value in the curie unit (curie true) or the becquerel unit, computes the other and
    // shows the value in the unit it was given in.
    void set(double value, bool curie, ovU32 medium);

    // The value in the shown unit, or in the asked one.
    double value() const { return valueIn(curie); }
    double valueIn(bool inCurie) const { return inCurie ? curieValue : bqValue; }

    // The number in the shown unit, or the measuring-range text ("< 30", "> 9999", ...)
    // outside 30..9999 Bq.
    OvString text() const;

    double bqValue = 0.0;
    double curieValue = 0.0;
    bool curie = false;
    ovU32 medium = airSample;
};

// The unit of an activity: Bq/m³, Bq/kg, pCi/L or pCi/kg.
OvString activityUnitText(bool curie, ovU32 medium);
