#pragma once
// A temperature held in degrees Celsius and Fahrenheit at once, with the scale it is shown in.

#include "framework/core/OvString.h"

class temperatureValue {
public:
    // Sets both scales from a value in °C.
    void celsiusSet(double value);
    // Shows the value in Fahrenheit (true) or Celsius.
    void fahrenheitSet(bool selected) { fahrenheitShown = selected; }

    double value() const { return fahrenheitShown ? fahrenheit : celsius; }
    // The value with one decimal in the shown scale, and the same followed by its unit.
    OvString text() const;
    OvString textWithUnit() const;

    double celsius = 0.0;
    double fahrenheit = 32.0;
    bool fahrenheitShown = false;
};

// "°F" or "°C".
OvString temperatureUnitText(bool fahrenheit);
