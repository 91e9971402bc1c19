#pragma once
// The shapes shared by the conversion words of reflected calls. Each type word of the
// signature texts is a tag in OvCallWord with the word as written ("cr_OvString") and:
//   as an argument: Param, the parameter type the member declares; Held, what the call
//   keeps from taking the item until the member returns; hold(item), which converts the
//   taken item; pass(held), which hands it to the member;
//   as a result: Returned, the member's return type; store(result, value).

#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <string_view>

namespace OvCallWord {

// A value converted from the item and handed over by value.
template <class T, T (*convert)(const OvVariant&)> struct ByValue {
    using Param = T;
    using Held = T;
    static Held hold(const OvVariant& item) { return convert(item); }
    static Param pass(const Held& held) { return held; }
};

// A value converted from the item into a local of the call, handed over by const reference.
template <class T, T (*convert)(const OvVariant&)> struct ByReference {
    using Param = const T&;
    using Held = T;
    static Held hold(const OvVariant& item) { return convert(item); }
    static Param pass(const Held& held) { return held; }
};

// An integer result widened with its sign into the payload.
template <class T, OvVariant::Type code> struct SignedResult {
    using Returned = T;
    static void store(OvVariant& result, T value) {
        result.simpleValueSet(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)), code);
    }
};

// An unsigned integer or boolean result zero-extended into the payload.
template <class T, OvVariant::Type code> struct UnsignedResult {
    using Returned = T;
    static void store(OvVariant& result, T value) {
        result.simpleValueSet(static_cast<std::uint64_t>(value), code);
    }
};

// A result copied into the result variant by assignment.
template <class T> struct AssignedResult {
    using Returned = T;
    static void store(OvVariant& result, const T& value) { result = value; }
};

} // namespace OvCallWord
