#pragma once
// Reflected names of the bits of OvPath::pathGet, which choose the form of a path text. The
// bits travel as one 32-bit word; Absolute is the absence of Relative.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvPathFlag : public OvEnumerationImpl<OvPathFlag> {
public:
    static constexpr const char16_t* ovTypeName = u"OvPathFlag";

    static constexpr std::uint32_t Absolute = 0;
    static constexpr std::uint32_t Relative = 1;
    static constexpr std::uint32_t ExpandEnvVars = 2;
    static constexpr std::uint32_t NativeSeparator = 4;
    static constexpr std::uint32_t AppendSeparator = 8;
    static constexpr std::uint32_t ExcludeFile = 16;
    // The value's own form: the base, Relative and ExpandEnvVars are ignored.
    static constexpr std::uint32_t AsIs = 32;
    static constexpr std::uint32_t Default = ExpandEnvVars | NativeSeparator;

private:
    // Only the one instance is ever built.
    friend class OvEnumerationImpl<OvPathFlag>;
    OvPathFlag();
};

} // namespace OvReflection
