#pragma once
// Test helpers of the core library: readable OvString output, the captured failure of a
// call that must throw OvException and the names of parameterised cases.

#include "framework/core/OvException.h"
#include "framework/core/OvString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

// ASCII units as they are, every other unit as \uXXXX.
inline std::string ovTestText(const OvString& text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char16_t unit : text.view()) {
        if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += digits[(unit >> shift) & 0xF];
            }
        }
    }
    return out;
}

inline void PrintTo(const OvString& text, std::ostream* os) {
    *os << '"' << ovTestText(text) << '"';
}

// The OvException that the call throws; a test failure when it throws none.
template <class Call> OvException ovThrownBy(Call&& call) {
    try {
        call();
    } catch (const OvException& failure) {
        return failure;
    }
    ADD_FAILURE() << "no OvException was thrown";
    return OvException(0, 0, 0, OvString(), OvBaseIntfPtr());
}

// The message of the OvException that the call throws.
template <class Call> OvString ovThrownMessage(Call&& call) {
    return ovThrownBy(std::forward<Call>(call)).messageGet();
}

// A string array of the given texts.
inline OvStringArray ovTexts(std::initializer_list<const char16_t*> items) {
    return OvStringArray(items.begin(), items.end());
}

// A text as a parameterised case's name: ASCII letters and digits as they are, each run of other
// characters one underscore, none at either end; "Empty" when nothing is left. Texts that differ
// only in their punctuation get the same name: such a table names its cases itself.
inline std::string ovTestName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const bool kept =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!kept) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) {
            name += '_';
        }
        name += c;
        gap = false;
    }
    return name.empty() ? "Empty" : name;
}

// Units outside ASCII read as their code, "u0420".
inline std::string ovTestName(const OvString& text) {
    return ovTestName(ovTestText(text));
}

// A number in a case's name: "Minus" for the sign, '_' for the point; -2.5 reads Minus2_5.
inline std::string ovTestNumberName(double value) {
    std::ostringstream digits;
    digits.imbue(std::locale::classic());
    digits << std::setprecision(15) << std::fabs(value);
    return (std::signbit(value) ? "Minus" : "") + ovTestName(digits.str());
}

// An unsigned number as hexadecimal capitals of at least the width: 10 reads 0A.
inline std::string ovTestHexName(std::uint64_t value, int width = 2) {
    std::ostringstream digits;
    digits << std::hex << std::uppercase << std::setw(width) << std::setfill('0') << value;
    return digits.str();
}

// Names a table's case after its name field, which may be a phrase.
template <class Case> std::string ovCaseName(const ::testing::TestParamInfo<Case>& info) {
    return ovTestName(info.param.name);
}
