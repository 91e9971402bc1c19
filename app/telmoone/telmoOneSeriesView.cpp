#include "app/telmoone/telmoOneSeriesView.h"

#include "app/telmoone/telmoOneLabels.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/LiveGrid.h"

#include <algorithm>

namespace {

constexpr int axisBand = 50;

} // namespace

void telmoOneSeriesVisibilityApply(ui::Chart& chart, ui::LiveGrid& grid, const telmoOneShownQuantities& shown) {
    int width = 0;
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        const bool on = shown[static_cast<std::size_t>(quantity)];
        grid.setColumnHidden(telmoOneValueColumn(quantity), !on);
        chart.seriesGet(quantity)->activeSet(on);
        width += on ? axisBand : 0;
    }
    chart.marginLeftSet(width);
    if (shown[telmoOneDoseRate]) {
        chart.customAxisGet(telmoOneDoseRate)->positionSet(axisBand - width);
        width -= axisBand;
    }
    if (shown[telmoOneDose]) {
        chart.customAxisGet(telmoOneDose)->positionSet(axisBand - width);
    }
    chart.customAxisGet(telmoOneCpm)->positionSet(0);
    telmoOneLabelsRelocate(chart);
    chart.redraw();
}

void telmoOneAxesMarginFit(ui::Chart& chart) {
    int margin = 0;
    for (int quantity = 0; quantity < telmoOneQuantityCount; ++quantity) {
        if (!chart.seriesGet(quantity)->activeGet()) {
            continue;
        }
        ui::ChartAxis& axis = *chart.customAxisGet(quantity);
        margin = std::max({margin, axisBand - axis.positionGet(), axis.reachGet() - axis.positionGet()});
    }
    if (margin != chart.marginLeftGet()) {
        chart.marginLeftSet(margin);
    }
}

void telmoOneValueColumnsHide(ui::LiveGrid& grid, const telmoOneShownQuantities& shown) {
    for (int quantity = telmoOneQuantityCount - 1; quantity >= 0; --quantity) {
        if (!shown[static_cast<std::size_t>(quantity)]) {
            grid.columnHide(telmoOneValueColumn(quantity));
        }
    }
}
