#include "app/px420/px420GridFill.h"

#include "platform/ui/UiString.h"

#include <array>

namespace {

// The series' texts in column order.
std::array<const OvStringArray*, px420GridColumnCount> columnTextsOf(const px420ColumnTexts& columns) {
    return {&columns.numberColumn,      &columns.dateTimeColumn,    &columns.expositionColumn,
            &columns.activityColumn,    &columns.temperatureColumn, &columns.humidityColumn};
}

} // namespace

void px420GridFill(ui::LiveGrid& grid, const px420Series& series, const std::function<void()>& headersSet) {
    const std::size_t points = series.points.size();
    if (points == 0) {
        return;
    }
    ui::GridData& data = *grid.dataGet();
    grid.beginUpdate();
    data.rowCountSet(static_cast<int>(points) + 1);
    headersSet();
    const auto columns = columnTextsOf(series.columns);
    for (std::size_t point = 0; point < points; ++point) {
        const int row = static_cast<int>(point) + 1;
        for (int column = 0; column < px420GridColumnCount; ++column) {
            data.cellSet(column, row, ui::qt((*columns[static_cast<std::size_t>(column)])[point]));
        }
    }
    grid.cellSelect(px420GridDateTimeColumn, 1);
    grid.endUpdate();
    data.sort();
}
