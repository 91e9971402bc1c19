#pragma once
// Small text operations shared by the whole application. Comparisons are exact, unit by unit;
// positions count UTF-16 units from 0. The in-place ones change the caller's text.

#include "framework/core/OvString.h"

#include <cstdint>

void charReplace(OvString& text, char16_t from, char16_t to);
void charRemove(OvString& text, char16_t unit);
// Replaces every occurrence, searching again from the start after each replacement, so an
// occurrence that a replacement forms with its neighbours goes too. An empty searched text, or
// a replacement holding the searched text, leaves the text unchanged.
void textReplaceAll(OvString& text, const OvString& searched, const OvString& replacement);
// Removes the run of U+0020 blanks at the start; other white space stays.
void leadingBlanksTrim(OvString& text);

// Not empty and only '0'..'9'.
bool isDigitsOnly(const OvString& text);
// Not empty, only '0'..'9' and '.', at most one '.' (a lone "." passes).
bool isNumberText(const OvString& text);

// Removes every '<' ... '>' pair as a tag and turns "&lt;" into '<'; texts of up to five units
// come back unchanged.
OvString htmlStrip(const OvString& text);
// The text with its first occurrence of searched replaced; an empty searched text puts the
// replacement in front.
OvString textReplaceFirst(const OvString& text, const OvString& searched,
                          const OvString& replacement);
// Occurrences, overlapping ones included; an empty searched text counts length + 1.
std::int32_t occurrencesCount(const OvString& text, const OvString& searched);
// The two-letter language of a locale name such as "ru_RU"; a shorter name whole.
OvString localeLanguage(const OvString& localeName);
