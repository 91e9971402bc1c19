// Two aids on the chart: the marks' hint with the values of the point under the mouse, and a
// click on a value axis in the left margin, which recolours that axis' series.

#include "app/px420/TFramePX420.h"

#include "app/px420/px420ChartFill.h"
#include "app/px420/px420GridFill.h"
#include "app/shell/TFrmMain.h"
#include "platform/ui/Action.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"

namespace {

// Pixels between the bands of two value axes in the left margin.
constexpr float bandGap = 10;
constexpr ovU32 opaque = 0xFF000000u;

// The series whose axis band of the left margin holds x, or -1: with margin m and n series the
// bands are m / n - 10 wide, 10 apart, the first one 10 wider.
int axisBandAt(double x, int margin, int seriesCount) {
    if (x > margin || seriesCount <= 0) {
        return -1;
    }
    const float width = (static_cast<float>(margin) - bandGap * static_cast<float>(seriesCount)) /
                        static_cast<float>(seriesCount);
    const float step = width + bandGap;
    int hit = -1;
    for (int index = 0; index < seriesCount; ++index) {
        const float low = step * static_cast<float>(index) + (index > 0 ? bandGap : 0);
        const float high = low + width + (index > 0 ? 0 : bandGap);
        if (low <= x && x <= high) {
            hit = index;
        }
    }
    return hit;
}

} // namespace

px420ChartMarks::px420ChartMarks(ui::Chart& chart, const TFramePX420& owner)
    : chartMarks(chart, lineCount), owner(owner) {}

OvStringArray px420ChartMarks::hintLines(std::int32_t pointIndex) {
    const std::int32_t selected = owner.cbSeriesSelector_->itemIndexGet();
    const std::vector<px420Series>& series = owner.sessionGet().series;
    const ui::GridData* rows = owner.dataGrid_->dataGet();
    if (selected < 0 || static_cast<std::size_t>(selected) >= series.size() || pointIndex < 0) {
        return {};
    }
    // The table may have been sorted since the chart was drawn from it.
    const std::vector<int> pointRows = px420ChartRowsGet(*rows);
    if (static_cast<std::size_t>(pointIndex) >= pointRows.size()) {
        return {};
    }
    const int row = pointRows[static_cast<std::size_t>(pointIndex)];
    const px420Series& shown = series[static_cast<std::size_t>(selected)];
    const auto line = [rows, row](int column, const OvString& unit) {
        return ui::ov(rows->cellGet(column, row)) + u" " + unit;
    };
    return {line(px420GridActivityColumn, shown.activityUnitText()), line(px420GridTemperatureColumn, shown.temperatureUnitText()),
            line(px420GridHumidityColumn, u"%")};
}

void TFramePX420::marksBind() {
    actBtnMakrs_->onExecute = [this] { btnChartMark_Click(); };
    chart_->onClick = [this](double x, double) { chart_Click(x); };
}

void TFramePX420::btnChartMark_Click() {
    if (marks_->isEnabled()) {
        marks_->disable();
    } else {
        marks_->enable();
    }
}

void TFramePX420::chart_Click(double x) {
    const int index = axisBandAt(x, chart_->marginLeftGet(), chart_->seriesCountGet());
    if (index < 0) {
        return;
    }
    ui::ChartSeries* series = chart_->seriesGet(index);
    const QCPAxis* axis = series->valueAxis();
    ovU32 colour = axis->basePen().color().rgba();
    if (FrmMain == nullptr || !FrmMain->chartColorEdit(ui::ov(axis->label()), colour)) {
        return;
    }
    seriesColorSet(series, colour | opaque);
    chart_->redraw();
}
