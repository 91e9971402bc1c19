#include "app/devices/failureLog.h"

#include "framework/core/Exception.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <exception>

namespace {

constexpr std::int32_t failureLogLevel = 2;

OvString standardText(const std::exception& failure) {
    try {
        return OvString::fromUtf8(failure.what());
    } catch (...) {
        return u"Unknown exception";
    }
}

OvString handledFailureText() {
    try {
        throw;
    } catch (const Exception& failure) {
        return failure.Message();
    } catch (const std::exception& failure) {
        return standardText(failure);
    } catch (...) {
        return u"Unknown exception";
    }
}

} // namespace

void failureLog(const OvString& whatFailed) noexcept {
    try {
        OvCoreHooks::logPost(failureLogLevel,
                             OvString::format(OvLocale::defaultGet(), u"%s: %s",
                                              OvVariant(whatFailed),
                                              OvVariant(handledFailureText())),
                             OvVariant());
    } catch (...) {
        // Nothing is left to tell the failure to.
    }
}
