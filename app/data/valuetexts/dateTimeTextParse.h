#pragma once
// Date and time texts read back into numbers for a format code, and compared that way for
// sorting. A text too short, or a 12-hour text without its suffix or colon after the start,
// reads as all zeros; a field window that is not a decimal number throws OvException. Codes
// outside the list read as all zeros.

#include "framework/core/OvString.h"

#include <cstdint>
#include <string_view>

// Fixed windows of a text of at least ten units; what lies between or after them is not read.
void dateTextParse(const OvString& text, std::int32_t dateFormat, std::uint32_t& year,
                   std::uint32_t& month, std::uint32_t& day);
// The hour on the 24-hour scale.
void timeTextParse(const OvString& text, std::int32_t timeFormat, std::uint32_t& hour,
                   std::uint32_t& minute, std::uint32_t& second);

// 1 when the first text is later, -1 when earlier, 0 when equal.
std::int32_t dateTextsCompare(const OvString& first, const OvString& second,
                              std::int32_t dateFormat);
std::int32_t timeTextsCompare(const OvString& first, const OvString& second,
                              std::int32_t timeFormat);

// One number a text, ordered as the comparisons above order the texts (equal exactly when they
// compare equal), for sorting many texts: a date below 2^28, a time below 2^46. A text whose
// fields do not read as numbers keys as all zeros, with the texts too short to hold them.
std::uint64_t dateTextKey(std::u16string_view text, std::int32_t dateFormat);
std::uint64_t timeTextKey(std::u16string_view text, std::int32_t timeFormat);
