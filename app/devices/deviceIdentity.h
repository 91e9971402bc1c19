#pragma once
// The 20-byte identity record with which every instrument of both families answers: its
// family, serial number and firmware version.

#include "app/devices/recordBytes.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

struct deviceIdentity {
    static constexpr std::uint32_t packedSize = 20;
    static constexpr ovU32 telmoOneTypeId = 42001;
    static constexpr ovU32 px420TypeId = 42003;

    // True when the bytes are exactly one record.
    static bool isPackedValid(recordBytes bytes) { return bytes.size() == packedSize; }
    // Fills every field from exactly 20 bytes; false, record unchanged, for any other length.
    bool unpack(recordBytes bytes);

    bool isPx420() const { return typeId == px420TypeId; }
    bool isTelmoOne() const { return typeId == telmoOneTypeId; }

    friend bool operator==(const deviceIdentity&, const deviceIdentity&) = default;

    ovU32 typeId = 0;
    // The serial number's groups, as its text shows them: 1, 2, 3, region, order.
    ovU32 orderNumber = 0;
    ovU16 serialGroup3 = 0;
    ovU8 serialGroup2 = 0;
    ovU8 serialGroup1 = 0;
    ovU8 firmwareMajor = 0;
    ovU8 firmwareMinor = 0;
    ovU16 regionNumber = 0;
};
