#pragma once
// Number texts made without the user's locale: ASCII digits, '.' as the decimal point, no
// grouping.

#include "framework/core/OvString.h"

#include <cstdint>

// The decimal digits of the value with '0' put in front up to width units; never cut.
OvString numberPad(std::uint32_t value, std::uint32_t width);
// An optional '-', the integer part and, for decimals 1 to 8, '.' and exactly that many
// digits; halves round away from zero and a negative value that rounds to zero keeps its
// sign. The magnitude must stay below 2^32 after rounding.
OvString realTextFormat(double value, std::uint32_t decimals);
