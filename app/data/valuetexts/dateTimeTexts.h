#pragma once
// Date-time texts: a date text, one blank, a time text (which may hold a blank of its own, as
// in "9:05 a.m.").

#include "app/data/valuetexts/dateTimeFormats.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <string_view>

OvString dateTimeTextJoin(const OvString& date, const OvString& time);
// Cuts at the first blank; false, parts untouched, when there is none or it starts the text.
bool dateTimeTextSplit(const OvString& text, OvString& date, OvString& time);
// Each half converted by itself; unchanged when both pairs of codes are equal or the text does
// not split.
OvString dateTimeTextConvert(const OvString& text, std::int32_t fromDate, std::int32_t toDate,
                             std::int32_t fromTime, std::int32_t toTime);
// By the dates first, then by the times: 1 when the first is later, -1 earlier, 0 equal. A
// text that does not split compares as empty date and time.
std::int32_t dateTimeTextsCompare(const OvString& first, const OvString& second,
                                  dateTimeFormats formats);
// One number a text ordered as the comparison orders the texts, for sorting many of them; a
// date or time that does not read keys as zeros.
std::uint64_t dateTimeTextKey(std::u16string_view text, dateTimeFormats formats);
