#pragma once
// The web check of one instrument's firmware, on a thread of its own: the ban list, the update
// cast of the family, the forced-update list and the newest version of the cast, then either an
// offer with its release notes or, when the user asked, the news that nothing is newer (or that
// what is newer comes without release notes, and so is not offered). Every report goes through
// the host, from the check thread. A stop request ends the check at its next step, and a fetch
// under way with it, saying nothing.
//
//   firmwareWebChecker webChecker(dialog);
//   webChecker.checkStart(u"PX420", castUrl, banUrl, forcedUrl, serial, version, u"ru", u"en",
//   true);
//   ...   // on the offer: webChecker.offeredVersion,
//   webChecker.cast.url(webChecker.offeredVersion)

#include "app/update/feed/feedStop.h"
#include "app/update/feed/firmwareCheckHost.h"
#include "app/update/feed/updateCast.h"
#include "framework/core/OvString.h"
#include "framework/core/OvThread.h"

#include <cstdint>
#include <vector>

class firmwareWebChecker : public OvThread {
public:
    // Idle, bound to the host for its life; starts nothing.
    explicit firmwareWebChecker(firmwareCheckHost& host);
    // Waits for a running check to end: the check uses the members.
    ~firmwareWebChecker() override;

    // Starts one check at priority 30. Returns without starting, and says nothing, when the
    // device name, the cast address, the serial, the version or either language code is empty
    // (the two list addresses may be empty: no list), or while a check is still running. The
    // fallback language picks the release notes of a version that has none in uiLanguage; a
    // silent check leaves out the "latest version" message and asks the host about skipped
    // versions. An exception of the thread's start passes to the caller.
    void checkStart(const OvString& deviceName, const OvString& updateCastUrl,
                    const OvString& banListUrl, const OvString& forcedUpdateUrl,
                    const OvString& serial, const OvString& version, const OvString& uiLanguage,
                    const OvString& fallbackLanguage, bool silent);

    // The family's parsed update cast and the version the last offer made; both are set
    // before the offer is posted and are for the host to read once it has the offer.
    updateCast cast;
    OvString offeredVersion;

protected:
    std::int32_t worker() override;

private:
    // True when the ban list names the instrument; the host has shown error 100 then.
    bool banListCheck();
    // True when the cast was fetched and accepted; otherwise the host has shown error 1 or 2.
    bool updateCastLoad();
    // True when the forced-update list forces a version that was offered.
    bool forcedUpdateCheck();
    // True when the cast's newest version was offered.
    bool newestVersionCheck();
    // Offers the version with the release notes of the versions given, highest first; offers
    // nothing, and answers false, when none of them has release notes.
    bool offer(const OvString& version, const std::vector<OvString>& notesVersions);
    std::vector<OvString> releaseNotesFetch(const std::vector<OvString>& versions);
    void latestVersionShow();
    // The information box "<text> (<version>).", the text in the user's language.
    void versionShow(const char16_t* text, const OvString& version);
    // True once the thread has been asked to stop; the parsers ask it between entries.
    bool stopAsked();
    feedStopQuery stopQuery();

    firmwareCheckHost& host_;
    OvString deviceName_;
    OvString updateCastUrl_;
    OvString banListUrl_;
    OvString forcedUpdateUrl_;
    OvString serial_;
    OvString version_;
    OvString uiLanguage_;
    OvString fallbackLanguage_;
    bool silent_ = false;
};
