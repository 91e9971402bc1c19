#pragma once
// The operating system's text for an error code.

#include "framework/core/OvString.h"

#include <cstdint>

// The system's message for the code as it delivers it; "Unknown OS error %lx" with the code
// when the system has none. Throws nothing of its own.
OvString osErrorStringGet(std::uint32_t code);
