#pragma once
// The update cast of one instrument family: the firmware versions the feed offers, each with
// its image's address, length and type and the addresses of its release notes by language.
// docs/firmware-feed.md gives the document.
//
//   updateCast cast;
//   if (updateCastParse(text, cast) == 0 && firmwareVersionCompare(cast.newestVersion(), installed)
//   > 0) {
//       download(cast.url(cast.newestVersion()));
//   }

#include "app/update/feed/feedStop.h"
#include "framework/core/OvString.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class updateCast {
public:
    // The release notes of a version in one language.
    struct notesEntry {
        OvString language;
        OvString url;
    };
    struct item {
        OvString version;
        OvString url;
        std::uint32_t length = 0;
        std::uint32_t type = 0;
        std::vector<notesEntry> notes;
    };

    // The item's fields for the version text, matched exactly (case kept); the empty text, 0
    // and 0 when no item has it. The parser has read the numbers already, so nothing throws.
    OvString url(const OvString& version) const;
    std::uint32_t length(const OvString& version) const;
    std::uint32_t type(const OvString& version) const;

    // The highest version of the cast in firmware version order, or a single space when the
    // cast lists none: a text below every version, so nothing is offered.
    OvString newestVersion() const;
    // The versions above `above` and up to `upTo`, both in firmware version order, highest
    // first: the versions whose release notes an offer of `upTo` shows.
    std::vector<OvString> versionsBetween(const OvString& above, const OvString& upTo) const;
    // The address of the version's release notes in the language, else in the fallback
    // language; empty when the version has neither.
    OvString notesUrl(const OvString& version, const OvString& language,
                      const OvString& fallbackLanguage) const;

private:
    friend std::int32_t updateCastParse(const OvString& text, updateCast& cast,
                                        const feedStopQuery& stopRequested);

    const item* itemFind(const OvString& version) const;

    std::vector<item> items_;
    // Each version text's place in items_.
    std::unordered_map<OvString, std::size_t> itemIndex_;
};

// Reads an update cast document into cast: 0 when accepted, else a feedParseResult naming the
// first fault, with the cast left empty. The query, when given, can end the read.
std::int32_t updateCastParse(const OvString& text, updateCast& cast,
                             const feedStopQuery& stopRequested = {});
