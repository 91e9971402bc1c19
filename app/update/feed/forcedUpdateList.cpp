#include "app/update/feed/forcedUpdateList.h"

#include "app/update/feed/feedDocument.h"

namespace {

const feedElementShape forcedListShape{"forcedUpdates", {}, {}, "forced"};
const feedElementShape forcedShape{"forced", {"device", "version"}, {"serial"}, nullptr};

} // namespace

std::int32_t forcedUpdateListParse(const OvString& text, forcedUpdateList& list) {
    using entry = forcedUpdateList::entry;
    return feedListRead(
        text, forcedListShape, forcedShape, list.entries_,
        [](const pugi::xml_node& element, std::vector<entry>& entries) -> std::int32_t {
            entry forced{feedAttributeGet(element, "device"), feedAttributeGet(element, "serial"),
                         feedAttributeGet(element, "version")};
            if (forcedUpdateList::entryFind(entries, forced.deviceName, forced.serial) != nullptr) {
                return feedDuplicateEntry;
            }
            entries.push_back(std::move(forced));
            return feedAccepted;
        });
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
