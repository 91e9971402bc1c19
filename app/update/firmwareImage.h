#pragma once
// Firmware images travel as the string cipher's hexadecimal text, enciphered under a key that
// is built at run time from the bootloader client's model word, the image's version and its
// type, and the pieces of firmwareKeys. The key is never stored. Stateless: any thread may
// call these, several at once.
//
//   const OvString plain = firmwareImageDecipher(download, u"PX420", u"2.1", 2);
//   if (plain.empty()) { /* nothing to flash */ }

#include "framework/core/OvString.h"

#include <cstdint>

// The key of one image. Type 1: head, name, tail, the same for every version of a model.
// Type 2: a 16-bit running sum over a text of the name's and version's last units, the
// version, the name and the tags, filled up to 33 units when shorter. A missing name or
// version and every other type give the fallback keys.
OvString firmwareKeyDerive(const OvString& name, const OvString& version, std::uint32_t imageType);

// The plain firmware text, or the empty text when there is nothing to decipher (an empty
// image, a type other than 1 and 2) or deciphering fails for any reason: a key the cipher
// refuses, digits that are not whole pairs of hexadecimal digits or not whole cipher blocks,
// a wrong key, damaged data. The caller cannot tell these apart and needs not: each leaves
// nothing to flash.
OvString firmwareImageDecipher(const OvString& image, const OvString& name, const OvString& version,
                               std::uint32_t imageType);
