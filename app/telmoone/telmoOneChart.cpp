#include "app/telmoone/telmoOneChart.h"

#include "app/devices/telmoOneLiveData.h"
#include "app/shell/chartAxisHelper.h"
#include "app/telmoone/telmoOneQuantities.h"
#include "app/telmoone/telmoOneSeriesView.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"

#include <cmath>

namespace {

constexpr double lineWidth = 2;

ui::ChartAxis& valueAxisOf(const ui::ChartSeries& series) {
    return static_cast<ui::ChartAxis&>(*series.valueAxis());
}

double lastX(const ui::Chart& chart) {
    return chart.seriesGet(telmoOneDoseRate)->maxXValueGet();
}

} // namespace

void telmoOneChartSetup(ui::Chart& chart, chartAxisHelper& axes) {
    for (int index = 0; index < chart.seriesCountGet(); ++index) {
        ui::ChartSeries& series = *chart.seriesGet(index);
        valueAxisOf(series).colorSet(series.colorGet());
        series.lineWidthSet(lineWidth);
    }
    chart.autoRepaintSet(false);
    // Every refit may lengthen the tick labels: the margin makes room before each drawing.
    QObject::connect(&chart, &QCustomPlot::beforeReplot, &chart, [&chart] { telmoOneAxesMarginFit(chart); });
    axes.fullScale = false;
    axes.autoScroll = false;
    axes.zoomed = false;
    axes.scrolledAway = false;
}

ovU32 telmoOneSeriesColorApply(ui::Chart& chart, int quantity, ovU32 argb) {
    const ovU32 color = telmoOneOpaqueColor(argb);
    ui::ChartSeries& series = *chart.seriesGet(quantity);
    series.colorSet(QColor::fromRgba(color));
    valueAxisOf(series).colorSet(QColor::fromRgba(color));
    return color;
}

OvStringArray telmoOneHintLines(const ui::Chart& chart, std::int32_t point) {
    const ui::ChartSeries& doseRate = *chart.seriesGet(telmoOneDoseRate);
    if (point < 0 || point >= doseRate.countGet()) {
        return {};
    }
    telmoOneLiveData reading;
    reading.doseRate = doseRate.yValuesGet()[point];
    reading.dose = chart.seriesGet(telmoOneDose)->yValuesGet()[point];
    reading.cpm = static_cast<ovU32>(chart.seriesGet(telmoOneCpm)->yValuesGet()[point]);
    const auto shown = [&chart](int quantity) { return chart.seriesGet(quantity)->activeGet(); };
    return {shown(telmoOneDoseRate) ? reading.doseRateText() : OvString(),
            shown(telmoOneDose) ? reading.doseText() : OvString(),
            shown(telmoOneCpm) ? reading.cpmTextWithUnit() : OvString()};
}

bool telmoOneScrollAllowed(const ui::Chart& chart, double min, double max) {
    return min >= 0 && lastX(chart) + 0.5 >= max;
}

void telmoOneScrolled(ui::Chart& chart, chartAxisHelper& axes) {
    axes.scrolledAway = std::trunc(lastX(chart)) > chart.bottomAxisGet()->range().upper + 1;
    axes.verticalRangeFit();
}

void telmoOneZoomUndo(ui::Chart& chart, chartAxisHelper& axes) {
    axes.zoomed = false;
    axes.scrolledAway = false;
    chart.bottomAxisGet()->setRange(0, lastX(chart));
    axes.horizontalRangeFit();
    axes.verticalRangeFit();
}

void telmoOneChartClear(ui::Chart& chart) {
    for (int index = 0; index < chart.seriesCountGet(); ++index) {
        chart.seriesGet(index)->clear();
    }
    chart.zoomAllowSet(false);
    chart.redraw();
}
