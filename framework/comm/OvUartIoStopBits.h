#pragma once
// Reflected names of the UART stop-bit setting. A value is a code, not a count: one stop
// bit is 0, one and a half 1, two 2.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvUartIoStopBits : public OvEnumerationImpl<OvUartIoStopBits> {
public:
    static constexpr const char16_t* ovTypeName = u"OvUartIoStopBits";
    static constexpr const char16_t* ovDescription = u"UART stop bits enumeration";

    static constexpr std::uint32_t One = 0;
    static constexpr std::uint32_t OneAndHalf = 1;
    static constexpr std::uint32_t Two = 2;

private:
    // Only the one instance is ever built.
    friend class OvEnumerationImpl<OvUartIoStopBits>;
    OvUartIoStopBits();
};

} // namespace OvReflection
