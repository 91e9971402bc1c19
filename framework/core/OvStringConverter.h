#pragma once
// Conversion between the framework's UTF-16 texts and byte strings of a named encoding, over
// the C library's iconv. One converter per pair of requested names lives in a process-wide
// registry until exit. The internal encoding "UTF-16" (OvString::internalEncodingName) is the
// machine's own UTF-16 byte order without a byte-order mark.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvSharedPtr.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <string>
#include <string_view>

class OvStringConverter {
public:
    // The shared converter to encoding `to` from encoding `from`, made on the first request.
    // Names are compared without case and may end in "//TRANSLIT" or "//IGNORE"; each
    // distinct pair of whole names has its own converter. Raises OvException for a name the
    // library does not know or a pair it refuses.
    static OvSharedPtr<OvStringConverter> converterGet(const std::string& to,
                                                       const std::string& from);

    // The text's units as the source encoding's 16-bit units, converted to target bytes.
    std::string bytesFromString(const OvString& text) const;
    // Source bytes converted to the target encoding, read as 16-bit units.
    OvString stringFromBytes(std::string_view bytes) const;
    // Source bytes to target bytes. The converter never changes, so threads may share it.
    OvBinBuffer bufferConvert(const OvBinBuffer& input) const;

    const std::string& targetNameGet() const noexcept { return to_; }
    const std::string& sourceNameGet() const noexcept { return from_; }

private:
    // How an encoding writes: the byte-order mark in front of its first character, and
    // whether its 16-bit units have the low byte first.
    struct Layout {
        std::uint32_t leadInLength = 0;
        bool lowByteFirst = false;
    };

    OvStringConverter(const std::string& to, const std::string& from);

    static Layout layoutMeasure(const std::string& libraryName);
    // Returns when the failure was a full output chunk; raises for any other.
    void errorCheck(int errorNumber) const;

    std::string to_;
    std::string from_;
    // The names handed to the library: the internal name replaced by its byte-order form.
    std::string libraryTo_;
    std::string libraryFrom_;
    Layout target_;
    Layout source_;
    bool ignoresInvalid_;
};
