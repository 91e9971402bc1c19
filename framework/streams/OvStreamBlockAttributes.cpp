#include "framework/streams/OvStreamBlockAttributes.h"

#include "framework/core/OvException.h"

OvStreamBlockAttributes::OvStreamBlockAttributes(const OvStreamBlockAttributes& other)
    : items_(other.items_), created_(other.created_) {
    indexRebuild();
}

OvStreamBlockAttributes& OvStreamBlockAttributes::operator=(const OvStreamBlockAttributes& other) {
    if (this != &other) {
        items_ = other.items_;
        created_ = other.created_;
        indexRebuild();
    }
    return *this;
}

std::uint32_t OvStreamBlockAttributes::positionOf(const OvString& name) const noexcept {
    if (index_) {
        const auto range = index_->equal_range(name.hashGet());
        for (auto entry = range.first; entry != range.second; ++entry) {
            if (items_[entry->second].name == name) {
                return entry->second;
            }
        }
        return npos;
    }
    for (std::uint32_t position = 0; position < items_.size(); ++position) {
        if (items_[position].name == name) {
            return position;
        }
    }
    return npos;
}

const OvVariant* OvStreamBlockAttributes::find(const OvString& name) const noexcept {
    const std::uint32_t position = positionOf(name);
    return position != npos ? &items_[position].value : nullptr;
}

const OvVariant& OvStreamBlockAttributes::existingGet(const OvString& name) const {
    const OvVariant* value = find(name);
    if (value == nullptr) {
        OvException::Throw(u"Item '%s' does not exist in '%s'", name, OvString(u"OvStreamBlock"));
    }
    return *value;
}

// The index entry goes in first, so a failure there leaves the items as they were.
void OvStreamBlockAttributes::set(const OvString& name, const OvVariant& value) {
    const std::uint32_t position = positionOf(name);
    if (position != npos) {
        items_[position].value = value;
        return;
    }
    const auto appended = static_cast<std::uint32_t>(items_.size());
    if (index_) {
        const auto entry = index_->emplace(name.hashGet(), appended);
        try {
            items_.push_back({name, value});
        } catch (...) {
            index_->erase(entry);
            throw;
        }
    } else {
        items_.push_back({name, value});
        if (items_.size() > indexThreshold) {
            indexRebuild();
        }
    }
    created_ = true;
}

void OvStreamBlockAttributes::remove(const OvString& name) {
    const std::uint32_t position = positionOf(name);
    if (position == npos) {
        return;
    }
    items_.erase(items_.begin() + position);
    indexRebuild();
}

void OvStreamBlockAttributes::clear() noexcept {
    items_.clear();
    index_.reset();
    created_ = false;
}

void OvStreamBlockAttributes::indexRebuild() {
    index_.reset();
    if (items_.size() <= indexThreshold) {
        return;
    }
    auto index = std::make_unique<Index>();
    index->reserve(items_.size());
    for (std::uint32_t position = 0; position < items_.size(); ++position) {
        index->emplace(items_[position].name.hashGet(), position);
    }
    index_ = std::move(index);
}
