#pragma once
// The keys that the program's enciphered formats depend on. They are the program's own choice
// and are built in: no setting changes them, so texts enciphered under other values read back
// only in a build whose values here are those. Their setters (for the DES derivation keys,
// OvDesDerivationKeys::set) replace them at run time; only tests call them.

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

// The pieces that firmware-image keys are built from, with the image's model word, version and
// type. They must equal those of the side that enciphers the images.
// Taken when the model word or the version is missing (46 printable characters, no blanks).
inline constexpr const char16_t* firmwareFallbackKeyMissingInputs =
    u"TelmoLab-firmware-key:name-or-version-missing!";
// Taken for an image type other than 1 and 2 (37 printable characters, no blanks).
inline constexpr const char16_t* firmwareFallbackKeyOtherType =
    u"TelmoLab-firmware-key:other-imagekind";
// Type 1: head (7 characters), model word, tail (22 characters).
inline constexpr const char16_t* firmwareType1Head = u"TLfw#1<";
inline constexpr const char16_t* firmwareType1Tail = u">TelmoLab-firmware-key";
// Type 2: version, first tag (4), separator (1), model word, second tag (4), separator, third
// tag (3), control unit (below 32), closing piece (1); filled up to 33 units by the fill step.
inline constexpr const char16_t* firmwareType2FirstTag = u"<fw2";
inline constexpr const char16_t* firmwareType2Separator = u"|";
inline constexpr const char16_t* firmwareType2SecondTag = u"TLab";
inline constexpr const char16_t* firmwareType2ThirdTag = u"v2>";
inline constexpr char16_t firmwareType2ControlUnit = 0x1D;
inline constexpr const char16_t* firmwareType2ClosingPiece = u"#";
inline constexpr std::uint16_t firmwareType2FillStep = 7;

// The bootloader clients' model words: 5 characters for the PX420's, 8 letters for the
// TelmoOne's.
inline constexpr const char16_t* firmwareModelWordPx420 = u"PX420";
inline constexpr const char16_t* firmwareModelWordTelmoOne = u"TelmoOne";

} // namespace OvKeyDefaults
