#pragma once
// The PX420 table's own order for the two columns its grid hands to a custom comparison: the
// start date and time, compared as dates and times in the formats they are written in, and
// the radon activity, compared as the values the texts stand for ("> 9999" above 9999, "< 30"
// as 0). It answers as the grid asks: res negative when the first text comes first in
// ascending order, positive when the second does, 0 when equal; for any other column, and in
// a grid of fewer than three rows (header row included), res is left as the grid preset it.
// The grid itself negates the answer for a descending sort and puts blank cells last.
//
//   data->onCustomCompare = [this](const QString& first, const QString& second, int& res) {
//       px420GridTextsCompare({data->rowCountGet(), data->sortColumnGet(), formats()},
//                             ui::ov(first), ui::ov(second), res);
//   };

#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/core/OvString.h"

#include <cstdint>

inline constexpr std::int32_t px420GridDateTimeColumn = 1;
inline constexpr std::int32_t px420GridActivityColumn = 3;

// What the comparison reads of the grid, and the formats of the date and time texts.
struct px420GridSortState {
    std::int32_t rowCount = 0;
    std::int32_t sortColumn = 0;
    dateTimeFormats formats;
};

// A date or time field that is not a number throws OvException, as the date and time parsers do.
void px420GridTextsCompare(const px420GridSortState& grid, const OvString& first, const OvString& second,
                           std::int32_t& res);
