#include "app/data/valuetexts/px420GridCompare.h"

#include "app/data/valuetexts/activityNumberText.h"
#include "app/data/valuetexts/dateTimeTexts.h"

namespace {

// Below this a grid holds at most one data row, and there is no order to decide.
constexpr std::int32_t fewestRowsCompared = 3;

} // namespace

void px420GridTextsCompare(const px420GridSortState& grid, const OvString& first, const OvString& second,
                           std::int32_t& res) {
    if (grid.rowCount < fewestRowsCompared) {
        return;
    }
    if (grid.sortColumn == px420GridActivityColumn) {
        res = valueTextsCompare(first, second);
    } else if (grid.sortColumn == px420GridDateTimeColumn) {
        res = dateTimeTextsCompare(first, second, grid.formats);
    }
}
