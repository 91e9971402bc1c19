#include "app/update/feed/firmwareWebChecker.h"

#include "app/update/feed/banList.h"
#include "app/update/feed/feedDocument.h"
#include "app/update/feed/firmwareVersion.h"
#include "app/update/feed/forcedUpdateList.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvText.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>

namespace {

constexpr std::int32_t checkPriority = 30;

// Release notes shown with an offer: those of the newest few versions, each document and all
// of them together bounded, so that a long or hostile feed costs little memory and few fetches.
constexpr std::size_t notesVersionsMax = 8;
constexpr std::size_t notesDocumentMaxBytes = 1024 * 1024;
constexpr std::size_t notesTotalMaxBytes = 4 * 1024 * 1024;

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
    // A stop request (the dialog going) ends the check between its steps and within a parse.
    if (banListCheck() || stopAsked() || !updateCastLoad() || stopAsked()) {
        return 0;
    }
    if (forcedUpdateCheck() || stopAsked() || newestVersionCheck() || stopAsked()) {
        return 0;
    }
    if (!silent_) {
        latestVersionShow();
    }
    return 0;
}

bool firmwareWebChecker::stopAsked() {
    return checkForStop(0);
}

feedStopQuery firmwareWebChecker::stopQuery() {
    return [this] { return stopAsked(); };
}

bool firmwareWebChecker::banListCheck() {
    if (banListUrl_.empty()) {
        return false;
    }
    // A list that failed to come or to parse is empty: it bans nobody.
    banList bans;
    banListParse(host_.httpGet(banListUrl_, feedDocumentMaxBytes, stopQuery()), bans, stopQuery());
    if (!bans.isBanned(deviceName_, serial_)) {
        return false;
    }
    host_.errorCodeShow100();
    return true;
}

bool firmwareWebChecker::updateCastLoad() {
    const OvString text = host_.httpGet(updateCastUrl_, feedDocumentMaxBytes, stopQuery());
    if (text.empty()) {
        // A fetch cut short by the stop is no failure to tell.
        if (!stopAsked()) {
            host_.errorCodeShow1();
        }
        return false;
    }
    const std::int32_t parsed = updateCastParse(text, cast, stopQuery());
    if (parsed != feedAccepted && parsed != feedStopped) {
        host_.errorCodeShow2();
    }
    return parsed == feedAccepted;
}

bool firmwareWebChecker::forcedUpdateCheck() {
    if (forcedUpdateUrl_.empty()) {
        return false;
    }
    // As with the ban list, a list that failed forces nothing.
    forcedUpdateList forced;
    forcedUpdateListParse(host_.httpGet(forcedUpdateUrl_, feedDocumentMaxBytes, stopQuery()),
                          forced, stopQuery());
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
    if (offer(newest, cast.versionsBetween(version_, newest)) || stopAsked()) {
        return true;
    }
    // Newer versions without release notes are not offered; the user who asked hears of them,
    // never that the installed version is the latest.
    if (!silent_) {
        versionShow(ovText(u"A newer firmware version has no release notes yet and is not offered"),
                    newest);
    }
    return true;
}

bool firmwareWebChecker::offer(const OvString& version,
                               const std::vector<OvString>& notesVersions) {
    const std::vector<OvString> notes = releaseNotesFetch(notesVersions);
    if (notes.empty() || stopAsked()) {
        return false;
    }
    offeredVersion = version;
    host_.releaseNotesGet(notes);
    host_.textsUpdate(version);
    host_.offerPost();
    return true;
}

// One document per version that has release notes, for the newest versions that have them;
// a document that failed to come, or came past its bound, stays in its place as the empty text.
std::vector<OvString> firmwareWebChecker::releaseNotesFetch(const std::vector<OvString>& versions) {
    std::vector<OvString> notes;
    std::size_t bytesLeft = notesTotalMaxBytes;
    for (const OvString& version : versions) {
        if (notes.size() == notesVersionsMax || stopAsked()) {
            break;
        }
        const OvString url = cast.notesUrl(version, uiLanguage_, fallbackLanguage_);
        if (url.empty()) {
            continue;
        }
        const std::size_t maxBytes = std::min(notesDocumentMaxBytes, bytesLeft);
        notes.push_back(maxBytes == 0 ? OvString() : host_.httpGet(url, maxBytes, stopQuery()));
        bytesLeft -= std::min(bytesLeft, OvString::toUtf8(notes.back()).size());
    }
    return notes;
}

void firmwareWebChecker::latestVersionShow() {
    versionShow(ovText(u"You have the latest firmware version"), version_);
}

void firmwareWebChecker::versionShow(const char16_t* text, const OvString& version) {
    const OvString translated =
        OvStringI18n::instanceGet().translationGet(text, OvString::null());
    host_.messageShow(OvString::format(OvLocale::defaultGet(), u"%s (%s).", OvVariant(translated),
                                       OvVariant(version)));
}
