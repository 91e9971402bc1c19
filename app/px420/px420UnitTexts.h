#pragma once
// The unit names and symbols of the PX420's advanced settings in the current language, looked
// up afresh on every call: a text taken before a change of language keeps its old wording.
//
//   lblRefreshPeriodSec_->setText(ui::qt(secondsUnitText()));

#include "framework/core/OvString.h"

// "sec": the unit behind the two time-outs.
OvString secondsUnitText();
// "Becquerel" and its symbol "Bq".
OvString becquerelNameText();
OvString bqUnitText();
// "pico", put before the curie's name, and its symbol "p".
OvString picoNameText();
OvString picoPrefixText();
// "Curie" and its symbol "Ci".
OvString curieNameText();
OvString ciUnitText();
// "Celsius" and "Fahrenheit", the names of the temperature scales.
OvString celsiusNameText();
OvString fahrenheitNameText();
