#include "app/telmoone/telmoOneReadingAppend.h"

#include "app/devices/telmoOneLiveData.h"
#include "app/shell/chartAxisHelper.h"
#include "app/telmoone/telmoOneLabels.h"
#include "app/telmoone/telmoOneQuantities.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"

#include <array>
#include <vector>

namespace {

void newestRowFollow(ui::LiveGrid& grid) {
    const int rowCount = grid.dataGet()->rowCountGet();
    const ui::GridCell focused = grid.focusedCellGet();
    // A table nobody has moved in yet follows its newest row.
    const int focusedRow = focused.row < 0 ? rowCount - 2 : focused.row;
    if (rowCount - 1 - focusedRow <= 1) {
        telmoOneNewestRowSelect(grid);
    }
}

void rowAppend(ui::LiveGrid& grid, const OvDateTime& at, const telmoOneLiveData& reading, dateTimeFormats formats) {
    ui::GridData& rows = *grid.dataGet();
    std::vector<QString> cells{QString::number(rows.rowCountGet()),
                               ui::qt(dateTextFormat(at, formats.date)),
                               ui::qt(timeTextFormat(at, formats.time, true)),
                               ui::qt(reading.doseRateNumberText()),
                               ui::qt(reading.doseNumberText()),
                               ui::qt(reading.cpmText())};
    grid.beginUpdate();
    rows.rowInsertSorted(std::move(cells));
    newestRowFollow(grid);
    grid.endUpdate();
}

void pointsAppend(const telmoOneSessionView& view, const QString& time, const telmoOneLiveData& reading) {
    const int labelled = telmoOneLabelSeriesIndexGet(view.chart, *view.grid.dataGet());
    const std::array<double, telmoOneQuantityCount> values{reading.doseRate, reading.dose, double(reading.cpm)};
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        view.chart.seriesGet(quantity)->add(values[static_cast<std::size_t>(quantity)],
                                            quantity == labelled ? time : QString());
    }
    if (!view.axes.zoomed) {
        view.axes.horizontalRangeFit();
    }
    view.axes.verticalRangeFit();
}

} // namespace

void telmoOneNewestRowSelect(ui::LiveGrid& grid) {
    const int column = grid.focusedCellGet().column;
    grid.cellSelect(column < 0 ? 0 : column, grid.dataGet()->rowCountGet() - 1);
}

void telmoOneReadingAppend(const telmoOneSessionView& view, const OvDateTime& at, const telmoOneLiveData& reading,
                           dateTimeFormats formats) {
    rowAppend(view.grid, at, reading, formats);
    pointsAppend(view, ui::qt(timeTextFormat(at, formats.time, true)), reading);
}
