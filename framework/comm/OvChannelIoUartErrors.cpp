// Error reporting of OvChannelIoUart: the error fields as codes and texts.

#include "framework/comm/OvChannelIoUart.h"

#include "framework/comm/OvCommErrorFlags.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvOsErrorText.h"

std::int32_t OvChannelIoUart::errorGet() const {
    OvMutexLocker guard(channelLock_);
    return static_cast<std::int32_t>(commErrors_.load());
}

OvString OvChannelIoUart::errorStringGet() const {
    OvMutexLocker guard(channelLock_);
    return commErrorsStringGet(commErrors_);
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

bool OvChannelIoUart::errorCheck(const OvString& port) const {
    const ovU32 osError = lastOsError_;
    OvString text = osError != 0 ? osErrorStringGet(osError) : OvString();
    const OvString flagTexts = commErrorsStringGet(commErrors_);
    if (!text.empty() && !flagTexts.empty()) {
        text += u'\n';
    }
    text += flagTexts;
    if (text.empty()) {
        return false;
    }
    monitorNotify(Event::error, port, nullptr, 0, text);
    return true;
}
