#pragma once
// What the web check asks of the firmware dialog that runs it. Every call comes from the check
// thread; an implementation hands the work that belongs to the interface thread over to it and
// returns when it is done.

#include "app/update/feed/feedStop.h"
#include "framework/core/OvString.h"

#include <cstddef>
#include <vector>

// The bound of the update cast and the two lists: what the feed client takes by default.
constexpr std::size_t feedDocumentMaxBytes = 64 * 1024 * 1024;

class firmwareCheckHost {
public:
    virtual ~firmwareCheckHost() = default;
    // The document at the address, whole, when it has at most maxBytes bytes; the empty text
    // for any failure, a larger or undecodable document included. A fetch under way ends, with
    // the empty text, once the stop query says true: the check's stop must not wait for a slow
    // server.
    virtual OvString httpGet(const OvString& url, std::size_t maxBytes, const feedStopQuery& stopped) = 0;
    // The numbered error boxes: the cast could not be fetched (1), was not a cast (2), the
    // instrument is banned (100).
    virtual void errorCodeShow1() = 0;
    virtual void errorCodeShow2() = 0;
    virtual void errorCodeShow100() = 0;
    // An information box with the text as given.
    virtual void messageShow(const OvString& text) = 0;
    // True when the user skipped this version or a higher one for the instrument.
    virtual bool isVersionSkipped(const OvString& serial, const OvString& version) = 0;
    // The release notes to show, one document per version, highest first.
    virtual void releaseNotesGet(const std::vector<OvString>& notes) = 0;
    // The offer's texts for the version.
    virtual void textsUpdate(const OvString& newVersion) = 0;
    // Announces the offer (firmwareUpdaterEventPost): the dialog is shown later, on its own thread.
    virtual void offerPost() = 0;
};
