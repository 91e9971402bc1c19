#pragma once
// Reflected names of the OvFile flag bits. The flags travel as one 32-bit word, the bitwise or
// of the constants below; the enumeration holds no item for zero or for combinations.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvFileFlag : public OvEnumerationImpl<OvFileFlag> {
public:
    static constexpr const char16_t* ovTypeName = u"OvFileFlag";

    static constexpr std::uint32_t Read = 1;
    static constexpr std::uint32_t Write = 2;
    // Opens an existing file for writing, positioned at its end; implies Write.
    static constexpr std::uint32_t Append = 4;
    // No other opener may share the file while it is open.
    static constexpr std::uint32_t Exclusive = 8;
    // Values as text tokens instead of binary records.
    static constexpr std::uint32_t Text = 16;

private:
    // Only the one instance is ever built.
    friend class OvEnumerationImpl<OvFileFlag>;
    OvFileFlag();
};

} // namespace OvReflection
