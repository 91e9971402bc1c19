// The chart and the table the readings go into, through the app-level rules behind them: each
// series on its own value axis, the table's header row and columns, which quantities show, the
// texts rewritten when the user picks other date and time formats, the table saved and a data
// file's table shown. Each chart point keeps its own time as its label,
// so a sorted table never shifts them.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/data/valuetexts/textUtilities.h"
#include "app/shell/TFrmMain.h"
#include "app/telmoone/telmoOneChart.h"
#include "app/telmoone/telmoOneQuestions.h"
#include "app/telmoone/telmoOneDateTimeReformat.h"
#include "app/telmoone/telmoOneReadingAppend.h"
#include "app/telmoone/telmoOneSeriesView.h"
#include "app/telmoone/telmoOneTable.h"
#include "app/telmoone/telmoOneTableFiles.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ColorLineTool.h"
#include "platform/ui/LiveGrid.h"

#include <QLabel>

TFrameTelmoOne::marks::marks(ui::Chart& chart) : chartMarks(chart, 3), chart_(chart) {}

OvStringArray TFrameTelmoOne::marks::hintLines(std::int32_t pointIndex) {
    return telmoOneHintLines(chart_, pointIndex);
}

telmoOneShownQuantities TFrameTelmoOne::shownGet() const {
    return {showDoseRate_, showDose_, showCpm_};
}

dateTimeFormats TFrameTelmoOne::userFormatsGet() {
    return {dateFormatGet(), timeFormatGet()};
}

telmoOneSessionView TFrameTelmoOne::sessionViewGet() {
    return {*m_grid_, *chart_, *axes_};
}

void TFrameTelmoOne::chartAxesSetup() {
    telmoOneChartSetup(*chart_, *axes_);
    chartThresholdLine_->axisSet(chart_->customAxisGet(telmoOneDoseRate));
    chartThresholdLine_->activeSet(false);
    chart_->onZoom = [this] {
        axes_->zoomed = true;
        axes_->verticalRangeFit();
    };
    chart_->onAllowScroll = [this](QCPAxis*, double& min, double& max, bool& allow) {
        allow = telmoOneScrollAllowed(*chart_, min, max);
        axes_->verticalRangeFit();
    };
    chart_->onScroll = [this] { telmoOneScrolled(*chart_, *axes_); };
}

void TFrameTelmoOne::dataClear() {
    telmoOneGridClear(*m_grid_, shownGet());
    tableReplaced();
}

void TFrameTelmoOne::tableReplaced() {
    readingsUnsaved_ = false;
    // A reading on its way was taken for the table that went.
    worker_.readingsEpochEnd();
}

void TFrameTelmoOne::gridHeadersSet() {
    telmoOneGridHeadersSet(*m_grid_, shownGet());
}

void TFrameTelmoOne::seriesVisibilityApply() {
    telmoOneSeriesVisibilityApply(*chart_, *m_grid_, shownGet());
}

void TFrameTelmoOne::viewModeShow() {
    m_grid_->setVisible(viewMode_ != 0);
    chart_->setVisible(viewMode_ == 0);
}

void TFrameTelmoOne::gridDatesReformat() {
    telmoOneGridDatesReformat(*m_grid_->dataGet(), dateTimeMenu_->shownDateFormat, dateFormatGet());
}

void TFrameTelmoOne::gridTimesReformat() {
    telmoOneGridTimesReformat(*m_grid_->dataGet(), *chart_, *axes_, dateTimeMenu_->shownTimeFormat, timeFormatGet());
}

bool TFrameTelmoOne::tableSave() {
    const dateTimeFormats formats = userFormatsGet();
    const bool saved =
        telmoOneTableSave(*m_grid_->dataGet(), {sessionSerial_, localeLanguage(OvI18nManager::localeGet()),
                                                telmoOneSuggestedFileNameGet(OvDateTime(), formats), formats});
    if (saved) {
        readingsUnsaved_ = false;
    }
    return saved;
}

bool TFrameTelmoOne::dropConfirm() {
    return !readingsUnsaved_ || telmoOneUnsavedDropConfirm([this] { return tableSave(); });
}

void TFrameTelmoOne::tableOpen(const textTable& rows, const OvString& serial) {
    if (!telmoOneTableShow(sessionViewGet(), rows, shownGet())) {
        return;
    }
    fileShownOverLink_ = true;
    tableReplaced();
    // The file's serial is shown from now on, without a version, and the next instrument is
    // compared with it; the instrument's firmware version stays known for a later firmware
    // check.
    sessionSerial_ = serial;
    sessionVersion_.clear();
    deviceTexts_.serialTextSet(serial);
    serialAndVersionShow();
    liveTilesClear();
    // The file holds its dates and times in the first formats; the menus' selections below
    // rewrite them into the user's.
    dateTimeMenu_->shownFormatsReset();
    languageMenuUpdate();
    dateTimeMenuUpdate();
}

void TFrameTelmoOne::fileImport() {
    if (!dropConfirm()) {
        return;
    }
    textTable rows;
    OvString serial;
    // The dialog starts in the samples while the user has confirmed no open dialog yet.
    if (!TFrmMain::dataFileOpenRun(
            [&](dataFileOpenStart* start) { return telmoOneTableFileChoose(rows, serial, start); })) {
        return;
    }
    if (dataFlowOn_) {
        actBtnStartStopDataFlow_Execute();
    }
    tableOpen(rows, serial);
}
