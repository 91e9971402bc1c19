#pragma once
// Variant, object and pointer words of reflected calls, and the void result. A variant
// crosses unconverted; an object reference crosses with its own flag, and every reference
// taken on the way is given back; a pointer crosses as a bare address.

#include "framework/core/OvIntfPtr.h"
#include "framework/reflection/OvCallWordForms.h"

namespace OvCallConvert {

// A null reference is a valid argument.
inline OvBaseIntfPtr objectOf(const OvVariant& item) {
    return item.asObject();
}
inline void* pointerOf(const OvVariant& item) {
    return item.asPointer();
}
inline const void* constPointerOf(const OvVariant& item) {
    return item.asPointer();
}

} // namespace OvCallConvert

namespace OvCallWord {

struct Void {
    static constexpr std::u16string_view word = u"void";
    using Returned = void;
};
// The returned value moves into the result, whatever it holds.
struct Variant {
    static constexpr std::u16string_view word = u"OvVariant";
    using Returned = OvVariant;
    static void store(OvVariant& result, OvVariant&& value) { result = std::move(value); }
};
// The member receives the taken item itself: a copy the call owns, never looked into.
struct CrVariant : AssignedResult<const OvVariant&> {
    static constexpr std::u16string_view word = u"cr_OvVariant";
    using Param = const OvVariant&;
    using Held = const OvVariant&;
    static Held hold(const OvVariant& item) { return item; }
    static Param pass(Held held) { return held; }
};
struct Object : AssignedResult<OvBaseIntfPtr> {
    static constexpr std::u16string_view word = u"OvBaseIntfPtr";
};
struct CrObject : ByReference<OvBaseIntfPtr, &OvCallConvert::objectOf> {
    static constexpr std::u16string_view word = u"cr_OvBaseIntfPtr";
};
struct Pointer : ByValue<void*, &OvCallConvert::pointerOf> {
    static constexpr std::u16string_view word = u"p_void";
};
struct ConstPointer : ByValue<const void*, &OvCallConvert::constPointerOf> {
    static constexpr std::u16string_view word = u"cp_void";
};

} // namespace OvCallWord
