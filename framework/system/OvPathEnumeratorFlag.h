#pragma once
// Reflected names of the bits of OvPathEnumerator::execute.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvPathEnumeratorFlag : public OvEnumerationImpl<OvPathEnumeratorFlag> {
public:
    static constexpr const char16_t* ovTypeName = u"OvPathEnumeratorFlag";

    static constexpr std::uint32_t Recursive = 1;
    // Enter folders reached through symbolic links as well.
    static constexpr std::uint32_t FollowSymlinks = 2;
    static constexpr std::uint32_t Default = 0;

private:
    // Only the one instance is ever built.
    friend class OvEnumerationImpl<OvPathEnumeratorFlag>;
    OvPathEnumeratorFlag();
};

} // namespace OvReflection
