#include "tools/examples/demoInstrument.h"

#include "app/devices/deviceIdentity.h"
#include "app/devices/deviceIdentityTexts.h"
#include "tools/simulator/families/DemoReadings.h"

OvBinBuffer recordBufferOf(const std::vector<std::uint8_t>& bytes) {
    return OvBinBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

OvString demoSerialGet(std::uint32_t typeId) {
    deviceIdentity identity;
    identity.unpack(recordBufferOf(simulator::identityEncode(simulator::demoIdentityOf(typeId))));
    return serialNumberText(identity);
}
