#pragma once
// String, string-array and byte-buffer words of reflected calls. Arguments are converted
// into temporaries of the call, so a member never sees the caller's storage; results are
// copied into the result variant.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvCallWordForms.h"

namespace OvCallConvert {

inline OvString stringOf(const OvVariant& item) {
    return item.asString(OvLocale::defaultGet());
}
inline OvStringArray stringArrayOf(const OvVariant& item) {
    return item.asStringCollection(OvLocale::defaultGet());
}
inline OvBinBuffer binBufferOf(const OvVariant& item) {
    return item.asBinBuffer();
}

} // namespace OvCallConvert

namespace OvCallWord {

struct String : AssignedResult<OvString> {
    static constexpr std::u16string_view word = u"OvString";
};
struct CrString : ByReference<OvString, &OvCallConvert::stringOf>, AssignedResult<const OvString&> {
    static constexpr std::u16string_view word = u"cr_OvString";
};
struct StringArray : AssignedResult<OvStringArray> {
    static constexpr std::u16string_view word = u"OvStringArray";
};
struct CrStringArray : ByReference<OvStringArray, &OvCallConvert::stringArrayOf> {
    static constexpr std::u16string_view word = u"cr_OvStringArray";
};
struct BinBuffer : AssignedResult<OvBinBuffer> {
    static constexpr std::u16string_view word = u"OvBinBuffer";
};
struct CrBinBuffer : ByReference<OvBinBuffer, &OvCallConvert::binBufferOf> {
    static constexpr std::u16string_view word = u"cr_OvBinBuffer";
};
// The byte count and the address of the call's own copy of the bytes (null when empty).
struct ByteView {
    static constexpr std::u16string_view word = u"ovBA";
    using Param = ovBA;
    using Held = OvBinBuffer;
    static Held hold(const OvVariant& item) { return item.asBinBuffer(); }
    static Param pass(const Held& held) { return ovByteViewFromBuffer(held); }
};

} // namespace OvCallWord
