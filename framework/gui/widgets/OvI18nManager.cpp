#include "framework/gui/widgets/OvI18nManager.h"

#include "framework/core/OvStringTokenizer.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"

#include <algorithm>

namespace {

constexpr const char16_t* compositePattern = u"#{2}([^#]+)";

bool isTranslatable(const QMetaProperty& found) {
    const OvI18nProperty property(found);
    return found.isValid() && found.isReadable() && found.isWritable() &&
           (isTextProperty(property) || isStringsProperty(property));
}

} // namespace

OvI18nManager::OvI18nManager(QObject* owner, const OvString& domain)
    : OvI18nManager(owner, domain, &cachedHash) {}

OvI18nManager::OvI18nManager(QObject* owner, const OvString& domain, TextHash textHash)
    : QObject(owner), domain_(domain), textHash_(textHash), compositeRegex_(compositePattern, 0) {}

OvI18nManager::~OvI18nManager() {
    // The manager's own end is no object to forget: it arrives when it is half gone.
    disconnect(this, &QObject::destroyed, this, &OvI18nManager::objectDestroyed);
    while (!clients_.empty()) {
        clientRemove(*clients_.begin());
    }
}

void OvI18nManager::translatablePropertiesSet(const QMetaObject* type, const OvString& names,
                                              bool reset) {
    if (reset) {
        translatableProperties_.clear();
    }
    if (type == nullptr) {
        return;
    }
    PropertySet accepted;
    OvStringTokenizer tokens(names, u",");
    while (tokens.moreTokens()) {
        const QMetaProperty found = ui::rtti::propertyFind(type, ui::qt(tokens.nextToken()));
        if (isTranslatable(found)) {
            accepted.insert(OvI18nProperty(found));
        }
    }
    if (!accepted.empty()) {
        translatableProperties_[type] = std::move(accepted);
    }
}

const OvI18nManager::PropertySet* OvI18nManager::translatablePropertiesFind(
    const QObject* object) const {
    if (object == nullptr) {
        return nullptr;
    }
    for (const auto& [registered, properties] : translatableProperties_) {
        for (const QMetaObject* type = object->metaObject(); type != nullptr;
             type = type->superClass()) {
            if (type == registered) {
                return &properties;
            }
        }
    }
    return nullptr;
}

void OvI18nManager::originalRecord(const OvString& text, QObject* object,
                                   const OvI18nProperty& property) {
    const std::uint64_t hash = textHash_(text);
    const OriginalPtr original = originalFind(text);
    if (!original) {
        auto* made = new Original{text, {}};
        made->holders.emplace(object, OriginalMappingNode{object, property});
        originals_[hash].push_back(OriginalPtr(made));
        objectOriginalAdd(object, hash);
        return;
    }
    const auto [first, last] = original->holders.equal_range(object);
    const bool held = std::any_of(first, last, [&property](const auto& holder) {
        return holder.second.property == property;
    });
    if (!held) {
        original->holders.emplace(object, OriginalMappingNode{object, property});
        objectOriginalAdd(object, hash);
    }
}

OvI18nManager::OriginalPtr OvI18nManager::originalFind(const OvString& text) const {
    const auto bucket = originals_.find(textHash_(text));
    if (bucket == originals_.end()) {
        return OriginalPtr();
    }
    for (const OriginalPtr& original : bucket->second) {
        if (original->text == text) {
            return original;
        }
    }
    return OriginalPtr();
}

void OvI18nManager::objectOriginalAdd(QObject* object, std::uint64_t hash) {
    objectOriginals_.emplace(object, hash);
    if (currentClient_ != nullptr && object != currentClient_->root_) {
        currentClient_->objects_.insert(object);
    }
}

void OvI18nManager::objectForget(QObject* object) {
    const auto [first, last] = objectOriginals_.equal_range(object);
    for (auto entry = first; entry != last; ++entry) {
        holdersForget(entry->second, object);
    }
    objectOriginals_.erase(first, last);
}

void OvI18nManager::holdersForget(std::uint64_t hash, QObject* object) {
    const auto bucket = originals_.find(hash);
    if (bucket == originals_.end()) {
        return;
    }
    for (const OriginalPtr& original : bucket->second) {
        original->holders.erase(object);
    }
}

void OvI18nManager::objectDestroyed(QObject* object) {
    objectForget(object);
    // Otherwise a later object at the same address would be forgotten when the client detaches.
    for (OvI18nManagerClient* client : clients_) {
        client->objects_.erase(object);
    }
}

void OvI18nManager::clientAdd(OvI18nManagerClient* client) {
    if (client == nullptr || clients_.count(client) != 0) {
        return;
    }
    client->manager_ = this;
    clients_.insert(client);
}

void OvI18nManager::clientRemove(OvI18nManagerClient* client) {
    if (client == nullptr || clients_.count(client) == 0) {
        return;
    }
    client->objectsForget();
    client->manager_ = nullptr;
    clients_.erase(client);
}
