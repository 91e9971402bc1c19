#include "platform/uicore/OvGuardedCall.h"

#include "framework/codecs/OvAppLog.h"
#include "framework/core/Exception.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <exception>
#include <utility>

namespace {

OvGuardedCallReporter& reporter() {
    static OvGuardedCallReporter shower;
    return shower;
}

void stoppedReport(const OvString& message) noexcept {
    appLogLevel2Post(message, OvVariant());
    if (!reporter()) {
        return;
    }
    try {
        reporter()(message);
    } catch (...) {
        // The report itself failed; the log line stands.
    }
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

OvGuardedCallReporter ovGuardedCallReporterSet(OvGuardedCallReporter reporter) {
    return std::exchange(::reporter(), std::move(reporter));
}
