#pragma once
// 64-bit, floating-point and date-time words of reflected calls: 64-bit integers keep
// their signedness in the type code, floating-point values cross as doubles and are never
// turned into text, and a date-time is an ovDT count on the native side and an OvDateTime
// object on the variant side.

#include "framework/core/OvTypes.h"
#include "framework/reflection/OvCallDateTime.h"
#include "framework/reflection/OvCallWordForms.h"

#include <cstdint>

namespace OvCallConvert {

inline std::int64_t llongOf(const OvVariant& item) {
    return item.asLLong(OvLocale::defaultGet());
}
inline std::uint64_t ullongOf(const OvVariant& item) {
    return item.asULLong(OvLocale::defaultGet());
}
inline double doubleOf(const OvVariant& item) {
    return item.asDouble(OvLocale::defaultGet());
}
// The nearest float; a finite value beyond the float range is refused, since converting
// it is undefined.
ovF floatOf(const OvVariant& item);
// The returned value as the float it stands for, widened exactly to double.
double floatResultOf(ovF value);
inline ovDT dateTimeOf(const OvVariant& item) {
    return OvCallDateTime::valueFromVariant(item);
}

} // namespace OvCallConvert

namespace OvCallWord {

struct LLong : ByValue<std::int64_t, &OvCallConvert::llongOf>,
               SignedResult<std::int64_t, OvVariant::VAR_INT64> {
    static constexpr std::u16string_view word = u"llong";
};
struct OvI64 : SignedResult<std::int64_t, OvVariant::VAR_INT64> {
    static constexpr std::u16string_view word = u"ovI64";
};
struct ULLong : ByValue<std::uint64_t, &OvCallConvert::ullongOf>,
                UnsignedResult<std::uint64_t, OvVariant::VAR_UINT64> {
    static constexpr std::u16string_view word = u"ullong";
};
struct OvU64 : ByValue<std::uint64_t, &OvCallConvert::ullongOf>,
               UnsignedResult<std::uint64_t, OvVariant::VAR_UINT64> {
    static constexpr std::u16string_view word = u"ovU64";
};
struct CrULLong : ByReference<std::uint64_t, &OvCallConvert::ullongOf> {
    static constexpr std::u16string_view word = u"cr_ullong";
};
struct Double : ByValue<double, &OvCallConvert::doubleOf>, AssignedResult<double> {
    static constexpr std::u16string_view word = u"double";
};
struct CrDouble : ByReference<double, &OvCallConvert::doubleOf> {
    static constexpr std::u16string_view word = u"cr_double";
};
struct OvF : ByValue<ovF, &OvCallConvert::floatOf> {
    static constexpr std::u16string_view word = u"ovF";
    using Returned = ovF;
    static void store(OvVariant& result, ovF value) {
        result = OvCallConvert::floatResultOf(value);
    }
};
// Every result is a new OvDateTime object that only the result references.
struct OvDT : ByValue<ovDT, &OvCallConvert::dateTimeOf> {
    static constexpr std::u16string_view word = u"ovDT";
    using Returned = ovDT;
    static void store(OvVariant& result, ovDT value) {
        result = OvCallDateTime::variantFromValue(value);
    }
};

} // namespace OvCallWord
