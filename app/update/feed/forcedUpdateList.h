#pragma once
// The feed's forced-update list: the firmware version that instruments of a family must get
// whatever they run, for the whole family or for one serial number. The serial text "boot"
// names an instrument found in its bootloader. docs/firmware-feed.md gives the document.
//
//   forcedUpdateList forced;
//   forcedUpdateListParse(text, forced);
//   const OvString version = forced.versionGet(u"TELMO ONE", serial);   // empty: none

#include "app/update/feed/feedStop.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <vector>

class forcedUpdateList {
public:
    // The version forced on the instrument: its serial number's entry, else its family's;
    // empty when neither is listed (names and serials exact, case kept).
    OvString versionGet(const OvString& deviceName, const OvString& serial) const;

private:
    friend std::int32_t forcedUpdateListParse(const OvString& text, forcedUpdateList& list,
                                              const feedStopQuery& stopRequested);

    struct entry {
        OvString deviceName;
        // Empty for the entry of the whole family.
        OvString serial;
        OvString version;
    };
    static const entry* entryFind(const std::vector<entry>& entries, const OvString& deviceName,
                                  const OvString& serial);

    std::vector<entry> entries_;
};

// Reads a forced-update list document into list: 0 when accepted, else a feedParseResult
// naming the first fault, with the list left empty. Two entries for the same family and
// serial (or two for the whole family) are refused: which one holds would be left to chance.
// The query, when given, can end the read.
std::int32_t forcedUpdateListParse(const OvString& text, forcedUpdateList& list,
                                   const feedStopQuery& stopRequested = {});
