#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/update/dialog/TFrmFirmwareUpdtModal.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rtti.h"

#include <QLabel>
#include <QProgressBar>

namespace {

OvString orMainModules(const OvString& url, OvString (TDmMain::*fallback)() const) {
    if (!url.empty() || DmMain == nullptr) {
        return url;
    }
    return (DmMain->*fallback)();
}

// The one instrument whose version cannot be skipped: it answers only in its bootloader.
constexpr const char16_t* bootloaderSerial = u"boot";

} // namespace

TFrmFirmwareUpdt::TFrmFirmwareUpdt(QObject* owner, const OvString& deviceName, const OvString& updateCastUrl,
                                   const OvString& banListUrl, const OvString& forcedUpdateUrl)
    : http_(std::make_unique<net::HttpClient>()), i18nClient(this, nullptr), eventHandler(*this) {
    if (owner != nullptr) {
        ui::own(owner, this);
    }
    formBuild();
    captionSet(ovUiTranslated(u"Firmware update"));
    this->updateCastUrl = updateCastUrl;
    this->deviceName = deviceName;
    this->banListUrl = orMainModules(banListUrl, &TDmMain::banListUrlGet);
    this->forcedUpdateUrl = orMainModules(forcedUpdateUrl, &TDmMain::forcedUpdateUrlGet);
    // The designed texts in the current language, as the translation manager shows the rest.
    fixedTextsSet(ovText(u"Release Notes:"));
    if (DmMain != nullptr) {
        i18nClient.managerSet(DmMain->i18nManager, true);
    }
    // Only now: a language change, not the construction, runs it.
    i18nClient.onLocaleChanged = [this](QObject*) { captionsTranslate(); };
    settingsStreamCreate();
}

TFrmFirmwareUpdt::~TFrmFirmwareUpdt() {
    // The check and the flashing use the members: they end before any of them goes, the
    // check first, their boxes given up so nothing is shown for a dialog that is going.
    webChecker.stop();
    updaterThread.stop();
}

void TFrmFirmwareUpdt::screenEventsSet(const OvString& category, std::uint32_t pauseId, std::uint32_t resumeId) {
    screenEventCategory = category;
    screenPauseEventId = pauseId;
    screenResumeEventId = resumeId;
    screenEventsOn = true;
}

bool TFrmFirmwareUpdt::offerShow() {
    pb_->setValue(0);
    updateButtonSet();
    (btnUpdate_->isEnabled() ? btnUpdate_ : btnLater_)->setFocus();
    btnSkip_->setEnabled(!serialNumber.empty() && serialNumber != OvString(bootloaderSerial));
    // The user sees the offer: what goes wrong from here on is told.
    silent = false;
    // "Update" runs loops of its own: a close of the main window meanwhile would free the
    // screen, and this dialog with it, under its road.
    const TFrmMain::closeHold closeHeld;
    return firmwareFormModalRun(*this) == ui::mrOk;
}

void TFrmFirmwareUpdt::updateButtonSet() {
    btnUpdate_->setEnabled(!instrumentGone());
    offerSentenceShow(!instrumentOffline_);
}

void TFrmFirmwareUpdt::captionsTranslate() {
    fixedTextsSet(ovText(u"Release notes"));
}

void TFrmFirmwareUpdt::fixedTextsSet(const char16_t* notesLabel) {
    btnSkip_->setText(ovUiTranslated(u"Skip this version"));
    btnUpdate_->setText(ovUiTranslated(u"Update"));
    btnLater_->setText(ovUiTranslated(u"Remind me later"));
    lblReleaseNotes_->setText(ovUiTranslated(notesLabel));
    lblProgress_->setText(ovUiTranslated(u"Progress"));
}

TFrmFirmwareUpdt::Handler::Handler(TFrmFirmwareUpdt& owner) : OvEventSubscriber(eventCategory, 1000), owner(owner) {}

void TFrmFirmwareUpdt::Handler::notify(const OvEventIntfPtr& event) {
    if (event->idGet() != 0 || event->categoryGet() != OvString(eventCategory)) {
        return;
    }
    // The check that posted the offer has ended; no other starts before the dialog closes.
    owner.offer = {owner.webChecker.cast, owner.webChecker.offeredVersion};
    owner.offerShow();
    owner.offerOpen_ = false;
    event->consume();
}
