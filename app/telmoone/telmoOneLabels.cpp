#include "app/telmoone/telmoOneLabels.h"

#include "app/telmoone/telmoOneDateTimeReformat.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/GridData.h"
#include "platform/ui/UiString.h"

namespace {

int firstLabelledSeries(const ui::Chart& chart) {
    for (int index = 0; index < chart.seriesCountGet(); ++index) {
        if (chart.seriesGet(index)->hasLabels()) {
            return index;
        }
    }
    return -1;
}

int firstShownSeries(const ui::Chart& chart) {
    for (int index = 0; index < chart.seriesCountGet(); ++index) {
        if (chart.seriesGet(index)->activeGet()) {
            return index;
        }
    }
    return -1;
}

} // namespace

int telmoOneLabelSeriesIndexGet(const ui::Chart& chart, const ui::GridData& rows) {
    if (rows.rowCountGet() <= 1) {
        return -1;
    }
    if (const int labelled = firstLabelledSeries(chart); labelled >= 0) {
        return labelled;
    }
    const int shown = firstShownSeries(chart);
    return shown >= 0 ? shown : 0;
}

void telmoOneLabelsRelocate(ui::Chart& chart) {
    const int source = firstLabelledSeries(chart);
    const int target = firstShownSeries(chart);
    if (source < 0 || target < 0 || chart.seriesGet(source)->activeGet()) {
        return;
    }
    ui::ChartSeries& from = *chart.seriesGet(source);
    ui::ChartSeries& to = *chart.seriesGet(target);
    chart.beginUpdate();
    for (int point = 0; point < from.countGet() && point < to.countGet(); ++point) {
        to.labelSet(point, from.labelGet(point));
        from.labelSet(point, QString());
    }
    chart.endUpdate();
}

void telmoOneLabelsReformat(ui::Chart& chart, std::int32_t shownFormat, std::int32_t chosenFormat) {
    const int index = firstLabelledSeries(chart);
    if (index < 0 || shownFormat == chosenFormat) {
        return;
    }
    ui::ChartSeries& series = *chart.seriesGet(index);
    chart.beginUpdate();
    for (int point = 0; point < series.countGet(); ++point) {
        const QString label = series.labelGet(point);
        series.labelSet(point, ui::qt(telmoOneTimeReformat(ui::ov(label), shownFormat, chosenFormat)));
    }
    chart.endUpdate();
}
