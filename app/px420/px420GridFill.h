#pragma once
// The PX420 table filled from one series: the screen's grid keeps its header row and gets one
// row per point, columns 0-5 as the series' column texts hold them, then the grid's own sort.
//
//   px420GridFill(*dataGrid_, session_.series[index], [this] { gridSetup(); });

#include "app/data/valuetexts/px420GridCompare.h"
#include "app/devices/px420Series.h"
#include "platform/ui/LiveGrid.h"

#include <functional>

// The table's columns besides the date-time and activity ones that its sort names:
// 0 number, 1 start date and time, 2 exposition, 3 activity, 4 temperature, 5 humidity.
inline constexpr int px420GridNumberColumn = 0;
inline constexpr int px420GridTemperatureColumn = 4;
inline constexpr int px420GridHumidityColumn = 5;
inline constexpr int px420GridColumnCount = 6;

// Nothing for a series without points: the grid keeps what it shows. Otherwise, between one
// begin and end update: the row count, headersSet (which writes the header row with the
// series' units), the cells and the first data row selected; then the grid sorted by its
// current sort column and direction.
void px420GridFill(ui::LiveGrid& grid, const px420Series& series, const std::function<void()>& headersSet);
