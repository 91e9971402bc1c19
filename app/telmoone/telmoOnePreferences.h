#pragma once
// The TelmoOne screen's view preferences, kept from one run to the next in the section
// "TELMOONE" of its own settings file: the three quantities shown ("cbActivity", "cbDose",
// "cbCpm"), the refresh period in ms ("period"), the chart's auto-scroll ("autoScroll") and
// full scale ("autoScale"), its value hint ("marks"), the view ("mode": 0 the chart, else the
// table), the danger-level panel ("about radiation") and the series' ARGB colours ("color DRE",
// "color Dose", "color CPM"). Read once when the screen is built; written once when it goes,
// and the file with it when the stream returned by the load goes.
//
//   telmoOnePreferences prefs;
//   settingsStream_ = telmoOnePreferencesLoad(settingsPath_, prefs);
//   ... apply prefs to the screen ...
//   telmoOnePreferencesSave(settingsStream_, prefsOfScreen());

#include "app/telmoone/telmoOneQuantities.h"
#include "framework/core/OvString.h"
#include "framework/streams/OvStreamIntf.h"

#include <array>
#include <cstdint>

// The refresh period's bounds, in ms.
inline constexpr std::uint32_t telmoOneRefreshPeriodMin = 2000;
inline constexpr std::uint32_t telmoOneRefreshPeriodMax = 3600000;

// The preferences, holding the screen's defaults until a load replaces them.
struct telmoOnePreferences {
    telmoOneShownQuantities shown{true, true, true};
    std::uint32_t refreshPeriod = 10000;
    bool autoScroll = true;
    bool fullScale = true;
    bool marks = false;
    std::int32_t viewMode = 0;
    bool dangerPanelShown = true;
    // By quantity; opaque.
    std::array<std::uint32_t, telmoOneQuantityCount> colors{0xFF339933, 0xFFFFCF68, 0xFF7799D6};
};

// A period within the bounds.
std::uint32_t telmoOneRefreshPeriodClamp(std::int64_t milliseconds);

// Opens the file and reads the keys it holds over the preferences. A key that is missing or
// does not read keeps the value given; a damaged file never stops the screen: it reads as
// missing and is rewritten at the save. The period is brought within its bounds, the colours
// made opaque.
OvStreamIntfPtr telmoOnePreferencesLoad(const OvString& path, telmoOnePreferences& prefs);

// All twelve keys into the section, replacing what was there; the period in whole seconds,
// within its bounds. Nothing without a stream.
void telmoOnePreferencesSave(const OvStreamIntfPtr& stream, const telmoOnePreferences& prefs);
