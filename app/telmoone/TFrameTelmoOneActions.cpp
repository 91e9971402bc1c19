// The action list's update (pictures, menu ticks, the chart and table button rows, the two
// enabled states it keeps), the handlers of the buttons and menu items, and the danger-level
// panel that widens the main window while it is open.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/data/services/platformServices.h"
#include "app/data/valuetexts/textUtilities.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/shell/TFrmMain.h"
#include "app/telmoone/telmoOneChart.h"
#include "framework/gui/OvAutoUpdater.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SpeedButton.h"

#include <QCheckBox>

namespace {

// Three readings or more make a table worth saving.
constexpr int saveRowsMin = 4;

// A tick, or none ("empty" names no picture).
QIcon tick(bool on) {
    return TFrameTelmoOne::buttonPicture(on ? "verified" : "empty");
}

} // namespace

void TFrameTelmoOne::actionHandlersSet() {
    actBtnStartStopDataFlow_->onExecute = [this] { actBtnStartStopDataFlow_Execute(); };
    actBntChartGrid_->onExecute = [this] {
        viewMode_ = viewMode_ == 0 ? 1 : 0;
        viewModeShow();
    };
    actBtnChartAutoScroll_->onExecute = [this] {
        axes_->autoScroll = !axes_->autoScroll;
        axes_->horizontalRangeFit();
        axes_->verticalRangeFit();
    };
    actBtnChartAxisRange_->onExecute = [this] {
        axes_->fullScale = !axes_->fullScale;
        axes_->verticalRangeFit();
    };
    actBtnShowAdditionalDataWindow_->onExecute = [this] {
        if (marks_->isEnabled()) {
            marks_->disable();
        } else {
            marks_->enable();
        }
    };
    actBtnMagnifyUndo_->onExecute = [this] { telmoOneZoomUndo(*chart_, *axes_); };
    actBtnClear_->onExecute = [this] { sessionClear(); };
    actBtnGridAutoScroll_->onExecute = [this] { telmoOneNewestRowSelect(*m_grid_); };
    actFileSaveGrid_->onExecute = [this] { tableSave(); };
    actFileImportGrid_->onExecute = [this] { fileImport(); };
    actBtnResetDose_->onExecute = [this] { btnResetDose_Click(); };
    actBtnSaveDeviceSettings_->onExecute = [this] { btnApplySettings_Click(); };
    actMenu_->onExecute = [this] { actMenu_Execute(); };
    actMenuShowHitns_->onExecute = [] {
        if (FrmMain != nullptr) {
            FrmMain->hintsEnabledSet(!FrmMain->hintsEnabledGet());
        }
    };
    actMenuAutoUpdater_->onExecute = [] {
        if (FrmMain != nullptr && FrmMain->autoUpdaterGet() != nullptr) {
            FrmMain->autoUpdaterGet()->automaticCheckSet(!FrmMain->isAutoUpdateEnabled());
        }
    };
    actMenuCheckUpdates_->onExecute = [] {
        if (FrmMain != nullptr && FrmMain->autoUpdaterGet() != nullptr) {
            FrmMain->appUpdateFeedSet();
            FrmMain->autoUpdaterGet()->updateCheck(true);
        }
    };
    actMenuFirmwareUpdate_->onExecute = [this] {
        firmwareCheck(deviceTexts_.serialTextGet(), deviceTexts_.versionTextGet());
    };
    actMenuCustomerService_->onExecute = [] {
        if (DmMain != nullptr) {
            DmMain->customerServiceShow();
        }
    };
    menuAbout_->onClick = [] {
        if (DmMain != nullptr) {
            DmMain->aboutShow();
        }
    };
    actShowReferenceManual_->onExecute = [this] { actShowReferenceManual_Execute(); };
    actShowDangerousLvl_->onExecute = [this] { dangerPanelShow(!dangerPanelShown_); };
}

void TFrameTelmoOne::act_Update(ui::Action* action) {
    if (action == actBtnStartStopDataFlow_) {
        startStopUpdate();
    } else if (action == actBntChartGrid_) {
        btnChartGrid_->pictureSet(buttonPicture(viewMode_ == 0 ? "grid" : "chart"));
        layChartCtrlBtns_->setVisible(viewMode_ == 0);
        layGridCtrlBtns_->setVisible(viewMode_ == 1);
    } else if (action == actBtnChartAutoScroll_) {
        btnChartAutoScroll_->pictureSet(buttonPicture(axes_->autoScroll ? "zoomOut" : "zoomIn"));
    } else if (action == actBtnChartAxisRange_) {
        btnChartAxisRange_->pictureSet(buttonPicture(axes_->fullScale ? "chartScaleFull" : "chartScaleNotFull"));
    } else if (action == actMenuShowHitns_) {
        menuShowHints_->bitmapSet(tick(FrmMain != nullptr && FrmMain->hintsEnabledGet()));
    } else if (action == actMenuAutoUpdater_) {
        menuAutoUpdt_->bitmapSet(tick(FrmMain != nullptr && FrmMain->isAutoUpdateEnabled()));
    } else if (action == actFileSaveGrid_) {
        actFileSaveGrid_->enabledSet(m_grid_->dataGet()->rowCountGet() >= saveRowsMin);
    } else if (action == actBtnMagnifyUndo_) {
        actBtnMagnifyUndo_->enabledSet(axes_->zoomed || axes_->scrolledAway);
    } else if (action == actCbActivity_ || action == actCbDose_ || action == actCbCpm_) {
        seriesChecksUpdate();
    }
}

// Ticks that drifted from the flags (a preference applied, say) are set back, all three.
void TFrameTelmoOne::seriesChecksUpdate() {
    if (cbShowActivity_->isChecked() == showDoseRate_ && cbShowDose_->isChecked() == showDose_ &&
        cbShowCpm_->isChecked() == showCpm_) {
        return;
    }
    cbShowActivity_->setChecked(showDoseRate_);
    cbShowDose_->setChecked(showDose_);
    cbShowCpm_->setChecked(showCpm_);
    seriesVisibilityApply();
}

void TFrameTelmoOne::cbDataUpdateState(ui::Action* action) {
    const std::tuple<ui::Action*, QCheckBox*, bool*> series[] = {
        {actCbActivity_, cbShowActivity_, &showDoseRate_}, {actCbDose_, cbShowDose_, &showDose_}, {actCbCpm_, cbShowCpm_, &showCpm_}};
    for (const auto& [seriesAction, check, shown] : series) {
        if (seriesAction == action) {
            *shown = check->isChecked();
        }
    }
    seriesVisibilityApply();
}

void TFrameTelmoOne::actMenu_Execute() {
    const QPoint corner = btnMenu_->mapToGlobal(QPoint(0, btnMenu_->height()));
    const QMarginsF buttonMargins = ui::placementGet(btnMenu_).margins;
    const QMarginsF stripMargins = ui::placementGet(layChartGridBtns_).margins;
    menu_->popup(corner.x() - static_cast<int>(buttonMargins.left()),
                 corner.y() + static_cast<int>(stripMargins.bottom()) - 1);
}

void TFrameTelmoOne::actShowReferenceManual_Execute() {
    shellOpen(manualsPathGet() + u"TelmoONE/TelmoONE-Reference Manual-" + localeLanguage(OvI18nManager::localeGet()) +
              u".pdf");
}

void TFrameTelmoOne::dangerPanelShow(bool show) {
    const auto width = static_cast<std::int32_t>(ui::placementGet(layDangerousInfo_).width);
    const bool visible = !layDangerousInfo_->isHidden();
    if (FrmMain != nullptr && show && !visible) {
        FrmMain->widthGrow(width);
    } else if (FrmMain != nullptr && !show && visible) {
        FrmMain->widthShrink(width);
    }
    layDangerousInfo_->setVisible(show);
    setMinimumWidth(contentMinimumWidth + (show ? width : 0));
    // Beside the screen, it may open past the part the window shows.
    if (FrmMain != nullptr && show && !visible) {
        FrmMain->wholeShow(layDangerousInfo_);
    }
    dangerPanelShown_ = show;
    chart_->redraw();
}
