#include "app/update/flashAttempts.h"

#include <utility>

namespace {

constexpr int attemptsMax = 3;

// Outcomes that another attempt cannot change.
bool endsAttempts(std::int32_t outcome) {
    return outcome == flashOutcome::written || outcome == flashOutcome::imageEmpty ||
           outcome == flashOutcome::otherFamily || outcome == flashOutcome::bootloaderRefused;
}

// Outcomes after which the bootloader is probed once: it answered, then refused.
bool asksForPing(std::int32_t outcome) {
    return outcome == flashOutcome::imageEmpty || outcome == flashOutcome::otherFamily ||
           outcome == flashOutcome::bootloaderRefused;
}

void hookCall(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

} // namespace

flashAttempts::flashAttempts(flashAttemptsHooks hooks) : hooks_(std::move(hooks)) {}

flashAttemptsResult flashAttempts::run(bootloader& client, const OvString& image) {
    last_ = flashAttemptsResult();
    for (int attempt = 0; attempt < attemptsMax && !endsAttempts(last_.outcome); ++attempt) {
        if (!client.handshake()) {
            continue;
        }
        hookCall(hooks_.attemptBegins);
        last_.outcome = client.flash(image);
    }
    if (asksForPing(last_.outcome)) {
        client.ping();
    }
    if (last_.outcome == flashOutcome::written) {
        hookCall(hooks_.barFull);
        last_.result = flashResult::success;
    }
    return last_;
}
