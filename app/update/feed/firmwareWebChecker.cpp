#include "app/update/feed/firmwareWebChecker.h"

#include "app/update/feed/banList.h"
#include "app/update/feed/firmwareVersion.h"
#include "app/update/feed/forcedUpdateList.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/reflection/OvVariant.h"

namespace {

constexpr std::int32_t checkPriority = 30;

} // namespace

firmwareWebChecker::firmwareWebChecker(firmwareCheckHost& host) : host_(host) {}

firmwareWebChecker::~firmwareWebChecker() {
    stop();
}

void firmwareWebChecker::checkStart(const OvString& deviceName, const OvString& updateCastUrl,
                                    const OvString& banListUrl, const OvString& forcedUpdateUrl,
                                    const OvString& serial, const OvString& version,
                                    const OvString& uiLanguage, const OvString& fallbackLanguage,
                                    bool silent) {
    if (deviceName.empty() || updateCastUrl.empty() || serial.empty() || version.empty() ||
        uiLanguage.empty() || fallbackLanguage.empty()) {
        return;
    }
    // The running check reads these members without a lock.
    if (stateGet() != idle) {
        return;
    }
    deviceName_ = deviceName;
    updateCastUrl_ = updateCastUrl;
    banListUrl_ = banListUrl;
    forcedUpdateUrl_ = forcedUpdateUrl;
    serial_ = serial;
    version_ = version;
    uiLanguage_ = uiLanguage;
    fallbackLanguage_ = fallbackLanguage;
    silent_ = silent;
    start(checkPriority, false);
}

std::int32_t firmwareWebChecker::worker() {
    if (banListCheck() || !updateCastLoad()) {
        return 0;
    }
    if (forcedUpdateCheck() || newestVersionCheck()) {
        return 0;
    }
    if (!silent_) {
        latestVersionShow();
    }
    return 0;
}

bool firmwareWebChecker::banListCheck() {
    if (banListUrl_.empty()) {
        return false;
    }
    // A list that failed to come or to parse is empty: it bans nobody.
    banList bans;
    banListParse(host_.httpGet(banListUrl_), bans);
    if (!bans.isBanned(deviceName_, serial_)) {
        return false;
    }
    host_.errorCodeShow100();
    return true;
}

bool firmwareWebChecker::updateCastLoad() {
    const OvString text = host_.httpGet(updateCastUrl_);
    if (text.empty()) {
        host_.errorCodeShow1();
        return false;
    }
    if (updateCastParse(text, cast) != 0) {
        host_.errorCodeShow2();
        return false;
    }
    return true;
}

bool firmwareWebChecker::forcedUpdateCheck() {
    if (forcedUpdateUrl_.empty()) {
        return false;
    }
    // As with the ban list, a list that failed forces nothing.
    forcedUpdateList forced;
    forcedUpdateListParse(host_.httpGet(forcedUpdateUrl_), forced);
    const OvString version = forced.versionGet(deviceName_, serial_);
    const std::int32_t order = firmwareVersionCompare(version, version_);
    // An instrument that runs the forced version already would be offered it at every check.
    if (version.empty() || order == 0) {
        return false;
    }
    // Below the installed version the notes of the forced version alone say what it brings.
    return offer(version, order > 0 ? cast.versionsBetween(version_, version)
                                    : std::vector<OvString>{version});
}

bool firmwareWebChecker::newestVersionCheck() {
    const OvString newest = cast.newestVersion();
    if (silent_ && host_.isVersionSkipped(serial_, newest)) {
        return false;
    }
    if (firmwareVersionCompare(newest, version_) <= 0) {
        return false;
    }
    return offer(newest, cast.versionsBetween(version_, newest));
}

bool firmwareWebChecker::offer(const OvString& version,
                               const std::vector<OvString>& notesVersions) {
    const std::vector<OvString> notes = releaseNotesFetch(notesVersions);
    if (notes.empty()) {
        return false;
    }
    offeredVersion = version;
    host_.releaseNotesGet(notes);
    host_.textsUpdate(version);
    host_.offerPost();
    return true;
}

// One document per version that has release notes; a document that failed to come stays in
// its place as the empty text.
std::vector<OvString> firmwareWebChecker::releaseNotesFetch(const std::vector<OvString>& versions) {
    std::vector<OvString> notes;
    for (const OvString& version : versions) {
        const OvString url = cast.notesUrl(version, uiLanguage_, fallbackLanguage_);
        if (!url.empty()) {
            notes.push_back(host_.httpGet(url));
        }
    }
    return notes;
}

void firmwareWebChecker::latestVersionShow() {
    const OvString latest = OvStringI18n::instanceGet().translationGet(
        u"You have the latest firmware version", OvString::null());
    host_.messageShow(OvString::format(OvLocale::defaultGet(), u"%s (%s).", OvVariant(latest),
                                       OvVariant(version_)));
}
