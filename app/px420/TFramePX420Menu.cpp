// The screen's popup menu and its commands, each a thin call of the program's services:
// automatic update checks and hints switched, the update checks of the program and of the
// instrument, customer service, the about box; and the user guide opened beside the menu.

#include "app/px420/TFramePX420.h"

#include "app/data/services/platformServices.h"
#include "app/px420/px420Language.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SpeedButton.h"

#include <initializer_list>
#include <utility>

void TFramePX420::menuCommandsBind() {
    actBtnMenu_->onExecute = [this] { menuShow(); };
    actMenuAutoUpdater_->onExecute = [this] { actMenuAutoUpdater_Execute(); };
    actMenuShowHitns_->onExecute = [this] { actMenuShowHitns_Execute(); };
    actMenuCheckUpdates_->onExecute = [this] { actMenuCheckUpdates_Execute(); };
    actMenuFirmwareUpdate_->onExecute = [this] { actMenuFirmwareUpdate_Execute(); };
    actMenuCustomerService_->onExecute = [this] { actMenuCustomerService_Execute(); };
    actBtnShowReferenceManual_->onExecute = [this] { btnShowUserManual_Click(); };
    // The entries keep their own captions: a pick runs the entry's action.
    for (const auto& [item, action] : std::initializer_list<std::pair<ui::MenuItem*, ui::Action*>>{
             {menuAutoUpdt_, actMenuAutoUpdater_},
             {menuShowHints_, actMenuShowHitns_},
             {menuCheckUpdt_, actMenuCheckUpdates_},
             {menuCheckFwUpdt_, actMenuFirmwareUpdate_},
             {menuCustomers_, actMenuCustomerService_}}) {
        item->onClick = [action] { action->execute(); };
    }
    menuAbout_->onClick = [this] { menuAbout_Click(); };
}

// Opens below the button, lined up with the tool bar's left margin.
void TFramePX420::menuShow() {
    const QPoint corner = btnMenu_->mapToGlobal(QPoint(0, btnMenu_->height()));
    const int x = corner.x() - static_cast<int>(ui::placementGet(btnMenu_).margins.left());
    const int y = corner.y() + static_cast<int>(ui::placementGet(layChartGridBtns_).margins.bottom()) - 1;
    menu_->popup(x, y);
}

void TFramePX420::actMenuAutoUpdater_Execute() {
    if (FrmMain != nullptr && FrmMain->autoUpdaterGet() != nullptr) {
        FrmMain->autoUpdaterGet()->automaticCheckSet(!FrmMain->isAutoUpdateEnabled());
    }
}

void TFramePX420::actMenuShowHitns_Execute() {
    if (FrmMain != nullptr) {
        FrmMain->hintsEnabledSet(!FrmMain->hintsEnabledGet());
    }
}

void TFramePX420::actMenuCheckUpdates_Execute() {
    if (FrmMain == nullptr || FrmMain->autoUpdaterGet() == nullptr) {
        return;
    }
    FrmMain->appUpdateFeedSet();
    FrmMain->autoUpdaterGet()->updateCheck(true);
}

void TFramePX420::actMenuFirmwareUpdate_Execute() {
    firmwareDialog_->checkStart(deviceTexts_.serialTextGet(), deviceTexts_.versionTextGet(), languageCodeGet(), false);
}

void TFramePX420::actMenuCustomerService_Execute() {
    if (DmMain != nullptr) {
        DmMain->customerServiceShow();
    }
}

void TFramePX420::menuAbout_Click() {
    if (DmMain != nullptr) {
        DmMain->aboutShow();
    }
}

// The guide in the interface language, from the instrument's folder among the manuals; no
// other language is tried, and a missing file opens nothing.
void TFramePX420::btnShowUserManual_Click() {
    shellOpen(manualsPathGet() + u"PX420/PX420-Reference Manual-" +
              OvStringI18n::languageCodeGet(OvI18nManager::localeGet()) + u".pdf");
}
