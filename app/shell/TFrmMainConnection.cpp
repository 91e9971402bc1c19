// What the main window shows: the data file named on the command line, or the instrument the
// device selection finds or the user picks, or a data file the user loads instead; the
// family's screen hosted for it; new device links for a screen that lost its instrument; and
// the application updater's feed and start.

#include "app/shell/TFrmMain.h"

#include "app/data/files/dataFileDialog.h"
#include "app/shell/TDmMain.h"
#include "app/shell/portNotOpenedText.h"
#include "framework/comm/OvPortAccess.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/AlignLayout.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiString.h"
#include "platform/ui/WindowInputDrop.h"

#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The feed last handed to the updater, for the whole run.
OvString& lastFeedUrl() {
    static OvString url;
    return url;
}

deviceFamily familyOfDataFile(dataFileType type) {
    return type == dataFileTypeTelmoOne ? deviceFamily::telmoOne : deviceFamily::px420;
}

void portNotOpenedShow(const OvString& port, bool refused) {
    const std::optional<OvPortGroup> owner = refused ? ovPortGroupGet(port) : std::nullopt;
    ui::messageBox(portNotOpenedText(port, refused, owner), ovUiTranslated(u"Please connect the device"),
                   ui::BoxButtons::ok, ui::BoxIcon::warning, ui::idOk);
}

} // namespace

void TFrmMain::appUpdateFeedSet() {
    const OvString url = OvString::format(OvLocale::defaultGet(), u"%s/%s/updcast-%s.xml", DmMain->feedBaseUrlGet(),
                                          u"x32", OvStringI18n::languageCodeGet(OvI18nManager::localeGet()));
    if (url == lastFeedUrl() || !autoUpdater_) {
        return;
    }
    lastFeedUrl() = url;
    autoUpdater_->appcastUrlSet(url);
}

void TFrmMain::appUpdaterStart() {
    if (autoUpdaterStarted_ || !autoUpdater_) {
        return;
    }
    appUpdateFeedSet();
    if (autoUpdater_->automaticCheckGet()) {
        autoUpdater_->updateCheck(false);
    }
    autoUpdaterStarted_ = true;
}

bool TFrmMain::isAutoUpdateEnabled() const {
    return autoUpdater_ && autoUpdater_->automaticCheckGet();
}

bool TFrmMain::commandLineFileOpen() {
    if (arguments_.size() < 2) {
        return false;
    }
    dataFileDialog dialog(dataFileTypeBoth);
    dataFileType type = dataFileTypeNone;
    if (!dialog.fileOpen(ui::ov(arguments_.at(1)), fileRows_, fileSerial_, type)) {
        return false;
    }
    dataFileTake(type);
    deviceFrameCreate(deviceFamily_, screenMode_);
    return true;
}

void TFrmMain::dataFileTake(dataFileType type) {
    screenMode_ = screenMode::dataFile;
    deviceFamily_ = familyOfDataFile(type);
}

bool TFrmMain::deviceFrameCreate(deviceFamily family, screenMode mode) {
    deviceScreen* screen = deviceScreenMake(family, pnlDevice_, deviceLink_.get(), mode);
    if (screen != nullptr) {
        (family == deviceFamily::px420 ? framePX420_ : frameTelmoOne_) = screen;
        ui::AlignLayout::of(pnlDevice_)->add(screen, {.align = ui::Align::Client});
        roomMake(screen->minimumSize());
        if (mode == screenMode::dataFile) {
            screen->tableOpen(fileRows_, fileSerial_);
        }
    }
    // The screen has taken the table it needs.
    fileRows_ = textTable();
    defaultDevice_ = family == deviceFamily::px420 ? dataFileTypePx420 : dataFileTypeTelmoOne;
    return screen != nullptr;
}

void TFrmMain::deviceSelectCreate() {
    deviceSelect_ = std::make_unique<TFrmDeviceSelect>(this, deviceSearch_);
}

std::int32_t TFrmMain::deviceSearchWait() {
    return deviceSelect_ ? deviceSelect_->searchDoneWait() : -1;
}

void TFrmMain::deviceSelectEnd() {
    deviceSelect_->finderStop();
    deviceSelect_.reset();
}

bool TFrmMain::deviceSelectRun() {
    if (!deviceSelect_) {
        return false;
    }
    TFrmDeviceSelect& dialog = *deviceSelect_;
    const std::int32_t found = dialog.searchDoneWait();
    bool shown = found == 1 && deviceOneConnect(dialog);
    if (found == 0) {
        refusalTell(dialog);
    }
    if (!shown) {
        shown = deviceChoiceRun(dialog);
    }
    if (shown && screenMode_ != screenMode::dataFile) {
        deviceFamily_ = dialog.selectedFamilyGet();
        screenMode_ = dialog.selectedModeGet();
    }
    deviceSelectEnd();
    if (shown) {
        deviceFrameCreate(deviceFamily_, screenMode_);
    }
    return shown;
}

void TFrmMain::refusalTell(const TFrmDeviceSelect& dialog) {
    // An instrument on a port this user may not open is never found: say what to do about it
    // before the empty list comes up.
    const OvString port = dialog.refusedPortGet();
    if (!port.empty()) {
        portNotOpenedShow(port, true);
    }
}

bool TFrmMain::deviceOneConnect(TFrmDeviceSelect& dialog) {
    if (deviceLinkMake(dialog)) {
        return true;
    }
    // The user chooses from the list, which the finder keeps current again.
    dialog.searchResume();
    return false;
}

bool TFrmMain::deviceChoiceRun(TFrmDeviceSelect& dialog) {
    for (;;) {
        const int result = dialog.showModal();
        if (result == ui::mrOk) {
            if (deviceOneConnect(dialog)) {
                return true;
            }
        } else if (dialog.offlineRequestedGet()) {
            // A cancelled open or a file that is no data file brings the user back here.
            if (dataFileChoose()) {
                return true;
            }
            dialog.offlineRequestClear();
        } else {
            return false;
        }
    }
}

dataFileOpenStart TFrmMain::dataFileOpenStartGet() const {
    return {useSamplesPath_, DmMain != nullptr ? DmMain->samplesPathGet() : OvString()};
}

bool TFrmMain::dataFileOpenRun(const std::function<bool(dataFileOpenStart*)>& open) {
    if (FrmMain == nullptr) {
        return open(nullptr);
    }
    dataFileOpenStart start = FrmMain->dataFileOpenStartGet();
    const bool chosen = open(&start);
    FrmMain->dataFileOpenStartKeep(start);
    return chosen;
}

bool TFrmMain::dataFileChoose() {
    dataFileDialog dialog(dataFileTypeBoth);
    dialog.kindSet(static_cast<dataFileType>(defaultDevice_));
    const dataFileOpenStart start = dataFileOpenStartGet();
    dialog.useSamplesPath = start.useSamplesPath;
    dialog.samplesPath = start.samplesPath;
    dataFileType type = dataFileTypeNone;
    const bool opened = dialog.openDialogRun(fileRows_, fileSerial_, type);
    useSamplesPath_ = dialog.useSamplesPath;
    if (opened) {
        dataFileTake(type);
    }
    return opened;
}

bool TFrmMain::deviceLinkMake(TFrmDeviceSelect& dialog) {
    OvRpcMasterIntfPtr opened = dialog.selectedOpen();
    if (opened.isNull()) {
        // A selection whose row the finder dropped meanwhile names no port to tell of.
        const OvString port = dialog.selectedPortGet();
        if (!port.empty()) {
            portNotOpenedShow(port, ovPortAccessRefused(port));
        }
        return false;
    }
    rpcMaster_ = opened;
    // Each link is a holder of its own that shares the master.
    deviceLink_ = std::make_unique<OvRpcMasterIntfPtr>(rpcMaster_);
    return true;
}

void TFrmMain::portRelease() {
    const OvRpcMasterIntfPtr master(rpcMaster_);
    if (master.isNull()) {
        return;
    }
    const OvChannelIoIntfPtr channel = master->channelGet();
    if (!channel.isNull()) {
        channel->close();
    }
}

OvReflectedClassIntfPtr TFrmMain::rpcChannelGet() const {
    const OvRpcMasterIntfPtr master(rpcMaster_);
    if (master.isNull()) {
        return OvReflectedClassIntfPtr();
    }
    return OvReflectedClassIntfPtr(master->channelGet());
}

OvRpcMasterIntfPtr* TFrmMain::deviceSelect(deviceFamily wanted, portQuestions asked) {
    // A click while the search runs is no second search once it returns; the program's other
    // windows, and a box shown meanwhile, take their own.
    const ui::WindowInputDrop searchOnce(*this);
    // The screen that asked is still at work once the search returns: a close waits for it.
    const closeHold closeHeld;
    // The screens ask while they use no link: the port of the instrument last opened is let
    // go, so that the search finds that instrument where it is still plugged in.
    portRelease();
    deviceSearchOptions how = deviceSearch_;
    how.asked = asked;
    deviceSelect_ = std::make_unique<TFrmDeviceSelect>(this, std::move(how));
    const bool found = deviceSelect_->searchDoneWait() == 1 && deviceSelect_->selectedFamilyGet() == wanted;
    const bool linked = found && deviceLinkMake(*deviceSelect_);
    deviceSelectEnd();
    return linked ? deviceLink_.get() : nullptr;
}
