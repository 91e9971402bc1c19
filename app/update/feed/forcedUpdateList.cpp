#include "app/update/feed/forcedUpdateList.h"

#include "app/update/feed/feedDocument.h"

#include <string>
#include <unordered_set>

namespace {

const feedElementShape forcedListShape{"forcedUpdates", {}, {}, "forced"};
const feedElementShape forcedShape{"forced", {"device", "version"}, {"serial"}, nullptr};

// One text per family and serial: the family's length first, so no two pairs share it.
OvString entryKey(const OvString& deviceName, const OvString& serial) {
    return OvString::fromUtf8(std::to_string(deviceName.length()) + ':') + deviceName + serial;
}

} // namespace

std::int32_t forcedUpdateListParse(const OvString& text, forcedUpdateList& list,
                                   const feedStopQuery& stopRequested) {
    using entry = forcedUpdateList::entry;
    std::unordered_set<OvString> keys;
    return feedListRead(
        text, forcedListShape, forcedShape, list.entries_,
        [&keys](const pugi::xml_node& element, std::vector<entry>& entries) -> std::int32_t {
            entry forced{feedAttributeGet(element, "device"), feedAttributeGet(element, "serial"),
                         feedAttributeGet(element, "version")};
            if (!keys.insert(entryKey(forced.deviceName, forced.serial)).second) {
                return feedDuplicateEntry;
            }
            entries.push_back(std::move(forced));
            return feedAccepted;
        },
        stopRequested);
}

const forcedUpdateList::entry* forcedUpdateList::entryFind(const std::vector<entry>& entries,
                                                           const OvString& deviceName,
                                                           const OvString& serial) {
    for (const entry& forced : entries) {
        if (forced.deviceName == deviceName && forced.serial == serial) {
            return &forced;
        }
    }
    return nullptr;
}

OvString forcedUpdateList::versionGet(const OvString& deviceName, const OvString& serial) const {
    const entry* forced = entryFind(entries_, deviceName, serial);
    if (forced == nullptr) {
        forced = entryFind(entries_, deviceName, OvString());
    }
    return forced != nullptr ? forced->version : OvString();
}
