#pragma once
// The updater thread's flashing: up to three attempts of a handshake and a flash with one
// client, and the result that goes to the screen with its resume event. Attempts that may
// succeed on a second try (no handshake, a failed transfer, flashing not provided) are
// repeated; the others end the run, and the bootloader is pinged once after them.
//
//   flashAttempts attempts({.attemptBegins = buttonsOff, .barFull = barFill});
//   const flashAttemptsResult done = attempts.run(*client, image);

#include "app/update/bootloader.h"
#include "app/update/flashOutcome.h"

#include <cstdint>
#include <functional>

// The payload of the screen's resume event.
namespace flashResult {
inline constexpr std::uint32_t success = 1;
inline constexpr std::uint32_t failure = 2;
} // namespace flashResult

struct flashAttemptsResult {
    // The latest attempt's flashOutcome; none while no handshake was answered.
    std::int32_t outcome = flashOutcome::none;
    std::uint32_t result = flashResult::failure;
};

struct flashAttemptsHooks {
    // A handshake was answered and the flash begins (the dialog's buttons go off, its
    // progress timer on).
    std::function<void()> attemptBegins;
    // The image was written: the bar goes to its maximum.
    std::function<void()> barFull;
};

class flashAttempts {
public:
    explicit flashAttempts(flashAttemptsHooks hooks);

    // One run with the client; every run starts from no outcome and failure, so an exception
    // of the client never reports an earlier run's success. An exception passes on.
    flashAttemptsResult run(bootloader& client, const OvString& image);
    // The latest run's outcome and result as they stood when it returned or threw.
    const flashAttemptsResult& lastGet() const { return last_; }

private:
    flashAttemptsHooks hooks_;
    flashAttemptsResult last_;
};
