#pragma once
// How spans and date-times persist in an object stream: their signed millisecond count as
// the one VAR_INT64 value of the stream's current block.

#include "framework/core/OvIntfPtr.h"

#include <cstdint>

// Both throw "Object is not an object stream" when the argument offers no stream interface.
void ovTimeStreamWrite(const OvBaseIntfPtr& stream, std::int64_t milliseconds);
// Whatever the stored value converts to as a signed 64-bit count; its conversion errors pass.
std::int64_t ovTimeStreamRead(const OvBaseIntfPtr& stream);
