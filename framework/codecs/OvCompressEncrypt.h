#pragma once
// The protection of the application's data files and firmware images: deflate (zlib, level
// 9 with the default level's search) then DES under a key text, and back. The text forms
// carry a text's UTF-16 code units, low byte first, and write the enciphered bytes as
// upper-case hexadecimal digits. Stateless: every call builds and ends its own codec and zip
// objects, so any thread may call them.
//
//   const OvString hex = stringCompressEncrypt(text, key);
//   const OvString back = stringDecryptDecompress(hex, key);   // == text

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"

#include <functional>
#include <string_view>

// The enciphered layout of the deflated data; an empty buffer gives the 8-byte layout of
// nothing. A key shorter than 32 UTF-8 bytes raises "Codec key is too short".
OvBinBuffer binBufferCompressEncrypt(const OvBinBuffer& data, const OvString& key);
// The inflated content of the deciphered data. A wrong key or damaged data raises the
// codec's or the decompressor's error.
OvBinBuffer binBufferDecryptDecompress(const OvBinBuffer& data, const OvString& key);

// The text whose code units, low byte first, the data enciphers; an odd last byte is dropped.
// Data that inflates to nothing is refused ("Vector position is out of bounds"), as are the
// errors above.
OvString textDecryptDecompress(OvBinBuffer data, const OvString& key);
// The same text handed over piece by piece as it is inflated, in order, for readers that
// need no text of the whole.
using OvTextUnitsOutput = std::function<void(std::u16string_view units)>;
void textDecryptDecompress(OvBinBuffer data, const OvString& key, const OvTextUnitsOutput& output);

// Hexadecimal text of the text's enciphered form; an empty text gives an empty text and
// the key is not examined.
OvString stringCompressEncrypt(const OvString& text, const OvString& key);
// The text that hexText enciphers; an empty text gives an empty text and the key is not
// examined. Digits of either case are read; anything but whole pairs of hexadecimal digits
// is refused, as is a text that deciphers to nothing ("Vector position is out of bounds").
OvString stringDecryptDecompress(const OvString& hexText, const OvString& key);
