#pragma once
// The PX420's thirteen display screens in the order of its settings' screen flags: radon
// current, minimum, average, maximum and histogram; temperature and relative humidity current,
// minimum, maximum and histogram. Each with the name of its check box in the advanced
// settings, its caption's English key and the name of its preview picture.

#include "app/devices/px420DeviceSettings.h"
#include "framework/core/OvText.h"

#include <array>

struct px420DisplayScreen {
    const char* checkBoxName;
    const char16_t* caption;
    const char* previewName;
};

inline constexpr std::array<px420DisplayScreen, px420DeviceSettings::screenCount>
    px420DisplayScreens{{
        {"cbShowScreen0_", ovText(u"Current Rn"), "rn_live"},
        {"cbShowScreen1_", ovText(u"Minimum Rn"), "rn_min"},
        {"cbShowScreen2_", ovText(u"Average Rn"), "rn_avg"},
        {"cbShowScreen3_", ovText(u"Maximum Rn"), "rn_max"},
        // The key as the catalogues have it, misspelt.
        {"cbShowScreen4_", ovText(u"Rn Historgam"), "rn_hist"},
        {"cbShowScreen5_", ovText(u"Current Temp"), "temp_live"},
        {"cbShowScreen6_", ovText(u"Minimum Temp"), "temp_min"},
        {"cbShowScreen7_", ovText(u"Maximum Temp"), "temp_max"},
        {"cbShowScreen8_", ovText(u"Temp Histogram"), "temp_hist"},
        {"cbShowScreen9_", ovText(u"Current RH"), "hm_live"},
        {"cbShowScreen10_", ovText(u"Minimum RH"), "hm_min"},
        {"cbShowScreen11_", ovText(u"Maximum RH"), "hm_max"},
        {"cbShowScreen12_", ovText(u"RH Histogram"), "hm_hist"},
    }};

// Screens 0 to 7 run down the left column of the advanced settings, the rest down the right.
inline constexpr std::size_t px420LeftColumnScreens = 8;
