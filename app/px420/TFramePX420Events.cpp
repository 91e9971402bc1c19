// The screen's events: the worker's reports, the two the screen posts to itself and the
// firmware dialog's pause and resume, each turned into the screen's handler for it.

#include "app/px420/TFramePX420.h"

#include "app/devices/px420Events.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "framework/core/OvLocale.h"
#include "framework/events/OvEventIntf.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"

namespace {

constexpr std::uint32_t priority = 1000;

} // namespace

TFramePX420::Handler::Handler(TFramePX420& owner) : OvEventSubscriber(px420EventCategory, priority), owner_(owner) {}

void TFramePX420::Handler::notify(const OvEventIntfPtr& event) {
    if (OvString::compare(event->categoryGet(), px420EventCategory, false, OvLocale::defaultGet()) != 0) {
        return;
    }
    caseRun(event->idGet(), event->payloadGet());
    event->consume();
}

void TFramePX420::Handler::caseRun(std::uint32_t id, const OvVariant& payload) {
    TFramePX420& screen = owner_;
    // A press as the worker connected ended the connection before the screen heard of it: what
    // it reported would show a connection that nothing polls, and start the worker again.
    if (screen.isOfUnheardConnection(static_cast<px420Event>(id))) {
        return;
    }
    if (screen.isBeforeFence(static_cast<px420Event>(id), payload)) {
        return;
    }
    switch (static_cast<px420Event>(id)) {
    case px420Event::disconnected:
        // Offline first: the loss box comes over the screen.
        screen.connectionStateUpdate(false);
        screen.onConnectionChanged(false, false);
        break;
    case px420Event::connected:
        screen.onConnectionChanged(true, payload.asBool());
        screen.connectionStateUpdate(true);
        break;
    case px420Event::battery:
        screen.batteryShow(payload.asBool());
        break;
    case px420Event::serialShown: {
        const OvVariant::Collection texts = payload.asVariantCollection();
        if (texts.size() >= 2) {
            screen.serialAndVersionShow(texts[0].asString(), texts[1].asString());
        }
        break;
    }
    case px420Event::settingsRead:
        screen.settingsShow(payload.asBinBuffer());
        screen.gridFill();
        screen.chartFill();
        screen.seriesSelectorTextsRefresh();
        screen.laySettings_->setEnabled(true);
        break;
    case px420Event::settingsReadFailed:
        screen.settingsErrorShow();
        break;
    case px420Event::measurementState:
        screen.onStateWord(payload.asULong());
        break;
    case px420Event::liveData:
        screen.liveDataShow(payload.asBinBuffer());
        screen.firmwareAutoCheck();
        break;
    case px420Event::deviceTime:
        screen.deviceClockShow(payload.asLLong());
        break;
    case px420Event::dataDownloaded:
        screen.session_.decode(payload.asBinBuffer());
        screen.seriesListFill();
        if (screen.session_.series.empty()) {
            // A dump that did not decode shows nothing of the series it replaced.
            screen.dataViewsClear();
        }
        screen.gridFill();
        screen.chartFill();
        screen.busyMessage_->hide();
        break;
    case px420Event::storageErased:
        screen.dataViewsClear();
        screen.session_.clear();
        break;
    case px420Event::downloadFailed:
        screen.busyMessage_->hide();
        screen.downloadErrorShow();
        break;
    case px420Event::storageEmpty:
        screen.busyMessage_->hide();
        screen.storageEmptyShow();
        break;
    case px420Event::bootloaderMode:
        screen.deviceTexts_.textsSet(screen.deviceTexts_.serialTextGet(), u"0.0");
        screen.forcedFirmwareUpdateStart(u"boot", screen.deviceTexts_.versionTextGet());
        break;
    case px420Event::pause:
        screen.pollingStop();
        screen.worker_.bootloaderEnter();
        break;
    case px420Event::commandFailed:
        screen.commandFailedShow(payload.asLong());
        break;
    case px420Event::resume:
        screen.onResume();
        break;
    default:
        break;
    }
}
