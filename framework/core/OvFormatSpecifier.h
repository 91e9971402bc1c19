#pragma once
// One printf-like conversion specifier of a format pattern, read by hand. It accepts
// exactly what this expression matches at the "%", backtracking included:
//   %([-+0 #]|[0-9]+\$)?([0-9]+|\*)?(?:\.([0-9]+|\*))?([hljztL]{1,2}|I32|I64)?([cdiopuxXaAeEgGfs])
// so "%0$d" is position 0, and "%-+5d", "%1$-5d", "%5%" and "%.f" are no specifiers.

#include <cstddef>
#include <string_view>

struct OvFormatSpecifier {
    // One of "-+0 #", or 0 for none.
    char16_t flag = 0;
    // The digits before "$"; empty for a sequential specifier.
    std::u16string_view position;
    // Digits or "*"; empty when not given.
    std::u16string_view width;
    std::u16string_view precision;
    // "h", "hh", "l", "ll", "L", "I32", "I64" and the like; empty when not given.
    std::u16string_view length;
    char16_t conversion = 0;
    // Offset just after the specifier.
    std::size_t end = 0;

    // Reads the specifier whose "%" is at start; false when none starts there.
    static bool parse(std::u16string_view pattern, std::size_t start, OvFormatSpecifier& specifier);
};
