#pragma once
// Small routines between the framework and the platform's run-time library.

[[nodiscard]] bool ovIsNotInfinite(float value) noexcept;
[[nodiscard]] bool ovIsNaN(float value) noexcept;
[[nodiscard]] double ovAbs(double value) noexcept;
// Raises OvException with the text taken as a format without arguments.
[[noreturn]] void ovThrow(const char16_t* message);
