#include "platform/ui/GridSort.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ui {

namespace {

// A text read once for the automatic comparison.
struct AutomaticKey {
    bool numeric = false;
    double number = 0.0;
};

AutomaticKey automaticKey(const QString& text) {
    bool ok = false;
    // Qt reads '.' as the decimal point whatever the locale.
    const double number = text.toDouble(&ok);
    return {ok && std::isfinite(number), number};
}

int numbersCompare(double first, double second) {
    return first < second ? -1 : (second < first ? 1 : 0);
}

int automaticCompare(const AutomaticKey& firstKey, const AutomaticKey& secondKey, const QString& first,
                     const QString& second) {
    if (firstKey.numeric && secondKey.numeric) {
        return numbersCompare(firstKey.number, secondKey.number);
    }
    return first.compare(second, Qt::CaseInsensitive);
}

int customCompare(const CustomCompare& compare, const QString& first, const QString& second) {
    if (!compare) {
        return 0;
    }
    int res = 0;
    try {
        compare(first, second, res);
    } catch (...) {
        // A fault in the handler must not leave a half-sorted grid.
        return 0;
    }
    return res;
}

// Sorts indexes by a three-way comparison of two indexes; descending reads it negated.
template <class Compare>
void stableSort(std::vector<int>::iterator begin, std::vector<int>::iterator end, SortDirection direction,
                Compare compare) {
    if (direction == SortDirection::Descending) {
        std::stable_sort(begin, end, [&](int first, int second) { return compare(first, second) > 0; });
    } else {
        std::stable_sort(begin, end, [&](int first, int second) { return compare(first, second) < 0; });
    }
}

} // namespace

std::vector<int> gridSortOrder(const std::vector<QString>& texts, SortFormat format, SortDirection direction,
                               const CustomCompare& compare) {
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    const auto blanks = std::stable_partition(order.begin(), order.end(),
                                              [&](int index) { return !texts[index].isEmpty(); });
    if (format == SortFormat::Custom) {
        // Without a handler every pair stays at 0: the order is kept.
        if (compare) {
            stableSort(order.begin(), blanks, direction,
                       [&](int first, int second) { return customCompare(compare, texts[first], texts[second]); });
        }
        return order;
    }
    std::vector<AutomaticKey> keys(texts.size());
    for (auto it = order.begin(); it != blanks; ++it) {
        keys[*it] = automaticKey(texts[*it]);
    }
    stableSort(order.begin(), blanks, direction, [&](int first, int second) {
        return automaticCompare(keys[first], keys[second], texts[first], texts[second]);
    });
    return order;
}

int gridTextsCompare(const QString& first, const QString& second, SortFormat format, const CustomCompare& compare) {
    if (format == SortFormat::Custom) {
        return customCompare(compare, first, second);
    }
    return automaticCompare(automaticKey(first), automaticKey(second), first, second);
}

} // namespace ui
