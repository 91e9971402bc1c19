#pragma once
// Reflected names of the flag bits of object streams. The flags travel as a plain 32-bit word;
// the constants below are the bits the streams read.

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvStreamFlag : public OvEnumerationImpl<OvStreamFlag> {
public:
    static constexpr const char16_t* ovTypeName = u"OvStreamFlag";

    // Named values and objects may be read.
    static constexpr std::uint32_t Read = 1;
    // The tree may be changed.
    static constexpr std::uint32_t Write = 2;
    // The stream is bound to a file.
    static constexpr std::uint32_t File = 4;
    // Storage-form options; the XML form refuses both.
    static constexpr std::uint32_t Encrypted = 8;
    static constexpr std::uint32_t Compressed = 16;
    // Object reading skips a property (field) that the stream does not hold.
    static constexpr std::uint32_t NonStrictProperties = 32;
    static constexpr std::uint32_t NonStrictFields = 64;

private:
    // Only the one instance is ever built.
    friend class OvEnumerationImpl<OvStreamFlag>;
    OvStreamFlag();
};

} // namespace OvReflection

using OvStreamFlag = OvReflection::OvStreamFlag;
