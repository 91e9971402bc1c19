#pragma once
// Reflected 32-bit CRC of the IEEE 802.3 polynomial in its reflected form (0xEDB88320),
// default initial value 0xFFFFFFFF. The value is the register itself, without the final
// complement of the published CRC-32 (it is CRC-32/JAMCRC): the string cipher's optional
// check value relies on that. Built in place by native callers, or by name through "new".

#include "framework/codecs/OvCrcObject.h"
#include "framework/codecs/OvCrcTables.h"

#include <array>

class OvCRC32_IEEE802_3 : public OvCrcObject<OvCRC32_IEEE802_3, ovU32> {
public:
    static constexpr const char16_t* ovTypeName = u"OvCRC32_IEEE802_3";
    static constexpr ovU32 defaultInitial = 0xFFFFFFFF;
    static constexpr std::array<ovU32, 256> table = ovCrcTableLsbFirst<ovU32>(0xEDB88320);

    using OvCrcObject::OvCrcObject;

    static const OvClassDescriptor& classInfoGetStatic();

    static constexpr ovU32 step(ovU32 r, ovU8 byte) noexcept {
        return (r >> 8) ^ table[(r ^ byte) & 0xFF];
    }
};
