#pragma once
// Reflected names of the match-flag bits of OvRegEx. DEFAULT is the not-null bit, so the
// default search accepts no empty match.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvRegExMatchFlag : public OvEnumerationImpl<OvRegExMatchFlag> {
public:
    static constexpr const char16_t* ovTypeName = u"OvRegExMatchFlag";
    static constexpr const char16_t* ovDescription =
        u"Regular expression flags used in pattern matching";

    static constexpr std::uint32_t NOT_BOL = 0x01;
    static constexpr std::uint32_t NOT_EOL = 0x02;
    static constexpr std::uint32_t NOT_NULL = 0x04;
    static constexpr std::uint32_t DEFAULT = NOT_NULL;

    // Adds the match-flag items in their order; the replace flags carry the same ones.
    static void itemsAdd(OvEnumeration& target);

private:
    friend class OvEnumerationImpl<OvRegExMatchFlag>;
    OvRegExMatchFlag();
};

} // namespace OvReflection
