// The measurement state, the downloaded series list, the device clock, the two firmware
// checks, the connect action and the firmware road's end.

#include "app/px420/TFramePX420.h"

#include "app/data/valuetexts/deviceTimeTexts.h"
#include "app/devices/px420WorkerCommand.h"
#include "app/px420/px420Language.h"
#include "app/shell/TFrmMain.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiString.h"

#include <QLabel>

namespace {

constexpr float busyWidth = 200;
// The busy message's own default.
constexpr float busyHeight = 0;

void downloadBoxShow(const char16_t* text) {
    ui::messageBox(ovUiTranslated(text), ovUiTranslated(u"Download data"), ui::BoxButtons::ok, ui::BoxIcon::error,
                   ui::idOk);
}

} // namespace

void TFramePX420::onStateWord(std::uint32_t state) {
    if (state == 0) {
        actBtnStartStop_->enabledSet(true);
        return;
    }
    measurementState_ = static_cast<std::int32_t>(state);
    worker_.measuringSet(state != 1);
    if (state == 1) {
        liveTilesClear();
    } else {
        workerCommandPost(static_cast<std::int32_t>(px420WorkerCommand::poll), OvVariant(0));
    }
    startStopCaptionSet();
}

// The button shows its action's text. The hint says what a press does now, not what it did
// when the language was last set.
void TFramePX420::startStopCaptionSet() {
    const bool stopped = measurementState_ == 1;
    actBtnStartStop_->textSet(ui::qt(stopped ? startShow() : stopShow()));
    actBtnStartStop_->hintSet(ovUiTranslated(stopped ? ovText(u"Start new series of measurements")
                                                     : ovText(u"Stop current series of measurements")));
}

void TFramePX420::firmwareAutoCheck() {
    if (!firmwareCheckPending_ || (FrmMain != nullptr && FrmMain->isFirmwareAutoCheckBlocked())) {
        return;
    }
    firmwareDialog_->checkStart(deviceTexts_.serialTextGet(), deviceTexts_.versionTextGet(), languageCodeGet(), true);
    firmwareCheckPending_ = false;
}

void TFramePX420::forcedFirmwareUpdateStart(const OvString& serial, const OvString& version) {
    firmwareDialog_->checkStart(serial, version, languageCodeGet(), false);
}

void TFramePX420::deviceClockShow(ovDT time) {
    txtDeviceDateTime_->setText(ui::qt(deviceTimestampFormat(time, userFormatsGet())));
}

void TFramePX420::seriesListFill() {
    cbSeriesSelector_->itemIndexSet(-1);
    cbSeriesSelector_->itemsClear();
    for (const px420Series& series : session_.series) {
        cbSeriesSelector_->itemAdd(ui::qt(seriesSelectorLineBuild(series, cbSeriesSelector_->itemFontGet())));
    }
    if (!session_.series.empty()) {
        cbSeriesSelector_->itemIndexSet(0);
    }
}

void TFramePX420::downloadingShow(bool show) {
    if (show) {
        // Its Cancel stops the download (downloadStop), which then reports nothing.
        busyMessage_->show(ui::ov(ovUiTranslated(u"Downloading...")), true, busyWidth, busyHeight);
    } else {
        busyMessage_->hide();
    }
}

void TFramePX420::downloadErrorShow() {
    downloadBoxShow(ovText(u"Failure to download data."));
}

void TFramePX420::storageEmptyShow() {
    downloadBoxShow(ovText(u"Device storage is empty."));
}

void TFramePX420::actBtnConnection_Execute() {
    if (!polling_) {
        connectionStart();
    } else if (connectedShown_) {
        offlineGo();
    } else if (worker_.linkedGet() && !worker_.connectedGet()) {
        // Shown while the screen asks (an instrument starting, or not yet back from its
        // bootloader): the press looks again, and never ends the asking. One that has answered
        // is being taken up, which the press asks for: a search would start it over.
        askingRenew();
    }
    connectButtonRefresh();
}

void TFramePX420::connectionStart() {
    // Not back from its bootloader since the firmware road (a data file was opened meanwhile):
    // no search may ask a bootloader, which would wait on for a client, and the port it
    // restarts on is asked until it answers.
    if (worker_.restartAwaitedGet() && worker_.linkedGet()) {
        askingRenew();
        return;
    }
    if (FrmMain != nullptr) {
        // A link kept while idle (a data file was opened over it, the instrument was lost) may
        // name a port that is gone: the instrument plugged in now is looked for instead.
        worker_.linkSet(nullptr);
        if (OvRpcMasterIntfPtr* link = FrmMain->deviceSelect(deviceFamily::px420); link != nullptr) {
            worker_.linkSet(link);
        }
    }
    if (worker_.linkedGet()) {
        pollingStart();
    }
}

void TFramePX420::askingRenew() {
    pollingStop();
    worker_.linkSet(runningLinkFind(worker_.linkGet()));
    pollingStart();
}

OvRpcMasterIntfPtr* TFramePX420::runningLinkFind(OvRpcMasterIntfPtr* kept) {
    worker_.linkSet(nullptr);
    // Its bootloader is not asked: it would wait on for a client.
    OvRpcMasterIntfPtr* const found =
        FrmMain != nullptr ? FrmMain->deviceSelect(deviceFamily::px420, portQuestions::deviceOnly) : nullptr;
    return found != nullptr ? found : kept;
}

void TFramePX420::onResume() {
    const bool lossTold = firmwareDialog_->instrumentMissingShownGet();
    // The road told the loss: going offline tells it no more.
    if (lossTold) {
        lossToldSet();
    }
    // The instrument may stay in its bootloader a while: until the worker reports it again,
    // nothing on show passes for a connection.
    connectionStateUpdate(false);
    // The port it restarts on, unless the road found it gone.
    OvRpcMasterIntfPtr* const link = runningLinkFind(lossTold ? nullptr : worker_.linkGet());
    if (link == nullptr) {
        onConnectionChanged(false, false);
        return;
    }
    // Not found running, it may be in its bootloader yet: the worker asks until it answers, and
    // tells the loss once should its port go.
    worker_.linkSet(link);
    worker_.restartAwait();
    pollingStart();
}

void TFramePX420::connectButtonRefresh() {
    actBtnConnection_->visibleSet(!connectedShown_);
}

void TFramePX420::offlineGo() {
    pollingStop();
    connectionStateUpdate(false);
}
