#include "framework/streams/OvStreamBlockAttributes.h"

#include "framework/core/OvException.h"

#include <algorithm>
#include <utility>

OvStreamBlockAttributes::OvStreamBlockAttributes(const OvStreamBlockAttributes& other) {
    *this = other;
}

OvStreamBlockAttributes& OvStreamBlockAttributes::operator=(const OvStreamBlockAttributes& other) {
    if (this != &other) {
        truncate(0);
        overflow_.reserve(other.overflow_.size());
        for (std::uint32_t position = 0; position < other.count_; ++position) {
            append(other.at(position).name, other.at(position).value);
        }
        created_ = other.created_;
        indexRebuild();
    }
    return *this;
}

std::uint32_t OvStreamBlockAttributes::positionOf(const OvString& name) const noexcept {
    if (index_) {
        const auto range = index_->equal_range(name.hashGet());
        for (auto entry = range.first; entry != range.second; ++entry) {
            if (at(entry->second).name == name) {
                return entry->second;
            }
        }
        return npos;
    }
    for (std::uint32_t position = 0; position < count_; ++position) {
        if (at(position).name == name) {
            return position;
        }
    }
    return npos;
}

const OvVariant* OvStreamBlockAttributes::find(const OvString& name) const noexcept {
    const std::uint32_t position = positionOf(name);
    return position != npos ? &at(position).value : nullptr;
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
        at(position).value = value;
        return;
    }
    if (index_) {
        const auto entry = index_->emplace(name.hashGet(), count_);
        try {
            append(name, value);
        } catch (...) {
            index_->erase(entry);
            throw;
        }
    } else {
        append(name, value);
        if (count_ > indexThreshold) {
            indexRebuild();
        }
    }
    created_ = true;
}

void OvStreamBlockAttributes::append(const OvString& name, const OvVariant& value) {
    if (count_ < inlineCount) {
        Item& item = inline_[count_];
        item.value = value;
        item.name = name;
    } else {
        overflow_.push_back({name, value});
    }
    ++count_;
}

void OvStreamBlockAttributes::remove(const OvString& name) {
    const std::uint32_t position = positionOf(name);
    if (position == npos) {
        return;
    }
    for (std::uint32_t later = position + 1; later < count_; ++later) {
        std::swap(at(later - 1), at(later));
    }
    truncate(count_ - 1);
    indexRebuild();
}

void OvStreamBlockAttributes::truncate(std::uint32_t count) noexcept {
    for (std::uint32_t position = count; position < std::min(count_, inlineCount); ++position) {
        inline_[position] = Item();
    }
    if (count_ > inlineCount) {
        overflow_.erase(overflow_.begin() + (count > inlineCount ? count - inlineCount : 0),
                        overflow_.end());
    }
    count_ = std::min(count_, count);
}

void OvStreamBlockAttributes::clear() noexcept {
    truncate(0);
    index_.reset();
    created_ = false;
}

void OvStreamBlockAttributes::indexRebuild() {
    index_.reset();
    if (count_ <= indexThreshold) {
        return;
    }
    auto index = std::make_unique<Index>();
    index->reserve(count_);
    for (std::uint32_t position = 0; position < count_; ++position) {
        index->emplace(at(position).name.hashGet(), position);
    }
    index_ = std::move(index);
}
