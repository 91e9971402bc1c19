#include "app/shell/readingOrder.h"

#include <algorithm>
#include <limits>
#include <utility>

std::vector<int> rowsInReadingOrder(int count, const std::function<QString(int row)>& numberTextOf) {
    std::vector<std::pair<qlonglong, int>> numbered;
    numbered.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int row = 0; row < count; ++row) {
        bool read = false;
        const qlonglong number = numberTextOf(row).trimmed().toLongLong(&read);
        numbered.emplace_back(read ? number : std::numeric_limits<qlonglong>::max(), row);
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> rows;
    rows.reserve(numbered.size());
    for (const auto& entry : numbered) {
        rows.push_back(entry.second);
    }
    return rows;
}
