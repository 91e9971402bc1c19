#pragma once
// The order of a grid's rows by the texts of one column. Blank texts go last in both
// directions; the rest are ordered stably, in a custom column by the keys of its texts when it
// has a key, else by its own comparison, and in an automatic column numbers as numbers ('.'
// decimal) when both texts read as one and texts without case otherwise. A descending order
// negates the comparison, so equal texts keep their order. A custom column with neither keeps
// its order. Each text is read once: the sort then orders numbers, not texts.
//
//   const std::vector<int> order = ui::gridSortOrder(texts, SortFormat::Custom,
//                                                    SortDirection::Descending, {}, key);

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ui {

enum class SortFormat { Automatic, Custom };
enum class SortDirection { Ascending, Descending };

// Called with res preset to 0; leaves it negative when first comes first in ascending order,
// positive when second does, 0 when they are equal. A handler that throws answers 0.
using CustomCompare = std::function<void(const QString& first, const QString& second, int& res)>;

// A custom column's order as one number a text: texts sort as their keys do, equal keys keep
// their order. A key that throws reads as 0.
using SortKey = std::function<std::uint64_t(std::u16string_view units)>;

// The key of a custom column's texts, asked once a sort; an empty key leaves the column to its
// comparison.
using SortKeyGet = std::function<SortKey(int column)>;

// The ascending three-way comparison of two texts that are not blank, as the sort makes it.
int gridTextsCompare(const QString& first, const QString& second, SortFormat format, const CustomCompare& compare,
                     const SortKey& key = {});

// The texts to order, a fixed step apart (a grid's column among its rows' cells).
class GridTexts {
public:
    GridTexts(const QString* first, std::size_t count, std::size_t step) : first_(first), count_(count), step_(step) {}
    GridTexts(const std::vector<QString>& texts) : GridTexts(texts.data(), texts.size(), 1) {}

    std::size_t size() const { return count_; }
    const QString& operator[](std::size_t index) const { return first_[index * step_]; }

private:
    const QString* first_;
    std::size_t count_;
    std::size_t step_;
};

// The indexes of the texts in sorted order.
std::vector<int> gridSortOrder(GridTexts texts, SortFormat format, SortDirection direction,
                               const CustomCompare& compare, const SortKey& key = {});

} // namespace ui
