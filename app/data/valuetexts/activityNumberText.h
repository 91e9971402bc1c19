#pragma once
// Radon activity numbers as the PX420 tables show them and sort them.

#include "app/data/valuetexts/activityValue.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <string_view>

// What stands for a value that no instrument can have measured.
inline constexpr const char16_t* activityNotValidText = u"-";

// The value in its shown unit with about four significant digits (one more in the curie
// unit), trailing zeros trimmed down to at least four units; "0.00" below 0.01, no decimals
// from 1000 on; activityNotValidText for NaN and for values beyond 32-bit whole numbers.
OvString activityNumberFormat(const activityValue& activity);
// The number of a value cell for sorting: a number text as it reads, "> n" as n + 1, anything
// else ("-", "< n", empty) as 0.
double valueTextParse(const OvString& text);
// 1 when the first value is greater, -1 when smaller, 0 when equal.
std::int32_t valueTextsCompare(const OvString& first, const OvString& second);
// One number a value cell ordered as the comparison orders the cells, for sorting many of
// them; a cell that does not read keys as 0.
std::uint64_t valueTextKey(std::u16string_view text);
