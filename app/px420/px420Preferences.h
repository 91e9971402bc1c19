#pragma once
// The PX420 screen's view preferences, kept from one run to the next in the section "PX420" of
// its own settings file: "autoScroll" (the chart follows the newest points), "autoScale" (value
// axes start at zero), "marks" (the chart's value hint is on), "mode" (non-zero shows the table,
// 0 the chart) and "color Rn", "color Temp", "color RH" (the series' ARGB colours). Read once
// when the screen is built, over the view it already has; written once when it goes, all seven.
// The file is written when the stream returned by the load goes.
//
//   prefsStream_ = px420PreferencesLoad(prefsPath_, {*axisHelper_, *marks_, *dataGrid_, *chart_, viewMode_});
//   px420PreferencesSave(prefsStream_, {*axisHelper_, *marks_, *dataGrid_, *chart_, viewMode_});

#include "framework/core/OvString.h"
#include "framework/streams/OvStreamIntf.h"

#include <cstdint>

class chartAxisHelper;
class chartMarks;

namespace ui {
class Chart;
class LiveGrid;
} // namespace ui

// The screen's parts that the preferences stand for; the chart holds the activity, temperature
// and humidity series.
struct px420PreferencesView {
    chartAxisHelper& axes;
    chartMarks& marks;
    ui::LiveGrid& grid;
    ui::Chart& chart;
    std::int32_t& dataMode;
};

// Opens the file and applies the keys it holds: a new auto-scroll refits both axes, a new
// scale the value axes; "marks" only switches them on; "mode" is kept as stored and shows the
// table or the chart; a colour is taken opaque. A key that is missing or does not read keeps
// the view's state; a damaged file is treated as missing (kept aside, rewritten at the save).
OvStreamIntfPtr px420PreferencesLoad(const OvString& path, const px420PreferencesView& view);
// The view's seven states into the section, replacing what was there.
void px420PreferencesSave(const OvStreamIntfPtr& stream, const px420PreferencesView& view);
