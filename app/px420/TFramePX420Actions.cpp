// The action updates: at each update cycle the data-view, auto-scroll and axis-range buttons
// show the picture of their state, the chart buttons show with the chart, zoom undo and save
// are usable when there is something to undo or save, and the two switch entries of the menu
// show their tick. The actions' own states are left to the handlers that change them.

#include "app/px420/TFramePX420.h"

#include "app/px420/px420ActionRules.h"
#include "app/shell/TDmResources.h"
#include "app/shell/TFrmMain.h"
#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UiString.h"

namespace {

QIcon pictureGet(const OvString& name) {
    return DmResources != nullptr ? DmResources->img_->find(ui::qt(name)) : QIcon();
}

} // namespace

void TFramePX420::actionsUpdateBind() {
    for (ui::Action* action : act_->findChildren<ui::Action*>(Qt::FindDirectChildrenOnly)) {
        if (action != actMenuCustomerService_) {
            action->onUpdate = [this, action] { act_Update(action); };
        }
    }
    // The settings check box's action and the language entry run nothing of their own.
    for (ui::Action* inert : {actStngsCbLcdAlwOn_, actMenuChangeLang_}) {
        inert->onExecute = [] {};
    }
}

void TFramePX420::act_Update(const ui::Action* sender) {
    const px420ActionLook look = px420ActionLookGet({
        .dataMode = viewMode_,
        .autoScroll = axisHelper_->autoScroll,
        .fullScale = axisHelper_->fullScale,
        .zoomed = axisHelper_->zoomed,
        .scrolledAway = axisHelper_->scrolledAway,
        .recordCount = session_.recordCount,
        .hintsOn = FrmMain != nullptr && FrmMain->hintsEnabledGet(),
        .autoUpdateOn = FrmMain != nullptr && FrmMain->isAutoUpdateEnabled(),
    });
    if (sender == actBtnDataMode_) {
        btnChartGrid_->pictureSet(pictureGet(look.dataModePicture));
        layChartCtrlBtns_->setVisible(look.chartButtonsVisible);
    } else if (sender == actBtnChartAutoScroll_) {
        btnChartAutoScroll_->pictureSet(pictureGet(look.autoScrollPicture));
    } else if (sender == actBtnChartAxisRange_) {
        btnChartAxisRange_->pictureSet(pictureGet(look.axisRangePicture));
    } else if (sender == actBtnMagnifyUndo_) {
        btnMagnifyUndo_->setEnabled(look.magnifyUndoEnabled);
    } else if (sender == actFileSave_) {
        btnSave_->setEnabled(look.saveEnabled);
    } else if (sender == actMenuShowHitns_) {
        menuShowHints_->bitmapSet(pictureGet(look.hintsPicture));
    } else if (sender == actMenuAutoUpdater_) {
        menuAutoUpdt_->bitmapSet(pictureGet(look.autoUpdatePicture));
    }
}
