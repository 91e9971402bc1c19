#pragma once
// The order of firmware version texts ("1.9" < "1.10" < "2.0"): the texts are compared part by
// part between the points, parts of decimal digits by their value, other parts as texts. An
// empty text is below every other one; a text that is the beginning of another, point by
// point, is below it.
//
//   if (firmwareVersionCompare(offered, installed) > 0) { ... }

#include "framework/core/OvString.h"

#include <cstdint>

// -1, 0 or 1, as a is below, equal to or above b.
std::int32_t firmwareVersionCompare(const OvString& a, const OvString& b);

// A text that two versions share exactly when they compare equal ("1.010" and "1.10"): the
// leading zeros of number parts dropped. For finding equal versions among many at once.
OvString firmwareVersionKey(const OvString& version);
