#include "app/shell/chartAxisHelper.h"

#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The widest a close fit may be kept before it is spread, so that a flat series shows as flat.
constexpr double closeFitSpread = 1.15;
constexpr double closeFitMargin = 1.05;

// A range end moved down or up by a factor above 1, whatever its sign: a negative lowest
// value keeps its margin below it, never above it, and so stays in view.
double lowered(double value, double factor) {
    return value < 0 ? value * factor : value / factor;
}

double raised(double value, double factor) {
    return value < 0 ? value / factor : value * factor;
}

} // namespace

chartAxisHelper::range chartAxisHelper::valuesInView(const ui::ChartSeries& series) const {
    const QCPRange view = chart.bottomAxisGet()->range();
    const int count = series.countGet();
    const int last = count > view.upper ? int(std::trunc(view.upper)) : count - 1;
    const int first = view.lower > 0 ? int(std::trunc(view.lower)) : 0;
    if (count == 0 || first > last) {
        return {0, 0};
    }
    if (first == 0 && last == count - 1) {
        return {series.minYValueGet(), series.maxYValueGet()};
    }
    // The search for the highest starts from zero, as the lowest does under full scale.
    double lo = std::numeric_limits<double>::infinity();
    double hi = 0;
    const QVector<double>& values = series.yValuesGet();
    for (int point = first; point <= last; ++point) {
        if (!std::isnan(values[point])) {
            lo = std::min(lo, values[point]);
            hi = std::max(hi, values[point]);
        }
    }
    return {std::isinf(lo) ? 0 : lo, hi};
}

chartAxisHelper::range chartAxisHelper::axisRangeOf(range values, int index) const {
    if (fullScale) {
        // Zero is always in view, and so are values below it (a temperature under freezing).
        const double lo = std::min(values.lo, 0.0);
        const double hi = std::max(values.hi, 0.0);
        double f = (index + 1) / 100.0;
        if (hi - lo <= 0.01) {
            f *= 1 + 2 * index;
        }
        return {lowered(lo, 1 + f), raised(hi, 1 + f)};
    }
    range axis{lowered(values.lo, closeFitMargin), raised(values.hi, closeFitMargin)};
    if (index > 0 && axis.hi > 0 && axis.lo > 0) {
        const double k = 1 + 0.1 * index;
        while (axis.hi / axis.lo < closeFitSpread) {
            axis.lo /= k;
            axis.hi *= k;
        }
    }
    return axis;
}

void chartAxisHelper::verticalRangeFit() {
    for (int index = 0; index < chart.seriesCountGet(); ++index) {
        ui::ChartSeries& series = *chart.seriesGet(index);
        const range axis = axisRangeOf(valuesInView(series), index);
        series.valueAxis()->setRange(axis.lo, axis.hi);
        chart.zoomAllowSet(series.countGet() > 1);
    }
    chart.redraw();
}

void chartAxisHelper::horizontalRangeFit() {
    if (chart.seriesCountGet() == 0) {
        chart.redraw();
        return;
    }
    const int last = int(std::trunc(chart.seriesGet(0)->maxXValueGet()));
    QCPAxis& bottom = *chart.bottomAxisGet();
    if (!autoScroll) {
        bottom.setRange(0, last);
    } else if (bottom.range().upper + 1 >= last) {
        bottom.setRange(last < scrollWindow ? 0 : last - scrollWindow, last);
        scrolledAway = false;
    } else {
        scrolledAway = true;
    }
    chart.redraw();
}

void chartAxisHelper::clear() {
    for (int index = 0; index < chart.seriesCountGet(); ++index) {
        chart.seriesGet(index)->clear();
    }
    chart.redraw();
}
