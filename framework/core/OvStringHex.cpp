// Bytes as hexadecimal text and back. Text that is not whole pairs of hexadecimal digits is
// refused rather than decoded in part.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvString.h"

namespace {

[[noreturn]] void notHexDigitFail(const OvString& text, std::uint32_t position) {
    const OvString pattern = OvCoreHooks::translate(
        u"Could not convert string '%s' to binary buffer: '%c' at position %u is not a "
        u"hexadecimal digit");
    OvException::Throw(pattern.c_str(), text, text[position], position);
}

} // namespace

OvString OvString::fromBinBuffer(const OvBinBuffer& buffer) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    OvString text;
    text.text_.resize(static_cast<std::size_t>(buffer.length()) * 2);
    for (std::uint32_t i = 0; i < buffer.length(); ++i) {
        text.text_[2 * i] = digits[buffer.data()[i] >> 4];
        text.text_[2 * i + 1] = digits[buffer.data()[i] & 0x0F];
    }
    return text;
}

OvBinBuffer OvString::toBinBuffer(const OvString& text) {
    if (text.length() % 2 != 0) {
        const OvString pattern = OvCoreHooks::translate(
            u"Could not convert string '%s' to binary buffer: odd number of hexadecimal digits");
        OvException::Throw(pattern.c_str(), text);
    }
    OvBinBuffer buffer(text.length() / 2);
    for (std::uint32_t i = 0; i < text.length(); i += 2) {
        const int high = ovHexDigitValue(text[i]);
        if (high < 0) {
            notHexDigitFail(text, i);
        }
        const int low = ovHexDigitValue(text[i + 1]);
        if (low < 0) {
            notHexDigitFail(text, i + 1);
        }
        buffer.data()[i / 2] = static_cast<ovU8>(high << 4 | low);
    }
    return buffer;
}
