#pragma once
// The texts of a relative humidity.

#include "framework/core/OvString.h"

// The percentage held to 0..100, without decimals; and the same followed by " %".
OvString humidityText(double percent);
OvString humidityTextWithUnit(double percent);
