// The screen's events: the worker's reports, the bootloader check the screen posts to itself
// and the firmware dialog's pause and resume, each turned into the screen's handler for it.

#include "app/telmoone/TFrameTelmoOne.h"

#include "app/devices/telmoOneEvents.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/core/OvLocale.h"
#include "framework/events/OvEventIntf.h"
#include "platform/ui/Layout.h"

namespace {

constexpr std::uint32_t priority = 1000;

} // namespace

TFrameTelmoOne::Handler::Handler(TFrameTelmoOne& owner)
    : OvEventSubscriber(telmoOneEventCategory, priority), owner_(owner) {}

void TFrameTelmoOne::Handler::notify(const OvEventIntfPtr& event) {
    if (OvString::compare(event->categoryGet(), telmoOneEventCategory, false, OvLocale::defaultGet()) != 0) {
        return;
    }
    caseRun(event->idGet(), event->payloadGet());
    event->consume();
}

void TFrameTelmoOne::Handler::caseRun(std::uint32_t id, const OvVariant& payload) {
    TFrameTelmoOne& screen = owner_;
    switch (id) {
    case static_cast<std::uint32_t>(telmoOneEvent::disconnected):
        screen.onDisconnected();
        break;
    case static_cast<std::uint32_t>(telmoOneEvent::connected):
        screen.onConnected(payload.asBool());
        break;
    case static_cast<std::uint32_t>(telmoOneEvent::liveData): {
        const OvVariant::Collection items = payload.asVariantCollection();
        // Asked before the flow stopped or the table was replaced: no table on show is its own.
        if (items.at(2).asULLong() != screen.worker_.readingsEpochGet()) {
            break;
        }
        const OvDateTime time(static_cast<ovDT>(items.at(0).asULLong()));
        const OvBinBuffer record = items.at(1).asBinBuffer();
        screen.liveDataShow(record);
        screen.readingAppend(time, record);
        screen.firmwareAutoCheck();
        break;
    }
    case static_cast<std::uint32_t>(telmoOneEvent::settingsRead):
        screen.settingsCome(payload.asBinBuffer());
        break;
    case static_cast<std::uint32_t>(telmoOneEvent::doseResetDone):
        screen.doseShow(0.0);
        break;
    case static_cast<std::uint32_t>(telmoOneScreenEvent::tableSave):
        screen.tableSave();
        break;
    case static_cast<std::uint32_t>(telmoOneScreenEvent::bootloaderMode):
        screen.deviceTexts_.textsSet(screen.deviceTexts_.serialTextGet(), u"0.0");
        screen.firmwareCheck(u"boot", screen.deviceTexts_.versionTextGet());
        break;
    case static_cast<std::uint32_t>(telmoOneScreenEvent::pause):
        screen.onPause();
        break;
    case static_cast<std::uint32_t>(telmoOneScreenEvent::resume):
        screen.onResume();
        break;
    default:
        break;
    }
}

void TFrameTelmoOne::onPause() {
    instrumentCommandsEnable(false);
    liveFlowStop();
    startStopUpdate();
    // The instrument lost before the update began took the link with it: there is nothing to
    // switch to the bootloader, and the dialog tells the user so.
    if (!worker_.linkedGet()) {
        fwDialog_->instrumentMissingReport();
        return;
    }
    worker_.bootloaderEnter();
}

void TFrameTelmoOne::onResume() {
    if (fwDialog_->instrumentMissingShownGet()) {
        // The road told the loss: the screen goes offline without telling it again.
        lossToldSet();
        worker_.linkSet(nullptr);
    }
    // Back from its bootloader the instrument starts its firmware again, which may take a
    // while: the worker waits for it rather than taking the silence for a loss.
    worker_.restartAwait();
    // Nothing answers before it is back: what writes to it, and the settings a save would
    // write, wait for its take-up.
    instrumentCommandsEnable(false);
    layDeviceSettings_->setEnabled(false);
    liveFlowStart();
    startStopUpdate();
}
