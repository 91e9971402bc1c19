#include "app/update/feed/updateCast.h"

#include "app/update/feed/feedDocument.h"
#include "app/update/feed/firmwareVersion.h"

#include <algorithm>
#include <unordered_set>

namespace {

const feedElementShape castShape{"updateCast", {}, {}, "item"};
const feedElementShape itemShape{"item", {"version", "url", "length", "type"}, {}, "notes"};
const feedElementShape notesShape{"notes", {"lang", "url"}, {}, nullptr};

std::int32_t notesRead(const pugi::xml_node& element, std::vector<updateCast::notesEntry>& notes,
                       std::unordered_set<OvString>& languages) {
    const std::int32_t shape = feedElementCheck(element, notesShape);
    if (shape != feedAccepted) {
        return shape;
    }
    if (notes.size() == feedNotesMax) {
        return feedTooManyEntries;
    }
    const updateCast::notesEntry entry{feedAttributeGet(element, "lang"),
                                       feedAttributeGet(element, "url")};
    if (!languages.insert(entry.language).second) {
        return feedDuplicateEntry;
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
    std::unordered_set<OvString> languages;
    for (const pugi::xml_node notes : element.children()) {
        const std::int32_t result = notesRead(notes, item.notes, languages);
        if (result != feedAccepted) {
            return result;
        }
    }
    return feedAccepted;
}

} // namespace

std::int32_t updateCastParse(const OvString& text, updateCast& cast,
                             const feedStopQuery& stopRequested) {
    // Versions equal in firmware version order ("1.10" and "1.010") would leave the order of
    // the cast, and so the offered version, to chance.
    std::unordered_set<OvString> versionKeys;
    const std::int32_t result = feedListRead(
        text, castShape, itemShape, cast.items_,
        [&versionKeys](const pugi::xml_node& element,
                       std::vector<updateCast::item>& items) -> std::int32_t {
            updateCast::item item;
            const std::int32_t read = itemRead(element, item);
            if (read != feedAccepted) {
                return read;
            }
            if (!versionKeys.insert(firmwareVersionKey(item.version)).second) {
                return feedDuplicateEntry;
            }
            items.push_back(std::move(item));
            return feedAccepted;
        },
        stopRequested);
    cast.itemIndex_.clear();
    for (std::size_t index = 0; index < cast.items_.size(); ++index) {
        cast.itemIndex_.emplace(cast.items_[index].version, index);
    }
    return result;
}

const updateCast::item* updateCast::itemFind(const OvString& version) const {
    const auto found = itemIndex_.find(version);
    return found != itemIndex_.end() ? &items_[found->second] : nullptr;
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
