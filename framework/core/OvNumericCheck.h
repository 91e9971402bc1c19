#pragma once
// Inclusive range checks of argument values. A value outside [min, max] raises OvException
// (facility numeric) with one translatable message; a NaN value or bound never passes.
// An empty name selects the message without the name.

#include "framework/core/OvString.h"

#include <cstdint>

class OvClassDescriptor;

class OvNumericCheck {
public:
    // The reflected class "OvNumericCheck": the five checks as class methods.
    static const OvClassDescriptor& classInfoGetStatic();

    // "Value '%s'=%f is out of [%f, %f] range" / "Value %f is out of [%f, %f] range".
    static void checkRangeFloat(double min, double max, double value, const OvString& name);
    // "Value '%s'=%d is out of [%d, %d] range" / "Value %d is out of [%d, %d] range".
    static void checkRangeInteger(std::int32_t min, std::int32_t max, std::int32_t value,
                                  const OvString& name);
    // "Value '%s'=%u is out of [%u, %u] range" / "Value %u is out of [%u, %u] range".
    static void checkRangeUInteger(std::uint32_t min, std::uint32_t max, std::uint32_t value,
                                   const OvString& name);
    // "Value '%s'=%lld is out of [%lld, %lld] range" / "Value %lld is out of [%lld, %lld] range".
    static void checkRangeLLInteger(std::int64_t min, std::int64_t max, std::int64_t value,
                                    const OvString& name);
    // "Value '%s'=%llu is out of [%llu, %llu] range" / "Value %llu is out of [%llu, %llu] range".
    static void checkRangeULLInteger(std::uint64_t min, std::uint64_t max, std::uint64_t value,
                                     const OvString& name);
};
