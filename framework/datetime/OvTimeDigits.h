#pragma once
// Numbers of the date and time texts: ASCII decimal digits without grouping, as the default
// locale writes them.

#include "framework/core/OvString.h"

#include <cstdint>

// Appends the value with zeros after its sign up to width units, as printf's "%0<width>d".
void ovTimeDigitsAppend(OvString& out, std::int64_t value, std::uint32_t width);
