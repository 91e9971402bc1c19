#pragma once
// The PX420's thirteen display screens in the order of its settings' screen flags: radon
// current, minimum, average, maximum and histogram; temperature and relative humidity current,
// minimum, maximum and histogram. Each with the name of its check box in the advanced
// settings, its caption's English key and the name of its preview picture.

#include "app/devices/px420DeviceSettings.h"

#include <array>

struct px420DisplayScreen {
    const char* checkBoxName;
    const char16_t* caption;
    const char* previewName;
};

inline constexpr std::array<px420DisplayScreen, px420DeviceSettings::screenCount>
    px420DisplayScreens{{
        {"cbShowScreen0_", u"Current Rn", "rn_live"},
        {"cbShowScreen1_", u"Minimum Rn", "rn_min"},
        {"cbShowScreen2_", u"Average Rn", "rn_avg"},
        {"cbShowScreen3_", u"Maximum Rn", "rn_max"},
        // The key as the catalogues have it, misspelt.
        {"cbShowScreen4_", u"Rn Historgam", "rn_hist"},
        {"cbShowScreen5_", u"Current Temp", "temp_live"},
        {"cbShowScreen6_", u"Minimum Temp", "temp_min"},
        {"cbShowScreen7_", u"Maximum Temp", "temp_max"},
        {"cbShowScreen8_", u"Temp Histogram", "temp_hist"},
        {"cbShowScreen9_", u"Current RH", "hm_live"},
        {"cbShowScreen10_", u"Minimum RH", "hm_min"},
        {"cbShowScreen11_", u"Maximum RH", "hm_max"},
        {"cbShowScreen12_", u"RH Histogram", "hm_hist"},
    }};

// Screens 0 to 7 run down the left column of the advanced settings, the rest down the right.
inline constexpr std::size_t px420LeftColumnScreens = 8;
