#pragma once
// Reflected 16-bit CRC: polynomial 0x1021, bits most significant first, default initial
// value 0xFFFF, no reflection and no final XOR (CRC-16/IBM-3740 from the default,
// CRC-16/XMODEM from 0). Reached by name only.

#include "framework/codecs/OvCrcObject.h"
#include "framework/codecs/OvCrcTables.h"

#include <array>

class OvCRC16_CCIITT : public OvCrcObject<OvCRC16_CCIITT, ovU16> {
public:
    static constexpr const char16_t* ovTypeName = u"OvCRC16_CCIITT";
    static constexpr ovU16 defaultInitial = 0xFFFF;
    static constexpr std::array<ovU16, 256> table = ovCrcTableMsbFirst<ovU16>(0x1021);

    using OvCrcObject::OvCrcObject;

    static const OvClassDescriptor& classInfoGetStatic();

    static constexpr ovU16 step(ovU16 r, ovU8 byte) noexcept {
        return static_cast<ovU16>((r << 8) ^ table[(r >> 8) ^ byte]);
    }
};
