#include "platform/uicore/OvGuardedCall.h"

#include "framework/codecs/OvAppLog.h"
#include "framework/core/Exception.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <exception>

namespace {

void stoppedReport(const OvString& message) noexcept {
    appLogLevel2Post(message, OvVariant());
}

OvString standardMessage(const char* what) {
    try {
        return OvString::fromUtf8(what);
    } catch (...) {
        // Not UTF-8: keep the bytes rather than lose the message.
        return OvString::fromNarrow(what);
    }
}

} // namespace

bool ovGuardedCall(const std::function<void()>& work) noexcept {
    try {
        work();
        return true;
    } catch (const Exception& failure) {
        stoppedReport(failure.Message());
    } catch (const std::exception& failure) {
        try {
            stoppedReport(standardMessage(failure.what()));
        } catch (...) {
        }
    } catch (...) {
        try {
            stoppedReport(OvString(u"Unknown exception"));
        } catch (...) {
        }
    }
    return false;
}
