#pragma once
// The two unit lists of the PX420's advanced settings. An item's position is its unit's code:
// radon 0 becquerel, 1 picocurie; temperature 0 degree Celsius, 1 degree Fahrenheit. An
// instrument of region group 0643 is offered the first item of each list alone.
//
//   px420UnitListsFill(*lstUnitsRad_, *lstUnitsTemp_, isRegion0643_);

namespace ui {
class ComboBox;
} // namespace ui

inline constexpr int px420BecquerelItem = 0;
inline constexpr int px420PicocurieItem = 1;
inline constexpr int px420CelsiusItem = 0;
inline constexpr int px420FahrenheitItem = 1;

// Refills both lists in the current language. Each keeps its chosen index (a negative one
// becomes 0); with the region flag both choose their one item.
void px420UnitListsFill(ui::ComboBox& radonUnits, ui::ComboBox& temperatureUnits,
                        bool isRegion0643);
