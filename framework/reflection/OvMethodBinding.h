#pragma once
// Binds a member function or plain function to a signature id, checking at compile time
// that its type is the signature's shape: the result type, the parameter types (cr_ words
// as const references, ovBA as the byte view) and, for instance members, const exactly
// where the signature text says " const". The dispatch routine it makes takes each
// argument (OvCallArgs) and converts it by its word, first to last and all before the
// call; then it calls once and stores the result. What it made for argument k lives until
// the result is stored and is destroyed in the reverse order of its making.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvException.h"
#include "framework/reflection/OvBoundFunction.h"
#include "framework/reflection/OvMethodSignatureCatalogue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace OvBinding {

template <class... T> struct TypeList {};

template <class C, bool Const, class R, class... A> struct Callable {
    using Object = C;
    using Result = R;
    using Params = TypeList<A...>;
    static constexpr bool isConst = Const;
};

// An instance member: a member function, or a plain function taking the object first.
template <class F> struct InstanceCallable;
template <class C, class R, class... A>
struct InstanceCallable<R (C::*)(A...)> : Callable<C, false, R, A...> {};
template <class C, class R, class... A>
struct InstanceCallable<R (C::*)(A...) noexcept> : Callable<C, false, R, A...> {};
template <class C, class R, class... A>
struct InstanceCallable<R (C::*)(A...) const> : Callable<C, true, R, A...> {};
template <class C, class R, class... A>
struct InstanceCallable<R (C::*)(A...) const noexcept> : Callable<C, true, R, A...> {};
template <class S, class R, class... A>
struct InstanceCallable<R (*)(S&, A...)>
    : Callable<std::remove_const_t<S>, std::is_const_v<S>, R, A...> {};
template <class S, class R, class... A>
struct InstanceCallable<R (*)(S&, A...) noexcept>
    : Callable<std::remove_const_t<S>, std::is_const_v<S>, R, A...> {};

// A class method: a plain function.
template <class F> struct ClassCallable;
template <class R, class... A>
struct ClassCallable<R (*)(A...)> : Callable<void, false, R, A...> {};
template <class R, class... A>
struct ClassCallable<R (*)(A...) noexcept> : Callable<void, false, R, A...> {};

// The parameter types that a signature's argument words ask for.
template <class R, class... A>
TypeList<typename A::Param...> paramsOf(const OvShapeWords<R, A...>*);
template <class Shape> using ShapeParams = decltype(paramsOf(static_cast<const Shape*>(nullptr)));

template <class Shape, class Traits>
concept ShapeMatches = std::is_same_v<typename Traits::Result, typename Shape::Result::Returned> &&
                       std::is_same_v<typename Traits::Params, ShapeParams<Shape>> &&
                       Traits::isConst == Shape::isConst;

template <std::int32_t Id>
concept InstanceSignature = OvKnownSignature<Id> && !OvSignature<Id>::isClass;
template <std::int32_t Id>
concept ClassSignature = OvKnownSignature<Id> && OvSignature<Id>::isClass;

template <std::int32_t Id, class F>
concept InstanceBindable = InstanceSignature<Id> && requires {
    typename InstanceCallable<F>::Object;
} && ShapeMatches<OvSignature<Id>, InstanceCallable<F>>;
template <std::int32_t Id, class F>
concept ClassBindable = ClassSignature<Id> && requires {
    typename ClassCallable<F>::Object;
} && ShapeMatches<OvSignature<Id>, ClassCallable<F>>;

// The shapes that property readers and writers may have.
inline constexpr std::int32_t readerSignatures[] = {2,   3,   5,   15,  16,  17,  18,  31, 72,
                                                    119, 127, 128, 129, 137, 138, 139, 151};
inline constexpr std::int32_t writerSignatures[] = {4,  6,   8,   11,  24,  26,  30,  33,
                                                    49, 114, 124, 135, 163, 222, 225, 238};

template <std::int32_t Id>
concept ReaderSignature = std::ranges::find(readerSignatures, Id)
!= std::end(readerSignatures);
template <std::int32_t Id>
concept WriterSignature = std::ranges::find(writerSignatures, Id)
!= std::end(writerSignatures);

template <std::int32_t Id, class F>
concept ReaderBindable = ReaderSignature<Id> && InstanceBindable<Id, F>;
template <std::int32_t Id, class F>
concept WriterBindable = WriterSignature<Id> && InstanceBindable<Id, F>;

// What the call keeps for one argument: the taken item, then what its word made of it.
template <class Word> class TakenArg {
public:
    TakenArg(const OvCallArgs& args, std::uint32_t k) : held_(take(args, k)) {}
    TakenArg(const TakenArg&) = delete;
    TakenArg& operator=(const TakenArg&) = delete;

    typename Word::Param pass() const { return Word::pass(held_); }

private:
    // A word that keeps no reference to the item may convert a plain one where it stands.
    typename Word::Held take(const OvCallArgs& args, std::uint32_t k) {
        if constexpr (!std::is_reference_v<typename Word::Held>) {
            if (const OvVariant* plain = args.plainItemGet(k)) {
                return Word::hold(*plain);
            }
        }
        item_ = args.itemTake(k);
        return Word::hold(item_);
    }

    OvVariant item_;
    typename Word::Held held_;
};

template <class Word, class Call, class... P>
OvVariant resultMake(const Call& call, P&&... params) {
    OvVariant result;
    if constexpr (std::is_void_v<typename Word::Returned>) {
        call(std::forward<P>(params)...);
    } else {
        Word::store(result, call(std::forward<P>(params)...));
    }
    return result;
}

// Takes argument K, then the later ones in deeper frames, so each lives until the call
// has returned and its result is stored.
template <class Shape, class Result, std::size_t K = 0, class Call, class... Taken>
OvVariant argumentsTake(const Call& call, const OvCallArgs& args, const Taken&... taken) {
    if constexpr (K == Shape::arity) {
        return resultMake<Result>(call, taken.pass()...);
    } else {
        const TakenArg<typename Shape::template Arg<K>> next(args, K);
        return argumentsTake<Shape, Result, K + 1>(call, args, taken..., next);
    }
}

// The member's object within the called object. Where C lies in an object depends only on
// the object's own class, so each thread remembers it for the last class seen and casts
// dynamically only when the class changes.
template <class C> C& objectOf(OvBaseIntf* object) {
    thread_local const std::type_info* lastClass = nullptr;
    thread_local std::ptrdiff_t lastOffset = 0;
    const std::type_info* objectClass = &typeid(*object);
    char* whole = static_cast<char*>(dynamic_cast<void*>(object));
    if (objectClass != lastClass) {
        C* self = dynamic_cast<C*>(object);
        if (self == nullptr) {
            OvException::ThrowNotReflected();
        }
        lastOffset = reinterpret_cast<char*>(self) - whole;
        lastClass = objectClass;
    }
    return *reinterpret_cast<C*>(whole + lastOffset);
}

template <class Shape, class Result, class F>
OvVariant instanceInvoke(const OvBoundFunction& bound, OvBaseIntf* object, const OvCallArgs& args) {
    auto& self = objectOf<typename InstanceCallable<F>::Object>(object);
    const F function = bound.targetGet<F>();
    const auto call = [&self, function](auto&&... params) -> decltype(auto) {
        return std::invoke(function, self, std::forward<decltype(params)>(params)...);
    };
    return argumentsTake<Shape, Result>(call, args);
}

template <class Shape, class F>
OvVariant classInvoke(const OvBoundFunction& bound, OvBaseIntf*, const OvCallArgs& args) {
    return argumentsTake<Shape, typename Shape::Result>(bound.targetGet<F>(), args);
}

// A property reader of a 16-bit word reads as VAR_INT.
template <class Word> struct ReaderResult : Word {};
template <> struct ReaderResult<OvCallWord::OvU16> : OvCallWord::OvU16 {
    static void store(OvVariant& result, ovU16 value) {
        result.simpleValueSet(value, OvVariant::VAR_INT);
    }
};

template <std::int32_t Id, class F>
requires InstanceBindable<Id, F> OvBoundFunction bindInstance(F function) {
    using Shape = OvSignature<Id>;
    return OvBoundFunction(&instanceInvoke<Shape, typename Shape::Result, F>, function, Id,
                           Shape::arity);
}

template <std::int32_t Id, class F>
requires ClassBindable<Id, F> OvBoundFunction bindClass(F function) {
    using Shape = OvSignature<Id>;
    return OvBoundFunction(&classInvoke<Shape, F>, function, Id, Shape::arity);
}

template <std::int32_t Id, class F>
requires ReaderBindable<Id, F> OvBoundFunction bindReader(F function) {
    using Shape = OvSignature<Id>;
    return OvBoundFunction(&instanceInvoke<Shape, ReaderResult<typename Shape::Result>, F>,
                           function, Id, Shape::arity);
}

} // namespace OvBinding
