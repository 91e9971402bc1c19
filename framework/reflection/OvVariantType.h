#pragma once
// The reflected enumeration of the variant type codes: each code's symbol ("VAR_STRING")
// with the code as a VAR_UINT value. One static instance, reached through instanceGet.

#include "framework/reflection/OvEnumeration.h"

class OvVariantType : public OvEnumerationImpl<OvVariantType> {
public:
    static constexpr const char16_t* ovTypeName = u"OvVariantType";

private:
    friend class OvEnumerationImpl<OvVariantType>;
    OvVariantType();
};
