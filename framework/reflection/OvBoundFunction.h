#pragma once
// A reflected member's bound function, type-erased: it takes the object (null for a class
// method) and one argument variant per parameter, converts each argument to the C++
// parameter type, calls the function and wraps its result in a variant.
// Instance functions are member functions (plain or virtual) or plain functions whose
// first parameter is the object; class functions are plain functions.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvException.h"
#include "framework/reflection/OvCallConversions.h"
#include "framework/reflection/OvVariant.h"

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class OvBoundFunction {
public:
    using Invoke = std::function<OvVariant(OvBaseIntf* object, const OvVariant* args)>;

    OvBoundFunction() = default;
    OvBoundFunction(Invoke invoke, std::size_t arity) : invoke_(std::move(invoke)), arity_(arity) {}

    bool isNull() const noexcept { return !invoke_; }
    std::size_t arityGet() const noexcept { return arity_; }
    // args holds arityGet() items, taken out of the call's parameters.
    OvVariant operator()(OvBaseIntf* object, const OvVariant* args) const {
        return invoke_(object, args);
    }

private:
    Invoke invoke_;
    std::size_t arity_ = 0;
};

namespace OvBinding {

// A call by name passes at most seven arguments.
inline constexpr std::size_t maxArity = 7;

// Results of property readers: a 16-bit unsigned value reads as VAR_INT.
template <class T> struct PropertyResult : OvCallResult<T> {};
template <> struct PropertyResult<std::uint16_t> {
    static OvVariant wrap(std::uint16_t value) {
        return OvVariant().simpleValueSet(value, OvVariant::VAR_INT);
    }
};

// Converts the arguments in ascending position, calls, wraps the result.
template <template <class> class Result, class R, class... A, class Call, std::size_t... I>
OvVariant invokeConverted(Call&& call, const OvVariant* args, std::index_sequence<I...>) {
    std::tuple<std::decay_t<A>...> natives{OvCallArg<std::decay_t<A>>::native(args[I])...};
    if constexpr (std::is_void_v<R>) {
        std::apply(call, natives);
        return OvVariant();
    } else {
        return Result<std::decay_t<R>>::wrap(std::apply(call, natives));
    }
}

template <class Self> Self& selfGet(OvBaseIntf* object) {
    auto* self = dynamic_cast<Self*>(object);
    if (self == nullptr) {
        OvException::ThrowNotReflected();
    }
    return *self;
}

template <template <class> class Result, class Self, class R, class... A, class F>
OvBoundFunction instance(F function) {
    static_assert(sizeof...(A) <= maxArity);
    auto invoke = [function](OvBaseIntf* object, const OvVariant* args) {
        Self& self = selfGet<Self>(object);
        auto call = [&self, &function](auto&... natives) -> R {
            return std::invoke(function, self, natives...);
        };
        return invokeConverted<Result, R, A...>(call, args, std::index_sequence_for<A...>{});
    };
    return OvBoundFunction(invoke, sizeof...(A));
}

template <template <class> class Result = OvCallResult, class C, class R, class... A>
OvBoundFunction bindInstance(R (C::*function)(A...)) {
    return instance<Result, C, R, A...>(function);
}
template <template <class> class Result = OvCallResult, class C, class R, class... A>
OvBoundFunction bindInstance(R (C::*function)(A...) const) {
    return instance<Result, const C, R, A...>(function);
}
// A plain function taking the object first.
template <template <class> class Result = OvCallResult, class S, class R, class... A>
OvBoundFunction bindInstance(R (*function)(S&, A...)) {
    return instance<Result, S, R, A...>(function);
}

template <class R, class... A> OvBoundFunction bindClass(R (*function)(A...)) {
    static_assert(sizeof...(A) <= maxArity);
    auto invoke = [function](OvBaseIntf*, const OvVariant* args) {
        return invokeConverted<OvCallResult, R, A...>(function, args,
                                                      std::index_sequence_for<A...>{});
    };
    return OvBoundFunction(invoke, sizeof...(A));
}

} // namespace OvBinding
