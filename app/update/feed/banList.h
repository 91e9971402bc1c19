#pragma once
// The feed's ban list: serial numbers of instruments that get no firmware from the feed, each
// under its family's name, since serial texts alone repeat between the families.
// docs/firmware-feed.md gives the document.
//
//   banList bans;
//   if (banListParse(text, bans) == 0 && bans.isBanned(u"PX420", serial)) { ... }

#include "app/update/feed/feedStop.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <vector>

class banList {
public:
    // True when the list names the serial number under the family's name (both exact, case
    // kept). An empty list bans nobody.
    bool isBanned(const OvString& deviceName, const OvString& serial) const;

private:
    friend std::int32_t banListParse(const OvString& text, banList& list,
                                     const feedStopQuery& stopRequested);

    struct entry {
        OvString deviceName;
        OvString serial;
    };
    std::vector<entry> entries_;
};

// Reads a ban list document into list: 0 when accepted, else a feedParseResult naming the
// first fault, with the list left empty. The same serial named twice is accepted. The query,
// when given, can end the read.
std::int32_t banListParse(const OvString& text, banList& list,
                          const feedStopQuery& stopRequested = {});
