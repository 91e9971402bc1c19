#include "framework/core/OvStringStd.h"

const std::string& OvStringStd::nullString() {
    // A function-local static: made once even when two threads ask first, freed at exit.
    static const std::string empty;
    return empty;
}

std::uint32_t OvStringStd::cstrLengthGet(const char* text, std::uint32_t maximum) noexcept {
    if (text == nullptr) {
        return 0;
    }
    std::uint32_t length = 0;
    while (length < maximum && text[length] != '\0') {
        ++length;
    }
    return length;
}
