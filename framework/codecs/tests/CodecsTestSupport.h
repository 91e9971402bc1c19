#pragma once
// Helpers of the codecs tests: byte buffers from literals and readable failure output.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <string_view>

namespace codecstest {

// The characters of the text as bytes, embedded zeros included.
inline OvBinBuffer bytesOf(std::string_view text) {
    return OvBinBuffer(reinterpret_cast<const ovU8*>(text.data()),
                       static_cast<std::uint32_t>(text.size()));
}

// The bytes written as pairs of hexadecimal digits.
inline OvBinBuffer hexBytes(const char16_t* digits) {
    return OvString::toBinBuffer(OvString(digits));
}

inline std::string hexOf(const OvBinBuffer& bytes) {
    return ovTestText(OvString::fromBinBuffer(bytes));
}

} // namespace codecstest
