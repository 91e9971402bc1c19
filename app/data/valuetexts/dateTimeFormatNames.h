#pragma once
// The names under which the menus offer the date and time formats, in the interface language.

#include "framework/core/OvString.h"

#include <cstdint>

// "dd.mm.yyyy", "mm.dd.yyyy", "yyyy.mm.dd"; empty for any other code.
OvString dateFormatName(std::int32_t dateFormat);
// "24-hour" for code 0, "12-hour" for any other.
OvString timeFormatName(std::int32_t timeFormat);
