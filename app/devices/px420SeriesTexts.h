#pragma once
// The texts of one PX420 series: its line in the series list and its per-point table columns.

#include "framework/core/OvString.h"

// A table cell whose value is not valid.
inline constexpr const char16_t* px420NotValidText = u"-";

struct px420SeriesTexts {
    OvString numberText;
    OvString pointCountText;
    OvString startText;
    OvString endText;
    OvString mediumText;
    // Filled only in the copy that px420Series::summaryTextsGet returns.
    OvString meanText;
    OvString maxText;
    // The user's; a single blank until one is set.
    OvString description = u" ";
};

// One entry per point, in point order.
struct px420ColumnTexts {
    OvStringArray numberColumn;
    OvStringArray dateTimeColumn;
    OvStringArray expositionColumn;
    OvStringArray activityColumn;
    OvStringArray temperatureColumn;
    OvStringArray humidityColumn;
};
