#pragma once
// Shown date and time texts rewritten from one format code to another, so the screens need
// not rebuild them from timestamps after the user picks another format.

#include "framework/core/OvString.h"

#include <cstdint>

// Between the 24-hour and the 12-hour form; whatever follows the hour is carried over. The
// hour before the first ':' must be a number (OvException otherwise), even when the codes are
// equal or not a 0/1 pair, which return the text unchanged. An empty text stays empty.
OvString timeTextConvert(const OvString& text, std::int32_t fromFormat, std::int32_t toFormat);
// The three fields around the first two '.' put in the order of the target code, as they
// stand; a text without two such points (the first after position 0) comes back unchanged.
// A source code outside 0..2 reads year.month.day.
OvString dateTextConvert(const OvString& text, std::int32_t fromFormat, std::int32_t toFormat);
