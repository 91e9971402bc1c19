// Which series the table and the chart show, and the user's ways about the chart: panning,
// zooming, undoing the zoom, auto-scroll and the vertical axis range. The handlers set the
// axis helper's flags and let it refit the axes.

#include "app/px420/TFramePX420.h"

#include "platform/ui/Action.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiString.h"

#include <cmath>

namespace {

// The X of the newest point of the chart's first series: its point count - 1, 0 when empty.
double lastX(const ui::Chart& chart) {
    return chart.seriesGet(0)->maxXValueGet();
}

} // namespace

void TFramePX420::navigationBind() {
    cbSeriesSelector_->onChange = [this] { cbSeriesSelector_Change(); };
    chart_->onScroll = [this] { chart_Scroll(); };
    chart_->onZoom = [this] { chart_Zoom(); };
    actBtnMagnifyUndo_->onExecute = [this] { btnMagnifyUndo_Click(); };
    actBtnChartAutoScroll_->onExecute = [this] { btnChartAutoScroll_Click(); };
    actBtnChartAxisRange_->onExecute = [this] { btnChartAxisRange_Click(); };
}

// No series selected leaves the table, the chart and the typed description as they were.
void TFramePX420::cbSeriesSelector_Change() {
    gridFill();
    chartFill();
    const std::int32_t index = selectedSeriesGet();
    actBtnSerDescrEdit_->enabledSet(index >= 0);
    if (index < 0) {
        return;
    }
    txtDescrEdit_->textSet(ui::qt(session_.series.at(static_cast<std::size_t>(index)).texts.description));
}

// A window that ends more than one point before the newest stops auto-scroll from moving it.
void TFramePX420::chart_Scroll() {
    const double last = std::trunc(lastX(*chart_));
    axisHelper_->scrolledAway = last > chart_->bottomAxisGet()->range().upper + 1;
    axisHelper_->verticalRangeFit();
}

void TFramePX420::chart_Zoom() {
    axisHelper_->zoomed = true;
    axisHelper_->verticalRangeFit();
}

void TFramePX420::btnMagnifyUndo_Click() {
    axisHelper_->zoomed = false;
    axisHelper_->scrolledAway = false;
    chart_->bottomAxisGet()->setRange(0, lastX(*chart_));
    axisHelper_->horizontalRangeFit();
    axisHelper_->verticalRangeFit();
}

void TFramePX420::btnChartAutoScroll_Click() {
    axisHelper_->autoScroll = !axisHelper_->autoScroll;
    axisHelper_->horizontalRangeFit();
    axisHelper_->verticalRangeFit();
}

void TFramePX420::btnChartAxisRange_Click() {
    axisHelper_->fullScale = !axisHelper_->fullScale;
    axisHelper_->verticalRangeFit();
}
