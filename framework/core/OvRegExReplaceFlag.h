#pragma once
// Reflected names of the replace-flag bits of OvRegEx: the match-flag bits, read by the
// replace exactly as the search reads its match flags.

#include "framework/core/OvRegExMatchFlag.h"
#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvRegExReplaceFlag : public OvEnumerationImpl<OvRegExReplaceFlag> {
public:
    static constexpr const char16_t* ovTypeName = u"OvRegExReplaceFlag";
    static constexpr const char16_t* ovDescription =
        u"Regular expression replace string format parser flags";

    static constexpr std::uint32_t NOT_BOL = OvRegExMatchFlag::NOT_BOL;
    static constexpr std::uint32_t NOT_EOL = OvRegExMatchFlag::NOT_EOL;
    static constexpr std::uint32_t NOT_NULL = OvRegExMatchFlag::NOT_NULL;
    static constexpr std::uint32_t DEFAULT = OvRegExMatchFlag::DEFAULT;

private:
    friend class OvEnumerationImpl<OvRegExReplaceFlag>;
    OvRegExReplaceFlag();
};

} // namespace OvReflection
