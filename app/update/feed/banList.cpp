#include "app/update/feed/banList.h"

#include "app/update/feed/feedDocument.h"

namespace {

const feedElementShape banListShape{"banList", {}, {}, "banned"};
const feedElementShape bannedShape{"banned", {"device", "serial"}, {}, nullptr};

} // namespace

std::int32_t banListParse(const OvString& text, banList& list, const feedStopQuery& stopRequested) {
    return feedListRead(
        text, banListShape, bannedShape, list.entries_,
        [](const pugi::xml_node& element, std::vector<banList::entry>& entries) -> std::int32_t {
            entries.push_back(
                {feedAttributeGet(element, "device"), feedAttributeGet(element, "serial")});
            return feedAccepted;
        },
        stopRequested);
}

bool banList::isBanned(const OvString& deviceName, const OvString& serial) const {
    for (const entry& banned : entries_) {
        if (banned.deviceName == deviceName && banned.serial == serial) {
            return true;
        }
    }
    return false;
}
