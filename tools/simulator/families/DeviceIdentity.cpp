#include "tools/simulator/families/DeviceIdentity.h"

#include "tools/simulator/WireWriter.h"

namespace simulator {

std::vector<std::uint8_t> identityEncode(const DeviceIdentity& identity) {
    return WireWriter()
        .u32(identity.typeId)
        .u32(identity.orderNumber)
        .u16(identity.serialGroup3)
        .u8(identity.serialGroup2)
        .u8(identity.serialGroup1)
        .u8(identity.firmwareMajor)
        .u8(identity.firmwareMinor)
        .u16(identity.regionNumber)
        .u32(identity.reserved)
        .bytes();
}

DeviceIdentity identityOf(std::uint32_t typeId) {
    return {.typeId = typeId,
            .orderNumber = 1234,
            .serialGroup3 = 3,
            .serialGroup2 = 2,
            .serialGroup1 = 1,
            .firmwareMajor = 1,
            .firmwareMinor = 7,
            .regionNumber = 643};
}

} // namespace simulator
