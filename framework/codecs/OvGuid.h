#pragma once
// The 16-byte identifier structure and its two text forms. Wherever it is handled as 16
// bytes (raw text, streams, comparison) the bytes are in storage order: Data1 little-endian,
// Data2 little-endian, Data3 little-endian, then the eight bytes of Data4.
//
//   guidToString(guid, true)    // "00112233-4455-6677-8899-AABBCCDDEEFF"
//   guidToString(guid, false)   // "33221100554477668899AABBCCDDEEFF" (the stored bytes)

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <array>
#include <cstdint>

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<ovU8, 8> Data4{};

    friend bool operator==(const GUID&, const GUID&) = default;
};

using OvGuidBytes = std::array<ovU8, 16>;

// The 16 bytes in storage order, and back.
OvGuidBytes guidBytesGet(const GUID& guid) noexcept;
GUID guidFromBytes(const ovU8* bytes) noexcept;

// Dashed form (36 upper-case characters 8-4-4-4-12, no braces) or raw form (the 16 stored
// bytes as 32 upper-case digits).
OvString guidToString(const GUID& guid, bool dashed);
// Reads the first dashed form (braces optional, each on its own) or, failing that at a
// position, the first 32 hexadecimal digits found in the text; digits of either case, text
// around the form ignored. An empty text gives the zero GUID; a text holding neither form
// raises "'%s' is not a valid GUID string".
GUID guidFromString(const OvString& text);
