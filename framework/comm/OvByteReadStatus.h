#pragma once
// Reflected names of the outcomes of OvCommUtils::specificByteReceive.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvByteReadStatus : public OvEnumerationImpl<OvByteReadStatus> {
public:
    static constexpr const char16_t* ovTypeName = u"OvByteReadStatus";

    // The read budget was spent without the awaited byte.
    static constexpr std::uint32_t Expired = 0;
    // The channel's breaker asked to stop.
    static constexpr std::uint32_t Cancelled = 1;
    // The awaited byte arrived.
    static constexpr std::uint32_t Success = 2;

private:
    // Only the one instance is ever built.
    friend class OvEnumerationImpl<OvByteReadStatus>;
    OvByteReadStatus();
};

} // namespace OvReflection
