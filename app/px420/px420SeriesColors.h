#pragma once
// The colours of the PX420 chart's series. A series' colour is also the colour of its own value
// axis' line and title, so that each axis shows which line it measures.
//
//   px420SeriesColorSet(*serRn_, colour);

#include "framework/core/OvTypes.h"

#include <array>

namespace ui {
class ChartSeries;
}

// ARGB, alpha in the top byte: activity, temperature, humidity.
inline constexpr std::array<ovU32, 3> px420SeriesDefaultColors{0xFF339933, 0xFFFFA62B, 0xFF7799D6};

// The series, its value axis' line and its title in the colour.
void px420SeriesColorSet(ui::ChartSeries& series, ovU32 color);
// The series' colour as ARGB.
ovU32 px420SeriesColorGet(const ui::ChartSeries& series);
