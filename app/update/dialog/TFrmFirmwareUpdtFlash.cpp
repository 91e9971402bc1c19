// The firmware dialog's answer to the offer: "Update" downloads and checks the image, pauses
// the screen, warns, finds the bootloader and hands over to the updater thread, which flashes,
// reports and closes the dialog; "Skip this version" records the offered version; the timer
// moves the bar.

#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/shell/TFrmMain.h"
#include "app/update/bootloaderCreate.h"
#include "app/update/flashOutcome.h"
#include "framework/core/OvText.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Layout.h"
#include "platform/uicore/OvGuardedCall.h"
#include "platform/uicore/OvMainThread.h"

#include <QProgressBar>

#include <utility>

namespace {

constexpr std::int32_t updaterPriority = 50;
constexpr std::uint32_t resultShownMs = 1000;
constexpr std::uint32_t screenResumeMs = 500;

// Runs the work when it goes, unless released first.
class scopeExit {
public:
    explicit scopeExit(std::function<void()> work) : work_(std::move(work)) {}
    ~scopeExit() {
        if (work_) {
            work_();
        }
    }
    scopeExit(const scopeExit&) = delete;
    scopeExit& operator=(const scopeExit&) = delete;
    void release() { work_ = nullptr; }

private:
    std::function<void()> work_;
};

// Lets what the screen has queued run now: its notice of a lost instrument, and its pause,
// which may still be queued behind the warning (the instrument must be in its bootloader
// before the search).
void queuedEventsDeliver() {
    while (OvEventDispatcher::eventProcess()) {
    }
}

} // namespace

bootloaderSearchSetup TFrmFirmwareUpdt::flashSetupDefault() {
    bootloaderSearchSetup setup;
    setup.channel = [] { return FrmMain != nullptr ? FrmMain->rpcChannelGet() : OvReflectedClassIntfPtr(); };
    return setup;
}

void TFrmFirmwareUpdt::flashSetupSet(bootloaderSearchSetup setup) {
    flashSetup_ = std::move(setup);
}

void TFrmFirmwareUpdt::btnUpdate_Click() {
    updateRoadRunning_ = true;
    // What the screen told meanwhile, the road's own controls restored, Update follows it.
    const scopeExit roadEnded([this] {
        updateRoadRunning_ = false;
        updateButtonSet();
    });
    updateRoad();
}

void TFrmFirmwareUpdt::updateRoad() {
    instrumentMissingShown_ = false;
    if (instrumentLostTell()) {
        return;
    }
    const OvString version = offer.version;
    const OvString url = offer.cast.url(version);
    if (url.empty()) {
        errorShow(3);
        return;
    }
    const std::uint32_t length = offer.cast.length(version);
    OvString image;
    if (length != 0 && !imageDownload(url, length, image)) {
        // The user closed the dialog meanwhile: nothing more to tell.
        return;
    }
    if (!imageAccept(image, length, version)) {
        return;
    }
    // A loss the screen noticed during the download.
    queuedEventsDeliver();
    if (instrumentLostTell()) {
        return;
    }

    screenPausePost();
    scopeExit resumeUnlessFlashing([this] { screenResumePost(flashResult::failure); });
    warningShow(catalogueText(ovText(u"Warning")),
                catalogueText(ovText(u"Please do not power off or unplug the device.")));
    silent = false;
    queuedEventsDeliver();
    if (instrumentLostTell()) {
        return;
    }

    bootloaderSearchResult found;
    OvMainThread::runAside([&] { found = bootloaderSearch(deviceName, flashSetup_); });
    switch (found.end) {
    case bootloaderSearchEnd::noInstrument:
        instrumentMissingReport();
        return;
    case bootloaderSearchEnd::noClient:
        errorShow(5);
        return;
    case bootloaderSearchEnd::noHandshake:
        errorShow(7);
        return;
    case bootloaderSearchEnd::found:
        break;
    }
    flashingStart(std::move(found.client), image, version);
    // From here the updater thread resumes the screen with the outcome.
    resumeUnlessFlashing.release();
}

bool TFrmFirmwareUpdt::imageAccept(const OvString& image, std::uint32_t length, const OvString& version) {
    // Nothing is flashed from an empty image: a length of 0 is refused before the screen is
    // troubled, and so is any image of another length.
    if (length == 0 || image.length() != length) {
        errorShow(4);
        return false;
    }
    // Found out here, the instrument is never switched to its bootloader for nothing.
    if (bootloaderImageEmpty(deviceName, image, version, offer.cast.type(version))) {
        outcomeReport(flashOutcome::imageEmpty);
        return false;
    }
    return true;
}

void TFrmFirmwareUpdt::flashingStart(std::unique_ptr<bootloader> client, const OvString& image,
                                     const OvString& version) {
    updaterThread.image = image;
    progress.value = 0;
    client->progressBarSet(&progress);
    client->version = version;
    client->imageType = offer.cast.type(version);
    if (flashSetup_.pause) {
        client->pauseSet(flashSetup_.pause);
    }
    // The last run closed the dialog just before its thread ended: let it end.
    updaterThread.stop();
    updaterThread.bootloaderClient = std::move(client);
    updaterThread.start(updaterPriority, false);
}

void TFrmFirmwareUpdt::btnSkip_Click() {
    settings->skippedVersionAdd(serialNumber, offer.version);
    modalResultSet(ui::mrCancel);
}

void TFrmFirmwareUpdt::timerPb_Timer() {
    pb_->setMaximum(progress.maximum);
    if (pb_->value() < progress.value) {
        pb_->setValue(progress.value);
    }
}

void TFrmFirmwareUpdt::flashingEnd(bool success) {
    flashPause(resultShownMs);
    if (screenEventsOn) {
        screenResumePost(flashOutcome);
        flashPause(screenResumeMs);
    }
    onMainThread([this, success] {
        layBtns_->setEnabled(true);
        modalResultSet(success ? ui::mrOk : ui::mrCancel);
    });
}

void TFrmFirmwareUpdt::screenPausePost() {
    if (screenEventsOn) {
        OvEventDispatcher::eventPost(screenEventCategory, screenPauseEventId, OvVariant::nullGet());
    }
}

void TFrmFirmwareUpdt::screenResumePost(std::uint32_t outcome) {
    if (screenEventsOn) {
        OvEventDispatcher::eventPost(screenEventCategory, screenResumeEventId, OvVariant(outcome));
    }
}

void TFrmFirmwareUpdt::flashPause(std::uint32_t ms) const {
    if (flashSetup_.pause) {
        flashSetup_.pause(ms);
    } else {
        OvThread::sleep(ms);
    }
}

void TFrmFirmwareUpdt::onMainThread(std::function<void()> change) {
    OvMainThread::post(mainThread_, std::move(change));
}

void TFrmFirmwareUpdt::flashingControlsSet() {
    onMainThread([this] {
        layBtns_->setEnabled(false);
        timerPb_.enabledSet(true);
    });
}

TFrmFirmwareUpdt::updater::updater(TFrmFirmwareUpdt& owner)
    : owner(owner),
      attempts({.attemptBegins = [&owner] { owner.flashingControlsSet(); },
                .barFull =
                    [&owner] {
                        owner.onMainThread([&owner] {
                            owner.timerPb_Timer();
                            owner.pb_->setValue(owner.pb_->maximum());
                        });
                    }}) {}

TFrmFirmwareUpdt::updater::~updater() {
    stop();
}

void TFrmFirmwareUpdt::updater::onEnterWorker() {
    owner.flashingControlsSet();
}

std::int32_t TFrmFirmwareUpdt::updater::worker() {
    // A run that throws reports failure, whatever an earlier run reported.
    if (owner.screenEventsOn) {
        owner.flashOutcome = flashResult::failure;
    }
    const flashAttemptsResult done = attempts.run(*bootloaderClient, image);
    if (owner.screenEventsOn) {
        owner.flashOutcome = done.result;
    }
    return 0;
}

void TFrmFirmwareUpdt::updater::onExitWorker() {
    clientRelease();
    owner.onMainThread([this] { owner.timerPb_.enabledSet(false); });
    const std::int32_t outcome = attempts.lastGet().outcome;
    ovGuardedCall([&] { owner.outcomeReport(outcome); });
    owner.flashingEnd(outcome == flashOutcome::written);
}

void TFrmFirmwareUpdt::updater::clientRelease() {
    if (!bootloaderClient) {
        return;
    }
    // A failed step after flashing must not keep the dialog open with its buttons off.
    ovGuardedCall([this] { bootloaderClient->finish(); });
    bootloaderClient.reset();
}
