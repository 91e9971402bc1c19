#pragma once
// Reflected 8-bit CRC: polynomial 0x31, bits most significant first, default initial value
// 0xFF, no reflection and no final XOR (CRC-8/NRSC-5 from the default). Reached by name only.

#include "framework/codecs/OvCrcObject.h"
#include "framework/codecs/OvCrcTables.h"

#include <array>

class OvCRC8 : public OvCrcObject<OvCRC8, ovU8> {
public:
    static constexpr const char16_t* ovTypeName = u"OvCRC8";
    static constexpr ovU8 defaultInitial = 0xFF;
    static constexpr std::array<ovU8, 256> table = ovCrcTableMsbFirst<ovU8>(0x31);

    using OvCrcObject::OvCrcObject;

    static const OvClassDescriptor& classInfoGetStatic();

    static constexpr ovU8 step(ovU8 r, ovU8 byte) noexcept { return table[r ^ byte]; }
};
