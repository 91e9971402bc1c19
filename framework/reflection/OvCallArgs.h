#pragma once
// Where a reflected call takes its arguments from, one copy per argument, first to last:
// the one argument variant of a call by name (a collection of N items, or for one argument
// the value itself), or separate values such as a property writer's value.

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

    // A copy of argument k that the call owns.
    OvVariant itemTake(std::uint32_t k) const {
        switch (road_) {
        case Road::items:
            return source_->itemGet(OvVariant(static_cast<std::int32_t>(k)));
        case Road::whole:
            return *source_;
        default:
            return source_[k];
        }
    }

private:
    enum class Road { items, whole, separate };

    OvCallArgs(const OvVariant* source, Road road) noexcept : source_(source), road_(road) {}

    const OvVariant* source_;
    Road road_;
};
