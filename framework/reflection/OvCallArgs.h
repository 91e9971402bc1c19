#pragma once
// Where a reflected call takes its arguments from, first to last:
// the one argument variant of a call by name (a collection of N items, or for one argument
// the value itself), separate values such as a property writer's value, or the separate
// arguments of a call by name.

#include "framework/reflection/OvVariant.h"

#include <cstdint>

class OvCallArgs {
public:
    // The argument variant of a call to a member of arity parameters, as the argument check
    // let it through: only a one-argument call may carry its value bare.
    static OvCallArgs fromParams(const OvVariant& params, std::uint32_t arity) noexcept {
        const bool bare = arity == 1 && params.typeGet() != OvVariant::VAR_VARIANT_COLLECTION;
        return OvCallArgs(&params, bare ? Road::whole : Road::items);
    }
    // Argument k is values[k].
    static OvCallArgs fromValues(const OvVariant* values) noexcept {
        return OvCallArgs(values, Road::separate);
    }
    // Argument k is *arguments[k].
    static OvCallArgs fromArguments(const OvVariant* const* arguments) noexcept {
        return OvCallArgs(arguments);
    }

    // A copy of argument k that the call owns.
    OvVariant itemTake(std::uint32_t k) const {
        if (const OvVariant* item = itemAt(k)) {
            return *item;
        }
        return source_->itemGet(OvVariant(static_cast<std::int32_t>(k)));
    }
    // Argument k itself when it holds a plain value (up to VAR_DOUBLE), which a conversion
    // may read in place instead of a copy the call owns; else null.
    const OvVariant* plainItemGet(std::uint32_t k) const noexcept {
        const OvVariant* item = itemAt(k);
        return item != nullptr && item->typeGet() <= OvVariant::VAR_DOUBLE ? item : nullptr;
    }

private:
    enum class Road { items, whole, separate, pointed };

    OvCallArgs(const OvVariant* source, Road road) noexcept : source_(source), road_(road) {}
    explicit OvCallArgs(const OvVariant* const* arguments) noexcept
        : arguments_(arguments), road_(Road::pointed) {}

    // Argument k where it stands, or null where only the checked item access may answer: the
    // count was checked before the call, yet a conversion of an earlier argument may have
    // changed the collection since.
    const OvVariant* itemAt(std::uint32_t k) const noexcept {
        switch (road_) {
        case Road::items:
            if (source_->typeGet() == OvVariant::VAR_VARIANT_COLLECTION &&
                k < source_->collectionItemsGet().size()) {
                return &source_->collectionItemsGet()[k];
            }
            return nullptr;
        case Road::whole:
            return source_;
        case Road::pointed:
            return arguments_[k];
        default:
            return source_ + k;
        }
    }

    const OvVariant* source_ = nullptr;
    const OvVariant* const* arguments_ = nullptr;
    Road road_;
};
