// The dialog's side of the web check: starting it, and what the check thread asks of the
// dialog (feed documents, boxes, skipped versions, the offer's notes and texts, the offer).

#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/data/valuetexts/textUtilities.h"
#include "app/update/dialog/firmwareHttpGet.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "platform/net/HttpClient.h"
#include "platform/uicore/OvMainThread.h"

#include <QWidget>

void TFrmFirmwareUpdt::checkStart(const OvString& serial, const OvString& version,
                                  const OvString& languageCode, bool silent) {
    // The running check and a flashing read the members without a lock, and an offer on the
    // way or open stays as the user sees it.
    if (webChecker.stateGet() == OvThread::running || isFlashing() || offerOpen_ || isVisible()) {
        return;
    }
    currentVersion = version;
    this->languageCode = languageCode;
    serialNumber = serial;
    this->silent = silent;
    instrumentReplaced_ = false;
    const OvString fallbackLanguage = localeLanguage(OvI18nManager::defaultLocaleGet());
    webChecker.checkStart(deviceName, updateCastUrl, banListUrl, forcedUpdateUrl, serial, version,
                          languageCode, fallbackLanguage, silent);
}

OvString TFrmFirmwareUpdt::httpGet(const OvString& url) {
    return firmwareHttpGet(*http_, url);
}

void TFrmFirmwareUpdt::httpOptionsSet(const net::HttpOptions& options) {
    http_ = std::make_unique<net::HttpClient>(options);
}

void TFrmFirmwareUpdt::settingsStreamCreate() {
    settings = std::make_unique<firmwareSkipRecords>(deviceName);
}

void firmwareUpdaterEventPost() {
    OvEventDispatcher::eventPost(TFrmFirmwareUpdt::eventCategory, 0, OvVariant::nullGet());
}

OvString TFrmFirmwareUpdt::checkHost::httpGet(const OvString& url, std::size_t maxBytes,
                                              const feedStopQuery& stopped) {
    // Per request, not in the client's options: the same client fetches the image later.
    return firmwareHttpGet(*owner.http_, url, [&stopped](std::size_t, std::size_t) { return !stopped(); }, maxBytes);
}

// The boxes hand themselves to the main thread.
void TFrmFirmwareUpdt::checkHost::errorCodeShow1() {
    owner.errorCodeShow1();
}

void TFrmFirmwareUpdt::checkHost::errorCodeShow2() {
    owner.errorCodeShow2();
}

void TFrmFirmwareUpdt::checkHost::errorCodeShow100() {
    owner.errorCodeShow100();
}

void TFrmFirmwareUpdt::checkHost::messageShow(const OvString& text) {
    owner.messageShow(text);
}

bool TFrmFirmwareUpdt::checkHost::isVersionSkipped(const OvString& serial,
                                                   const OvString& version) {
    return owner.settings->isVersionSkipped(serial, version);
}

void TFrmFirmwareUpdt::checkHost::releaseNotesGet(const OvStringArray& notes) {
    OvMainThread::call([this, &notes] { owner.releaseNotesGet(notes); });
}

void TFrmFirmwareUpdt::checkHost::textsUpdate(const OvString& newVersion) {
    OvMainThread::call([this, &newVersion] { owner.textsUpdate(newVersion); });
}

void TFrmFirmwareUpdt::checkHost::offerPost() {
    owner.offerOpen_ = true;
    firmwareUpdaterEventPost();
}
