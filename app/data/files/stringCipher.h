#pragma once
// Printable enciphering of a text under a key text of at least 32 characters: the text is
// deflated, DES-enciphered and written as upper-case hexadecimal digits (OvCompressEncrypt).
// On request an eight-digit CRC-32 suffix guards the cipher text. Immutable, so any thread may
// use one.
//
//   const stringCipher cipher(key);            // "Key is too short" under 32 characters
//   const OvString hex = cipher.encrypt(text, false);
//   const OvString back = cipher.decrypt(hex, false);

#include "framework/codecs/OvCompressEncrypt.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"

#include <cstdint>

class stringCipher {
public:
    explicit stringCipher(const OvString& key);

    // The cipher text, followed by its checksum suffix when asked; the empty text stays empty.
    OvString encrypt(const OvString& text, bool withChecksum) const;
    // The plain text. With the checksum: a text of 1 to 8 characters raises "Invalid data
    // length" and a suffix that disagrees gives the empty text. Damaged cipher texts and
    // wrong keys raise the codec's errors.
    OvString decrypt(const OvString& text, bool withChecksum) const;
    // The plain text of cipher bytes, the values of a cipher text's digit pairs (no checksum),
    // handed over piece by piece: what decrypt gives for their digits, without the text of
    // the digits or of the whole plain text. Nothing for no bytes.
    void decryptBytes(OvBinBuffer cipher, const OvTextUnitsOutput& output) const;

private:
    OvString transform(const OvString& text, bool encrypt, bool withChecksum) const;
    // The CRC-32 register over the text's code units, low byte first, not inverted.
    static std::uint32_t crcGet(const OvString& text);

    OvString key_;
};
