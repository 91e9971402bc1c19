#include "framework/streams/OvStreamBlockAttributes.h"

#include "framework/core/OvException.h"

#include <algorithm>

const OvVariant* OvStreamBlockAttributes::find(const OvString& name) const noexcept {
    for (const Item& item : items_) {
        if (item.name == name) {
            return &item.value;
        }
    }
    return nullptr;
}

const OvVariant& OvStreamBlockAttributes::existingGet(const OvString& name) const {
    const OvVariant* value = find(name);
    if (value == nullptr) {
        OvException::Throw(u"Item '%s' does not exist in '%s'", name, OvString(u"OvStreamBlock"));
    }
    return *value;
}

void OvStreamBlockAttributes::set(const OvString& name, const OvVariant& value) {
    for (Item& item : items_) {
        if (item.name == name) {
            item.value = value;
            return;
        }
    }
    items_.push_back({name, value});
    created_ = true;
}

void OvStreamBlockAttributes::remove(const OvString& name) noexcept {
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [&name](const Item& item) { return item.name == name; }),
                 items_.end());
}

void OvStreamBlockAttributes::clear() noexcept {
    items_.clear();
    created_ = false;
}
