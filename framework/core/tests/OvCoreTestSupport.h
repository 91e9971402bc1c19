#pragma once
// Test helpers of the core library: readable OvString output and the captured failure of a
// call that must throw OvException.

#include "framework/core/OvException.h"
#include "framework/core/OvString.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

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
