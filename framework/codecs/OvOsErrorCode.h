#pragma once
// The calling thread's last OS error code (errno); read it right after the failing call.
// The text of a code is osErrorStringGet (framework/core/OvOsErrorText.h).

#include "framework/core/OvOsErrorText.h"

#include <cstdint>

std::uint32_t osErrorCodeGet() noexcept;
