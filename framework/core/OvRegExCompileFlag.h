#pragma once
// Reflected names of the compile-flag bits of OvRegEx. The flags themselves travel as plain
// 32-bit words; the constants below are the bits the engine reads.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvRegExCompileFlag : public OvEnumerationImpl<OvRegExCompileFlag> {
public:
    static constexpr const char16_t* ovTypeName = u"OvRegExCompileFlag";
    static constexpr const char16_t* ovDescription =
        u"Regular expression flags used in pattern compilation";

    static constexpr std::uint32_t DEFAULT = 0x00;
    static constexpr std::uint32_t ICASE = 0x01;
    static constexpr std::uint32_t SINGLE_LINE = 0x02;
    static constexpr std::uint32_t NOSUB = 0x04;
    static constexpr std::uint32_t MATCH_AT_START = 0x08;
    static constexpr std::uint32_t UNGREEDY = 0x10;
    static constexpr std::uint32_t IGNORE_WHITESPACE = 0x20;
    static constexpr std::uint32_t OPTIMIZE = 0x40;

private:
    // Only the one instance is ever built.
    friend class OvEnumerationImpl<OvRegExCompileFlag>;
    OvRegExCompileFlag();
};

} // namespace OvReflection
