#include "framework/reflection/OvVariantType.h"

#include <array>

namespace {

// Indexed by type code.
constexpr std::array<const char16_t*, 15> typeSymbols = {
    u"VAR_EMPTY",      u"VAR_BOOL",   u"VAR_BYTE",
    u"VAR_CHAR",       u"VAR_UINT",   u"VAR_INT",
    u"VAR_UINT64",     u"VAR_INT64",  u"VAR_DOUBLE",
    u"VAR_BIN_BUFFER", u"VAR_STRING", u"VAR_STRING_COLLECTION",
    u"VAR_POINTER",    u"VAR_OBJECT", u"VAR_VARIANT_COLLECTION"};

} // namespace

OvVariantType::OvVariantType() {
    for (std::uint32_t code = 0; code < typeSymbols.size(); ++code) {
        itemAdd(OvString(typeSymbols[code]), OvVariant(code), OvString::null());
    }
}

OvString variantTypeSymbolGet(const OvVariant& code) {
    return OvVariantType::instanceGet()->valueSymbolGet(code);
}

OvString variantTypeSymbolGet(OvVariant::Type type) {
    return variantTypeSymbolGet(OvVariant(static_cast<std::uint32_t>(type)));
}
