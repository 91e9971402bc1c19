#pragma once
// The languages that the catalogues know: one constant table of ISO 639-1 languages whose row
// index identifies a language throughout the translation code (-1 stands for none), and the
// number of plural forms that a catalogue of each language must give.

#include <array>
#include <cstdint>

struct iso639Language {
    // Two lower-case ASCII letters.
    const char16_t* code;
    // Alternative names are separated by "; ".
    const char16_t* englishName;
    // The language's name in its own language and script.
    const char16_t* nativeName;
};

inline constexpr std::int32_t iso639LanguageCount = 178;

extern const std::array<iso639Language, iso639LanguageCount> iso639Languages;

// The plural-forms count of the row, or 0 when none is known (also for -1 and any index outside
// the table).
std::int32_t iso639PluralFormsCount(std::int32_t index);
