#pragma once
// The outcomes of a bootloader client's flash, as the updater thread and the outcome box read
// them.

#include <cstdint>

namespace flashOutcome {

// No attempt got past the handshake: the start of every run.
inline constexpr std::int32_t none = 0;
// The image was written and accepted.
inline constexpr std::int32_t written = 1;
// The handshake that starts flashing was not answered.
inline constexpr std::int32_t noHandshake = 2;
// Nothing to write: the image deciphered to nothing.
inline constexpr std::int32_t imageEmpty = 3;
// The bootloader reported the type id of another family.
inline constexpr std::int32_t otherFamily = 4;
// The bootloader's kind or version is not one the client flashes.
inline constexpr std::int32_t bootloaderRefused = 5;
// Writing failed, or the device did not answer after it.
inline constexpr std::int32_t transferFailed = 6;
// The client does not write images into the device.
inline constexpr std::int32_t notProvided = 7;

} // namespace flashOutcome
