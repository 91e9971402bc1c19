#pragma once
// Default values of the keys that the program's enciphered formats depend on. They are the
// program's own choice: texts enciphered under other values cannot be read back until those
// values are configured. Each default can be replaced at run time by its setter (for the
// DES derivation keys, OvDesDerivationKeys::set), which the program's settings drive.

#include <array>
#include <cstdint>

namespace OvKeyDefaults {

// The four fixed 56-bit keys F1 to F4 that fold a DES key text into the codec's key: bits
// 1 to 28 (C0) in the upper half of the 56, bits 29 to 56 (D0) in the lower half.
inline constexpr std::array<std::uint64_t, 4> desDerivationKeys = {
    0x3A7C91E4D25B68,
    0xC41F0B9A6E2D75,
    0x5E93D7086CA1F2,
    0x9B26E5C7F3408D,
};

// The data files' header key, and the secret that ends every body key: a body key is the
// file's time stamp, serial-number text and device id, then this secret (only a key's first
// 32 UTF-8 bytes count, so the per-file parts lead). Each at least 32 characters.
inline constexpr const char16_t* dataFileHeaderKey = u"TelmoLab data file header key 2026/1.0";
inline constexpr const char16_t* dataFileBodyKeySecret = u"TelmoLab data file body key secret 1.0";

} // namespace OvKeyDefaults
