#pragma once
// The order of a grid's rows by the texts of one column. Blank texts go last in both
// directions; the rest are ordered stably, by the column's own comparison when it is custom,
// else numbers as numbers ('.' decimal) when both texts read as one and texts without case
// otherwise. A descending order negates the comparison, so equal texts keep their order. A
// custom column without a handler keeps its order.
//
//   const std::vector<int> order = ui::gridSortOrder(texts, SortFormat::Custom,
//                                                    SortDirection::Descending, handler);

#include <QString>

#include <functional>
#include <vector>

namespace ui {

enum class SortFormat { Automatic, Custom };
enum class SortDirection { Ascending, Descending };

// Called with res preset to 0; leaves it negative when first comes first in ascending order,
// positive when second does, 0 when they are equal. A handler that throws answers 0.
using CustomCompare = std::function<void(const QString& first, const QString& second, int& res)>;

// The ascending three-way comparison of two texts that are not blank, as the sort makes it.
int gridTextsCompare(const QString& first, const QString& second, SortFormat format, const CustomCompare& compare);

// The indexes of the texts in sorted order.
std::vector<int> gridSortOrder(const std::vector<QString>& texts, SortFormat format,
                               SortDirection direction, const CustomCompare& compare);

} // namespace ui
