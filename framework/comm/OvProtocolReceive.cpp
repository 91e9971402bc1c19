#include "framework/comm/OvProtocolReceive.h"

#include "framework/comm/OvProtocolAdapterCalls.h"

namespace {

// One read of time-out 0; false when nothing came.
bool byteRead(channelAdapter* adapter, ovU8& byte) {
    return protocolAdapter::bytesGet(adapter, &byte, 1, 0) == 1;
}

} // namespace

bool byteReceive(channelAdapter* adapter, ovU8 byte, ovU32 attempts) {
    for (std::uint64_t attempt = 0; attempt <= attempts; ++attempt) {
        if (protocolAdapter::isBreaking(adapter)) {
            return false;
        }
        ovU8 read = 0;
        if (byteRead(adapter, read) && read == byte) {
            return true;
        }
    }
    return false;
}

bool patternReceive(channelAdapter* adapter, const ovU8* pattern, ovU32 length, ovU32 attempts) {
    if (pattern == nullptr || length == 0 || !byteReceive(adapter, pattern[0], attempts)) {
        return false;
    }
    for (ovU32 index = 1; index < length; ++index) {
        ovU8 read = 0;
        if (!byteRead(adapter, read) || read != pattern[index]) {
            return false;
        }
    }
    return true;
}
