// Transmit-time estimates of OvChannelIoUart.

#include "framework/comm/OvChannelIoUart.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"

#include <algorithm>

ovU32 OvChannelIoUart::frameBitsGet(ovU32 bits, bool parity, ovU32 stopBits) {
    // A start bit, the data, the parity bit, and one stop bit or two (one and a half too).
    return 1 + bits + (parity ? 1 : 0) + (stopBits == 0 ? 1 : 2);
}

ovU32 OvChannelIoUart::byteTimeGet(ovU32 baud, ovU32 bits, bool parity, ovU32 stopBits) {
    // One and a half bit times per bit, in milliseconds.
    return std::max<ovU32>(1, 1500 * frameBitsGet(bits, parity, stopBits) / baud);
}

ovU32 OvChannelIoUart::getMaxByteTmo(ovU32 baud, ovU32 bits, bool parity, ovU32 stopBits) {
    if (baud == 0) {
        OvException::Throw(OvCoreHooks::translate(zeroRateRefusal).c_str());
    }
    return byteTimeGet(baud, bits, parity, stopBits);
}

ovU32 OvChannelIoUart::txTimeEstimateGet(ovU32 len) const {
    return len * byteTimeGet(static_cast<ovU32>(baud_.load()), static_cast<ovU32>(bits_.load()),
                             parity_ != 0, static_cast<ovU32>(stopBits_.load()));
}
