// One live reading of the instrument: the value tiles, a new table row, a new point in every
// series, and the silent firmware check once per newly seen instrument.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/data/valuetexts/dateTimeFormats.h"
#include "app/data/valuetexts/textUtilities.h"
#include "app/devices/telmoOneLiveData.h"
#include "app/shell/TFrmMain.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"

#include <QLabel>

namespace {

telmoOneLiveData liveDataOf(const OvBinBuffer& record) {
    telmoOneLiveData live;
    live.unpack(record);
    return live;
}

} // namespace

std::int32_t TFrameTelmoOne::dateFormatGet() {
    return FrmMain != nullptr ? static_cast<std::int32_t>(FrmMain->dateFormatGet()) : 0;
}

std::int32_t TFrameTelmoOne::timeFormatGet() {
    return FrmMain != nullptr ? static_cast<std::int32_t>(FrmMain->timeFormatGet()) : 0;
}

void TFrameTelmoOne::liveDataShow(const OvBinBuffer& record) {
    const telmoOneLiveData live = liveDataOf(record);
    txtActivityVal_->setText(ui::qt(live.doseRateText()));
    txtDoseVal_->setText(ui::qt(live.doseText()));
    txtCpmVal_->textSet(ui::qt(live.cpmTextWithUnit()));
    doseShow(live.dose);
}

void TFrameTelmoOne::liveRowAppend(const OvDateTime& time, const OvBinBuffer& record) {
    const telmoOneLiveData live = liveDataOf(record);
    ui::GridData* rows = m_grid_->dataGet();
    const int row = rows->rowCountGet();
    const QString date = ui::qt(dateTextFormat(time, dateFormatGet()));
    const QString clock = ui::qt(timeTextFormat(time, timeFormatGet(), true));
    for (int column = 3; column <= 5; ++column) {
        m_grid_->columnUnhide(column);
    }
    m_grid_->beginUpdate();
    rows->rowCountSet(row + 1);
    const QString cells[] = {QString::number(row), date, clock, ui::qt(live.doseRateNumberText()),
                             ui::qt(live.doseNumberText()), ui::qt(live.cpmText())};
    for (int column = 0; column < 6; ++column) {
        rows->cellSet(column, row, cells[column]);
    }
    gridSelectionFollow();
    m_grid_->endUpdate();
    const std::pair<int, bool> columnsShown[] = {{5, showCpm_}, {4, showDose_}, {3, showDoseRate_}};
    for (const auto& [column, shown] : columnsShown) {
        if (!shown) {
            m_grid_->columnHide(column);
        }
    }
    if (rows->sortColumnGet() >= 0 && rows->sortColumnGet() < rows->columnCountGet()) {
        rows->sort();
    }
}

void TFrameTelmoOne::gridSelectionFollow() {
    const int last = m_grid_->dataGet()->rowCountGet() - 1;
    const ui::GridCell focused = m_grid_->focusedCellGet();
    // A selection on the last row or the one before it follows the newest row.
    if (focused.row >= 0 && last - focused.row <= 1) {
        m_grid_->cellSelect(focused.column, last);
    }
}

void TFrameTelmoOne::chartPointsAppend(const OvDateTime& time, const OvBinBuffer& record) {
    const telmoOneLiveData live = liveDataOf(record);
    const QString clock = ui::qt(timeTextFormat(time, timeFormatGet(), true));
    serActivity_->add(live.doseRate);
    serDose_->add(live.dose);
    serCpm_->add(static_cast<double>(live.cpm));
    const std::int32_t labelSeries = labelSeriesIndexGet();
    if (labelSeries >= 0 && labelSeries < chart_->seriesCountGet()) {
        ui::ChartSeries* series = chart_->seriesGet(labelSeries);
        series->labelSet(series->countGet() - 1, clock);
    }
    if (!axes_->zoomed) {
        axes_->horizontalRangeFit();
    }
    axes_->verticalRangeFit();
}

void TFrameTelmoOne::firmwareAutoCheck() {
    if (!fwAutoCheckPending_ || (FrmMain != nullptr && FrmMain->isFirmwareAutoCheckBlocked())) {
        return;
    }
    fwDialog_->checkStart(deviceTexts_.serialTextGet(), deviceTexts_.versionTextGet(),
                          localeLanguage(OvI18nManager::localeGet()), true);
    fwAutoCheckPending_ = false;
}
