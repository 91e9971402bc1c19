#pragma once
// The PX420 table's custom columns sorted by their keys: start times as the dates and times
// they stand for, in the formats the table shows at the moment of each sort, and activities by
// value.
//
//   px420GridSortInstall(*dataGrid_->dataGet(), [this] { return session_.formats; });

#include "app/data/valuetexts/dateTimeFormats.h"

#include <functional>

namespace ui {
class GridData;
} // namespace ui

void px420GridSortInstall(ui::GridData& rows, std::function<dateTimeFormats()> shownFormats);
