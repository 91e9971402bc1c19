// The chart and the table the readings go into: each series on its own value axis, the
// table's header row and columns, which series and columns show, the series colours, the time
// labels, and the texts rewritten when the user picks other date and time formats. Each chart
// point carries its own time as its label, so a sorted table never shifts them.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/data/valuetexts/dateTimeTextConvert.h"
#include "app/devices/telmoOneLiveData.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/ColorLineTool.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiString.h"

#include <array>

namespace {

constexpr std::array<int, 6> columnWidths{56, 86, 94, 150, 126, 90};
constexpr double seriesLineWidth = 2;
// Pixels between two value axes in the chart's left margin.
constexpr int axisSpacing = 55;
constexpr int dateColumn = 1;
constexpr int timeColumn = 2;
constexpr int firstValueColumn = 3;

} // namespace

TFrameTelmoOne::marks::marks(ui::Chart& chart) : chartMarks(chart, 3), chart_(chart) {}

OvStringArray TFrameTelmoOne::marks::hintLines(std::int32_t pointIndex) {
    if (pointIndex < 0 || pointIndex >= chart_.seriesGet(0)->countGet()) {
        return {};
    }
    telmoOneLiveData point;
    point.doseRate = chart_.seriesGet(0)->yValuesGet().at(pointIndex);
    point.dose = chart_.seriesGet(1)->yValuesGet().at(pointIndex);
    point.cpm = static_cast<ovU32>(chart_.seriesGet(2)->yValuesGet().at(pointIndex));
    const auto lineOf = [&](int series, OvString text) {
        return chart_.seriesGet(series)->activeGet() ? text : OvString();
    };
    return {lineOf(0, point.doseRateText()), lineOf(1, point.doseText()), lineOf(2, point.cpmTextWithUnit())};
}

void TFrameTelmoOne::chartAxesSetup() {
    for (int index = 0; index < chart_->seriesCountGet(); ++index) {
        chart_->seriesGet(index)->lineWidthSet(seriesLineWidth);
    }
    chartThresholdLine_->axisSet(chart_->customAxisGet(0));
    chartThresholdLine_->activeSet(false);
    chart_->autoRepaintSet(false);
    axes_->fullScale = false;
    axes_->autoScroll = false;
    axes_->zoomed = false;
    axes_->scrolledAway = false;
}

void TFrameTelmoOne::dataClear() {
    m_grid_->beginUpdate();
    for (int column = firstValueColumn; column < firstValueColumn + 3; ++column) {
        m_grid_->columnUnhide(column);
    }
    m_grid_->dataGet()->rowCountSet(1);
    gridHeadersSet();
    for (int column = 0; column < static_cast<int>(columnWidths.size()); ++column) {
        m_grid_->columnWidthSet(column, columnWidths[static_cast<std::size_t>(column)]);
    }
    m_grid_->endUpdate();
    seriesVisibilityApply();
}

void TFrameTelmoOne::gridHeadersSet() {
    ui::GridData* rows = m_grid_->dataGet();
    rows->cellSet(0, 0, QStringLiteral("\u2116"));
    rows->cellSet(dateColumn, 0, ovUiTranslated(u"Date"));
    rows->cellSet(timeColumn, 0, ovUiTranslated(u"Time"));
    const std::pair<OvString, OvString> values[] = {
        {doseRateTitleGet(), telmoOneLiveData::doseRateUnitText()},
        {doseTitleGet(), telmoOneLiveData::doseUnitText()},
        {cpmTitleGet(), telmoOneLiveData::cpmUnitText()},
    };
    for (int index = 0; index < 3; ++index) {
        const auto& [title, unit] = values[index];
        rows->cellSet(firstValueColumn + index, 0, QStringLiteral("%1 [%2]").arg(ui::qt(title), ui::qt(unit)));
    }
}

void TFrameTelmoOne::seriesVisibilityApply() {
    const bool shown[] = {showDoseRate_, showDose_, showCpm_};
    int axesShown = 0;
    for (int index = 0; index < 3; ++index) {
        m_grid_->setColumnHidden(firstValueColumn + index, !shown[index]);
        chart_->seriesGet(index)->activeSet(shown[index]);
        ui::ChartAxis* axis = chart_->customAxisGet(index);
        axis->setVisible(shown[index]);
        if (shown[index]) {
            axis->positionSet(-axisSpacing * axesShown);
            ++axesShown;
        }
    }
    chart_->marginLeftSet(axisSpacing * std::max(axesShown, 1));
    labelSeriesUpdate();
    chart_->redraw();
}

// The labels move, each with its own point, to the first shown series when the series holding
// them was hidden.
void TFrameTelmoOne::labelSeriesUpdate() {
    int labelled = -1;
    int active = -1;
    for (int index = 0; index < chart_->seriesCountGet(); ++index) {
        const ui::ChartSeries* series = chart_->seriesGet(index);
        if (series->countGet() > 0 && !series->labelGet(0).isEmpty()) {
            if (series->activeGet()) {
                return;
            }
            labelled = labelled < 0 ? index : labelled;
        }
        active = active < 0 && series->activeGet() ? index : active;
    }
    if (labelled < 0 || active < 0) {
        return;
    }
    ui::ChartSeries* from = chart_->seriesGet(labelled);
    ui::ChartSeries* to = chart_->seriesGet(active);
    for (int point = 0; point < from->countGet(); ++point) {
        to->labelSet(point, from->labelGet(point));
        from->labelSet(point, QString());
    }
}

std::int32_t TFrameTelmoOne::labelSeriesIndexGet() const {
    if (m_grid_->dataGet()->rowCountGet() <= 1) {
        return -1;
    }
    int firstActive = -1;
    for (int index = 0; index < chart_->seriesCountGet(); ++index) {
        const ui::ChartSeries* series = chart_->seriesGet(index);
        if (!series->activeGet()) {
            continue;
        }
        if (series->countGet() > 0 && !series->labelGet(0).isEmpty()) {
            return index;
        }
        firstActive = firstActive < 0 ? index : firstActive;
    }
    const bool anyLabelled = [&] {
        for (int index = 0; index < chart_->seriesCountGet(); ++index) {
            if (chart_->seriesGet(index)->hasLabels()) {
                return true;
            }
        }
        return false;
    }();
    return anyLabelled || firstActive < 0 ? 0 : firstActive;
}

void TFrameTelmoOne::seriesColorSet(ui::ChartSeries* series, ovU32 colour) {
    if (series == nullptr) {
        return;
    }
    const QColor opaque = QColor::fromRgba(colour | 0xFF000000U);
    series->colorSet(opaque);
    for (int index = 0; index < chart_->seriesCountGet(); ++index) {
        if (chart_->seriesGet(index) == series) {
            chart_->customAxisGet(index)->colorSet(opaque);
        }
    }
    const std::tuple<ui::ChartSeries*, ui::Rectangle*, ui::Rectangle*> tiles[] = {
        {serActivity_, rActivity_, rColorAct_}, {serDose_, rDose_, rColorDose_}, {serCpm_, rCpm_, rColorCpm_}};
    for (const auto& [tileSeries, tile, square] : tiles) {
        if (tileSeries == series) {
            tile->strokeSet(opaque, 2);
            square->fillSet(opaque);
        }
    }
}

void TFrameTelmoOne::viewModeShow() {
    m_grid_->setVisible(viewMode_ != 0);
    chart_->setVisible(viewMode_ == 0);
}

void TFrameTelmoOne::gridDatesReformat() {
    const std::int32_t from = dateTimeMenu_->shownDateFormat;
    const std::int32_t to = dateFormatGet();
    ui::GridData* rows = m_grid_->dataGet();
    rows->beginUpdate();
    for (int row = 1; row < rows->rowCountGet(); ++row) {
        rows->cellSet(dateColumn, row, ui::qt(dateTextConvert(ui::ov(rows->cellGet(dateColumn, row)), from, to)));
    }
    rows->endUpdate();
}

void TFrameTelmoOne::gridTimesReformat() {
    const std::int32_t from = dateTimeMenu_->shownTimeFormat;
    const std::int32_t to = timeFormatGet();
    const auto converted = [&](const QString& text) {
        // An empty cell or label stays empty.
        return text.isEmpty() ? text : ui::qt(timeTextConvert(ui::ov(text), from, to));
    };
    ui::GridData* rows = m_grid_->dataGet();
    rows->beginUpdate();
    for (int row = 1; row < rows->rowCountGet(); ++row) {
        rows->cellSet(timeColumn, row, converted(rows->cellGet(timeColumn, row)));
    }
    rows->endUpdate();
    for (int index = 0; index < chart_->seriesCountGet(); ++index) {
        ui::ChartSeries* series = chart_->seriesGet(index);
        for (int point = 0; series->hasLabels() && point < series->countGet(); ++point) {
            series->labelSet(point, converted(series->labelGet(point)));
        }
    }
    axes_->horizontalRangeFit();
    axes_->verticalRangeFit();
}

void TFrameTelmoOne::tableSave() {}
