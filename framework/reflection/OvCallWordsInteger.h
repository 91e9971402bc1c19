#pragma once
// Integer and boolean words of reflected calls: booleans through asBool, 32-bit integers
// through asLong and asULong, bytes through asByte; results tagged VAR_BOOL, VAR_BYTE,
// VAR_UINT or VAR_INT.

#include "framework/core/OvTypes.h"
#include "framework/reflection/OvCallWordForms.h"

#include <cstdint>

namespace OvCallConvert {

inline bool boolOf(const OvVariant& item) {
    return item.asBool();
}
inline ovBL wordBoolOf(const OvVariant& item) {
    return static_cast<ovBL>(item.asBool() ? 1 : 0);
}
inline std::int32_t longOf(const OvVariant& item) {
    return item.asLong(OvLocale::defaultGet());
}
inline std::uint32_t ulongOf(const OvVariant& item) {
    return item.asULong(OvLocale::defaultGet());
}
inline ovU8 byteOf(const OvVariant& item) {
    return item.asByte(OvLocale::defaultGet());
}
// Refuses a value above 65535 as asByte refuses one above 255: it names an RPC procedure,
// so cutting it to 16 bits would call another one.
ovU16 wordOf(const OvVariant& item);

} // namespace OvCallConvert

namespace OvCallWord {

struct Bool : ByValue<bool, &OvCallConvert::boolOf>, UnsignedResult<bool, OvVariant::VAR_BOOL> {
    static constexpr std::u16string_view word = u"bool";
};
struct CrBool : ByReference<bool, &OvCallConvert::boolOf> {
    static constexpr std::u16string_view word = u"cr_bool";
};
// A boolean word: true is the word 1 only.
struct OvBL : ByValue<ovBL, &OvCallConvert::wordBoolOf> {
    static constexpr std::u16string_view word = u"ovBL";
    using Returned = ovBL;
    static void store(OvVariant& result, ovBL value) {
        result.simpleValueSet(static_cast<std::uint32_t>(value) == 1u ? 1u : 0u,
                              OvVariant::VAR_BOOL);
    }
};
struct Int : SignedResult<std::int32_t, OvVariant::VAR_INT> {
    static constexpr std::u16string_view word = u"int";
};
struct Long : ByValue<std::int32_t, &OvCallConvert::longOf>,
              SignedResult<std::int32_t, OvVariant::VAR_INT> {
    static constexpr std::u16string_view word = u"long";
};
struct CrLong : ByReference<std::int32_t, &OvCallConvert::longOf> {
    static constexpr std::u16string_view word = u"cr_long";
};
struct ULong : ByValue<std::uint32_t, &OvCallConvert::ulongOf>,
               UnsignedResult<std::uint32_t, OvVariant::VAR_UINT> {
    static constexpr std::u16string_view word = u"ulong";
};
struct CrULong : ByReference<std::uint32_t, &OvCallConvert::ulongOf> {
    static constexpr std::u16string_view word = u"cr_ulong";
};
struct OvU8 : ByValue<ovU8, &OvCallConvert::byteOf>, UnsignedResult<ovU8, OvVariant::VAR_BYTE> {
    static constexpr std::u16string_view word = u"ovU8";
};
struct OvU16 : ByValue<ovU16, &OvCallConvert::wordOf>, UnsignedResult<ovU16, OvVariant::VAR_UINT> {
    static constexpr std::u16string_view word = u"ovU16";
};
struct OvU32 : ByValue<ovU32, &OvCallConvert::ulongOf>, UnsignedResult<ovU32, OvVariant::VAR_UINT> {
    static constexpr std::u16string_view word = u"ovU32";
};
struct OvI8 : SignedResult<std::int8_t, OvVariant::VAR_INT> {
    static constexpr std::u16string_view word = u"ovI8";
};
struct OvI16 : SignedResult<std::int16_t, OvVariant::VAR_INT> {
    static constexpr std::u16string_view word = u"ovI16";
};
struct OvI32 : SignedResult<std::int32_t, OvVariant::VAR_INT> {
    static constexpr std::u16string_view word = u"ovI32";
};

} // namespace OvCallWord
