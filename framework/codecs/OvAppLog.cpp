#include "framework/codecs/OvAppLog.h"

#include "framework/core/OvCoreHooks.h"

void appLogPost(std::int32_t level, const OvString& message, const OvVariant& data) noexcept {
    // A log line never stops its caller: a failing poster is ignored.
    try {
        OvCoreHooks::logPost(level, message, data);
    } catch (...) {
    }
}

void appLogLevel1Post(const OvString& message, const OvVariant& data) noexcept {
    appLogPost(1, message, data);
}

void appLogLevel2Post(const OvString& message, const OvVariant& data) noexcept {
    appLogPost(2, message, data);
}
