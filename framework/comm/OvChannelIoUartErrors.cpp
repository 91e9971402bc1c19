// Error reporting of OvChannelIoUart: the error fields as codes and texts, and whether they tell
// of a device that is gone.

#include "framework/comm/OvChannelIoUart.h"

#include "framework/comm/OvCommErrorFlags.h"
#include "framework/comm/OvSerialPort.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvOsErrorText.h"

#include <cerrno>

namespace {

// The errors of a device that is no longer there: it was unplugged or hung up.
bool isDeviceGone(ovU32 osError) {
    return osError == EIO || osError == ENXIO || osError == ENODEV;
}

// The errors of an open that finds no device: also its node gone with it.
bool isDeviceMissing(ovU32 osError) {
    return osError == ENOENT || isDeviceGone(osError);
}

} // namespace

std::int32_t OvChannelIoUart::errorGet() const {
    OvMutexLocker guard(channelLock_);
    return static_cast<std::int32_t>(errorFlagsGet());
}

OvString OvChannelIoUart::errorStringGet() const {
    OvMutexLocker guard(channelLock_);
    return errorTextGet();
}

ovU32 OvChannelIoUart::errorFlagsGet() const {
    return commErrors_ | (lastOsError_ != 0 ? OvCommErrorFlags::ioError : 0u);
}

OvString OvChannelIoUart::errorTextGet() const {
    const ovU32 osError = lastOsError_;
    OvString text = osError != 0 ? osErrorStringGet(osError) : OvString();
    const OvString flagTexts = commErrorsStringGet(commErrors_);
    if (!text.empty() && !flagTexts.empty()) {
        text += u'\n';
    }
    text += flagTexts;
    return text;
}

OvString OvChannelIoUart::commErrorsStringGet(ovU32 flags) {
    OvString text;
    for (const OvCommErrorFlags::Text& entry : OvCommErrorFlags::texts) {
        if ((flags & entry.flag) == 0) {
            continue;
        }
        if (!text.empty()) {
            text += u'\n';
        }
        text += OvCoreHooks::translate(entry.text);
    }
    return text;
}

bool OvChannelIoUart::isDeviceLost() const {
    OvMutexLocker guard(channelLock_);
    return handleGet() == nullptr && isDeviceMissing(lastOsError_);
}

bool OvChannelIoUart::errorCheck(const OvString& port) const {
    const OvString text = errorTextGet();
    if (text.empty()) {
        return false;
    }
    monitorNotify(Event::error, port, nullptr, 0, text);
    return true;
}

bool OvChannelIoUart::transferFailed(const std::shared_ptr<OvSerialPort>& port) {
    if (!errorCheck(port->pathGet())) {
        return false;
    }
    if (isDeviceGone(lastOsError_)) {
        portLose(port);
    }
    return true;
}
