// The translation passes over component trees, the text rule, the re-application of the
// records and the language settings of the application catalogue.

#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "framework/gui/widgets/OvQtTexts.h"
#include "platform/ui/Rtti.h"

#include <cstring>
#include <vector>

namespace {

// Object-valued properties that lead back up or sideways out of the tree.
bool isFollowed(const QMetaProperty& property) {
    static constexpr const char* skipped[] = {"Parent", "Owner", "Collection", "Action"};
    for (const char* name : skipped) {
        if (std::strcmp(property.name(), name) == 0) {
            return false;
        }
    }
    return ui::rtti::holdsObject(property) && property.isReadable();
}

bool isComposite(const OvString& text) {
    const std::uint32_t length = text.length();
    return length >= 5 && text[0] == u'#' && text[1] == u'#' && text[length - 2] == u'#' &&
           text[length - 1] == u'#';
}

} // namespace

void OvI18nManager::componentTranslate(QObject* root, bool withOwned, bool resetOriginals) {
    visited_.clear();
    if (resetOriginals) {
        originals_.clear();
        objectOriginals_.clear();
    }
    if (root == nullptr) {
        root = parent();
    }
    // Without an owner there is nothing to start from.
    if (root == nullptr) {
        return;
    }
    try {
        objectTranslate(root, withOwned);
    } catch (...) {
        visited_.clear();
        throw;
    }
    visited_.clear();
}

void OvI18nManager::objectTranslate(QObject* object, bool withOwned) {
    if (!visited_.insert(object).second) {
        return;
    }
    if (const PropertySet* properties = translatablePropertiesFind(object)) {
        for (const OvI18nProperty& property : *properties) {
            const OvString text = propertyTextGet(property, object);
            if (!text.empty()) {
                originalRecord(text, object, property);
            }
        }
    }
    connect(object, &QObject::destroyed, this, &OvI18nManager::objectDestroyed,
            Qt::UniqueConnection);
    if (withOwned) {
        for (QObject* owned : ui::rtti::ownedGet(object)) {
            objectTranslate(owned, true);
        }
    }
    childrenTranslate(object, withOwned);
}

void OvI18nManager::childrenTranslate(QObject* object, bool withOwned) {
    const QMetaObject* type = object->metaObject();
    for (int index = 0; index < type->propertyCount(); ++index) {
        const QMetaProperty property = type->property(index);
        if (!isFollowed(property)) {
            continue;
        }
        if (auto* held = qvariant_cast<QObject*>(property.read(object))) {
            objectTranslate(held, withOwned);
        }
    }
    const int count = ui::rtti::itemsCountGet(object);
    for (int index = 0; index < count; ++index) {
        if (QObject* item = ui::rtti::itemGet(object, index)) {
            objectTranslate(item, withOwned);
        }
    }
}

OvString OvI18nManager::textTranslate(const OvString& text) {
    OvStringI18n& catalogue = OvStringI18n::instanceGet();
    if (!isComposite(text)) {
        return catalogue.translationGet(text, domain_);
    }
    OvString translated;
    compositeRegex_.textSet(text);
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    while (compositeRegex_.matchesGet() && compositeRegex_.matchRangeGet(start, length, 1)) {
        translated += catalogue.translationGet(text.substr(start, length), domain_);
        compositeRegex_.offsetSet(start + length);
    }
    return translated;
}

void OvI18nManager::originalApply(const Original& original) {
    const OvString translated = textTranslate(original.text);
    for (const auto& [object, holder] : original.holders) {
        propertyTextSet(holder.property, object, translated);
    }
}

void OvI18nManager::retranslateAll() {
    for (const auto& [hash, bucket] : originals_) {
        for (const OriginalPtr& original : bucket) {
            originalApply(*original);
        }
    }
    if (onLocaleChanged) {
        onLocaleChanged(this);
    }
    // A handler may destroy the owner of a later client, which then leaves the set.
    const std::vector<OvI18nManagerClient*> clients(clients_.begin(), clients_.end());
    for (OvI18nManagerClient* client : clients) {
        if (clients_.count(client) != 0 && client->onLocaleChanged) {
            client->onLocaleChanged(this);
        }
    }
}

void OvI18nManager::objectRetranslate(QObject* object) {
    const auto [first, last] = objectOriginals_.equal_range(object);
    for (auto entry = first; entry != last; ++entry) {
        const auto bucket = originals_.find(entry->second);
        if (bucket == originals_.end()) {
            continue;
        }
        for (const OriginalPtr& original : bucket->second) {
            if (original->holders.count(object) != 0) {
                originalApply(*original);
            }
        }
    }
    if (onLocaleChanged) {
        onLocaleChanged(this);
    }
}

void OvI18nManager::translationSearchPathsSet(const OvStringArray& folders) {
    OvStringI18n::instanceGet().translationSearchPathsSet(folders);
}

void OvI18nManager::defaultLocaleSet(const OvString& locale) {
    OvStringI18n::instanceGet().defaultLocaleSet(locale);
}

OvString OvI18nManager::defaultLocaleGet() {
    return OvStringI18n::instanceGet().defaultLocaleGet();
}

OvStringArray OvI18nManager::availableLocalesGet() {
    return OvStringI18n::instanceGet().availableLocalesGet();
}

OvString OvI18nManager::localeGet() {
    return OvStringI18n::instanceGet().localeGet();
}

void OvI18nManager::localeSet(const OvString& locale) {
    OvStringI18n::instanceGet().localeSet(locale);
    OvQtTextsLanguageSet(locale);
    retranslateAll();
}
