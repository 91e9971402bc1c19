#include "app/px420/px420ChartFill.h"

#include "app/data/valuetexts/activityNumberText.h"
#include "app/data/valuetexts/textUtilities.h"
#include "app/devices/px420SeriesTexts.h"
#include "app/px420/px420GridFill.h"
#include "app/shell/readingOrder.h"
#include "framework/core/OvLocale.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/UiString.h"

#include <limits>

namespace {

constexpr double gap = std::numeric_limits<double>::quiet_NaN();
// The chart cannot show the range 0 to 0 that an empty table, or a one-row table of zeros, is
// fitted to: the fit leaves such an axis alone. Half a unit either side of 0 stands for it, so
// that no range of the series drawn before survives and a single point stands in the middle.
const QCPRange zeroRange(-0.5, 0.5);

// The activity as the table sorts it: "> 9999" above the range, "< 30" as 0.
double activityPointValue(const OvString& text) {
    return text == px420NotValidText ? gap : valueTextParse(text);
}

// A temperature or humidity number, below zero too; any other text is drawn at 0.
double climatePointValue(const OvString& text) {
    if (text == px420NotValidText) {
        return gap;
    }
    const bool negative = !text.empty() && text[0] == u'-';
    const OvString magnitude = negative ? text.substr(1) : text;
    if (!isNumberText(magnitude) || magnitude == u".") {
        return 0;
    }
    const double value = OvString::toDouble(magnitude, OvLocale::defaultGet());
    return negative ? -value : value;
}

void rangesReset(ui::Chart& chart) {
    chart.bottomAxisGet()->setRange(zeroRange);
    for (int index = 0; index < chart.seriesCountGet(); ++index) {
        chart.seriesGet(index)->valueAxis()->setRange(zeroRange);
    }
}

void pointsAdd(ui::Chart& chart, const ui::GridData& rows) {
    ui::ChartSeries& activity = *chart.seriesGet(px420ChartActivitySeries);
    ui::ChartSeries& temperature = *chart.seriesGet(px420ChartTemperatureSeries);
    ui::ChartSeries& humidity = *chart.seriesGet(px420ChartHumiditySeries);
    for (const int row : px420ChartRowsGet(rows)) {
        activity.add(activityPointValue(ui::ov(rows.cellGet(px420GridActivityColumn, row))),
                     rows.cellGet(px420GridDateTimeColumn, row));
        temperature.add(climatePointValue(ui::ov(rows.cellGet(px420GridTemperatureColumn, row))));
        humidity.add(climatePointValue(ui::ov(rows.cellGet(px420GridHumidityColumn, row))));
    }
}

} // namespace

std::vector<int> px420ChartRowsGet(const ui::GridData& rows) {
    std::vector<int> ordered = rowsInReadingOrder(
        rows.rowCountGet() - 1, [&rows](int row) { return rows.cellGet(px420GridNumberColumn, row + 1); });
    for (int& row : ordered) {
        ++row;
    }
    return ordered;
}

void px420ChartFill(ui::Chart& chart, const ui::GridData& rows, chartAxisHelper& axes) {
    axes.clear();
    chart.beginUpdate();
    pointsAdd(chart, rows);
    axes.zoomed = false;
    axes.scrolledAway = false;
    rangesReset(chart);
    const double last = chart.seriesGet(px420ChartActivitySeries)->maxXValueGet();
    if (last > 0) {
        chart.bottomAxisGet()->setRange(0, last);
    }
    axes.horizontalRangeFit();
    axes.verticalRangeFit();
    chart.endUpdate();
    chart.redraw();
}
