#pragma once
// Reflected names of the UART parity setting; the values are the numbers the channel keeps.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvUartIoParity : public OvEnumerationImpl<OvUartIoParity> {
public:
    static constexpr const char16_t* ovTypeName = u"OvUartIoParity";
    static constexpr const char16_t* ovDescription = u"UART parity enumeration";

    static constexpr std::uint32_t None = 0;
    static constexpr std::uint32_t Odd = 1;
    static constexpr std::uint32_t Even = 2;
    static constexpr std::uint32_t Mark = 3;
    static constexpr std::uint32_t Space = 4;

private:
    // Only the one instance is ever built.
    friend class OvEnumerationImpl<OvUartIoParity>;
    OvUartIoParity();
};

} // namespace OvReflection
