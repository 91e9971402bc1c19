#pragma once
// The shape of a signature id: its result word, its argument words in order and whether
// the member is const. OvSignature<id> is defined for the ids of the catalogue only
// (OvMethodSignatureCatalogue.h), so naming another id does not compile.

#include "framework/reflection/OvCallConversions.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

template <std::int32_t Id> struct OvSignature;

template <class R, class... A> struct OvShapeWords {
    using Result = R;
    using Args = std::tuple<A...>;
    template <std::size_t K> using Arg = std::tuple_element_t<K, Args>;
    static constexpr std::size_t arity = sizeof...(A);
};

template <bool Const, class R, class... A> struct OvInstanceShape : OvShapeWords<R, A...> {
    static constexpr bool isClass = false;
    static constexpr bool isConst = Const;
};

template <class R, class... A> struct OvClassShape : OvShapeWords<R, A...> {
    static constexpr bool isClass = true;
    static constexpr bool isConst = false;
};

template <std::int32_t Id>
concept OvKnownSignature = requires {
    OvSignature<Id>::arity;
};
