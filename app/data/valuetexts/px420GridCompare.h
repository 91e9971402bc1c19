#pragma once
// The PX420 table's own order for the two columns its grid sorts by a custom key: the start
// date and time, ordered as dates and times in the formats they are written in, and the radon
// activity, ordered as the values the texts stand for ("> 9999" above 9999, "< 30" as 0). Each
// text is read once into one number; texts sort as their numbers do, equal numbers keep their
// order. Any other column keys every text alike. The grid itself reverses the order for a
// descending sort and puts blank cells last.
//
//   data->onSortKeyGet = [this](int column) -> ui::SortKey {
//       return [column, formats = formats()](std::u16string_view text) {
//           return px420GridTextKey(column, formats, text);
//       };
//   };

#include "app/data/valuetexts/dateTimeFormats.h"

#include <cstdint>
#include <string_view>

inline constexpr std::int32_t px420GridDateTimeColumn = 1;
inline constexpr std::int32_t px420GridActivityColumn = 3;

std::uint64_t px420GridTextKey(std::int32_t column, dateTimeFormats formats, std::u16string_view text);
