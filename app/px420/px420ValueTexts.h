#pragma once
// What the PX420 screen shows of units beside its values: the alarm threshold with its unit in
// the settings panel, and the unit picture beside the live activities.
//
//   txtCurrentThldAir_->setText(ui::qt(px420ThresholdText(deviceSettings_)));
//   const OvString picture = px420LiveUnitsPictureGet(live);

#include "app/devices/px420DeviceSettings.h"
#include "app/devices/px420LiveData.h"
#include "framework/core/OvString.h"

#include <cstdint>

// The air threshold in the unit the settings choose: its number, one blank and the unit
// ("200 Bq/m³", "5.4054 pCi/L"). A number, never a measuring-range text.
OvString px420ThresholdText(const px420DeviceSettings& settings);

// The picture of an activity unit (0 Bq/m³, 1 the curie unit) for the medium (0 air): "bqAir"
// or "ciAir"; empty, no picture, for any other unit or medium.
OvString px420UnitsPictureGet(std::int32_t unit, std::int32_t medium);
// The picture of the live block's activities; empty while its current activity is not valid.
OvString px420LiveUnitsPictureGet(const px420LiveData& live);
