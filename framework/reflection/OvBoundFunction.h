#pragma once
// A reflected member's bound function, type-erased: the member function or plain function
// of the registration, the signature id it was checked against, its arity, and the
// dispatch routine made for that signature and function type (OvMethodBinding.h), which
// takes the arguments, converts them, calls and stores the result.

#include "framework/reflection/OvCallArgs.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

class OvBaseIntf;

class OvBoundFunction {
public:
    using Invoke = OvVariant (*)(const OvBoundFunction& bound, OvBaseIntf* object,
                                 const OvCallArgs& args);

    OvBoundFunction() noexcept = default;
    // target: the function that invoke knows how to call (a member or plain function pointer).
    template <class F>
    OvBoundFunction(Invoke invoke, F target, std::int32_t signature, std::uint32_t arity) noexcept
        : invoke_(invoke), signature_(signature), arity_(arity) {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= sizeof(target_) &&
                      alignof(F) <= alignof(std::max_align_t));
        std::memcpy(target_, &target, sizeof(F));
    }

    bool isNull() const noexcept { return invoke_ == nullptr; }
    std::int32_t signatureGet() const noexcept { return signature_; }
    std::uint32_t arityGet() const noexcept { return arity_; }
    template <class F> F targetGet() const noexcept {
        F target;
        std::memcpy(&target, target_, sizeof(F));
        return target;
    }

    OvVariant operator()(OvBaseIntf* object, const OvCallArgs& args) const {
        return invoke_(*this, object, args);
    }
    // Property accessors: argument k is values[k] (null for a reader).
    OvVariant operator()(OvBaseIntf* object, const OvVariant* values) const {
        return invoke_(*this, object, OvCallArgs::fromValues(values));
    }

private:
    Invoke invoke_ = nullptr;
    // Large enough for a pointer to a member function of any class.
    alignas(std::max_align_t) unsigned char target_[16] = {};
    std::int32_t signature_ = -1;
    std::uint32_t arity_ = 0;
};
