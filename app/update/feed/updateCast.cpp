#include "app/update/feed/updateCast.h"

#include "app/update/feed/feedDocument.h"
#include "app/update/feed/firmwareVersion.h"

#include <algorithm>

namespace {

const feedElementShape castShape{"updateCast", {}, {}, "item"};
const feedElementShape itemShape{"item", {"version", "url", "length", "type"}, {}, "notes"};
const feedElementShape notesShape{"notes", {"lang", "url"}, {}, nullptr};

std::int32_t notesRead(const pugi::xml_node& element, std::vector<updateCast::notesEntry>& notes) {
    const std::int32_t shape = feedElementCheck(element, notesShape);
    if (shape != feedAccepted) {
        return shape;
    }
    const updateCast::notesEntry entry{feedAttributeGet(element, "lang"),
                                       feedAttributeGet(element, "url")};
    for (const updateCast::notesEntry& earlier : notes) {
        if (earlier.language == entry.language) {
            return feedDuplicateEntry;
        }
    }
    notes.push_back(entry);
    return feedAccepted;
}

std::int32_t itemRead(const pugi::xml_node& element, updateCast::item& item) {
    item.version = feedAttributeGet(element, "version");
    item.url = feedAttributeGet(element, "url");
    const std::int32_t length = feedUnsignedAttributeGet(element, "length", item.length);
    if (length != feedAccepted) {
        return length;
    }
    const std::int32_t type = feedUnsignedAttributeGet(element, "type", item.type);
    if (type != feedAccepted) {
        return type;
    }
    for (const pugi::xml_node notes : element.children()) {
        const std::int32_t result = notesRead(notes, item.notes);
        if (result != feedAccepted) {
            return result;
        }
    }
    return feedAccepted;
}

// Versions equal in firmware version order ("1.10" and "1.010") would leave the order of the
// cast, and so the offered version, to chance.
bool versionListed(const std::vector<updateCast::item>& items, const OvString& version) {
    return std::any_of(items.begin(), items.end(), [&version](const updateCast::item& item) {
        return firmwareVersionCompare(item.version, version) == 0;
    });
}

} // namespace

std::int32_t updateCastParse(const OvString& text, updateCast& cast) {
    return feedListRead(
        text, castShape, itemShape, cast.items_,
        [](const pugi::xml_node& element, std::vector<updateCast::item>& items) -> std::int32_t {
            updateCast::item item;
            const std::int32_t read = itemRead(element, item);
            if (read != feedAccepted) {
                return read;
            }
            if (versionListed(items, item.version)) {
                return feedDuplicateEntry;
            }
            items.push_back(std::move(item));
            return feedAccepted;
        });
}

const updateCast::item* updateCast::itemFind(const OvString& version) const {
    for (const item& candidate : items_) {
        if (candidate.version == version) {
            return &candidate;
        }
    }
    return nullptr;
}

OvString updateCast::url(const OvString& version) const {
    const item* found = itemFind(version);
    return found != nullptr ? found->url : OvString();
}

std::uint32_t updateCast::length(const OvString& version) const {
    const item* found = itemFind(version);
    return found != nullptr ? found->length : 0;
}

std::uint32_t updateCast::type(const OvString& version) const {
    const item* found = itemFind(version);
    return found != nullptr ? found->type : 0;
}

OvString updateCast::newestVersion() const {
    OvString newest(u" ");
    for (const item& candidate : items_) {
        if (firmwareVersionCompare(candidate.version, newest) > 0) {
            newest = candidate.version;
        }
    }
    return newest;
}

std::vector<OvString> updateCast::versionsBetween(const OvString& above,
                                                  const OvString& upTo) const {
    std::vector<OvString> versions;
    for (const item& candidate : items_) {
        if (firmwareVersionCompare(candidate.version, above) > 0 &&
            firmwareVersionCompare(candidate.version, upTo) <= 0) {
            versions.push_back(candidate.version);
        }
    }
    std::sort(versions.begin(), versions.end(), [](const OvString& a, const OvString& b) {
        return firmwareVersionCompare(a, b) > 0;
    });
    return versions;
}

OvString updateCast::notesUrl(const OvString& version, const OvString& language,
                              const OvString& fallbackLanguage) const {
    const item* found = itemFind(version);
    if (found == nullptr) {
        return OvString();
    }
    for (const OvString& wanted : {language, fallbackLanguage}) {
        for (const notesEntry& entry : found->notes) {
            if (entry.language == wanted) {
                return entry.url;
            }
        }
    }
    return OvString();
}
