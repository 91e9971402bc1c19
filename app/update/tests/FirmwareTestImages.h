#pragma once
// A plain firmware text and its image as the maker's side would encipher it.

#include "app/data/files/stringCipher.h"
#include "app/update/firmwareImage.h"

#include <cstdint>

inline const OvString testFirmware = u":100000000C9434000C9446000C9446000C944600AA\n:00000001FF\n";

// The firmware enciphered under the key of the model word, version and image type.
inline OvString testImageFor(const OvString& modelWord, const OvString& version,
                             std::uint32_t imageType) {
    return stringCipher(firmwareKeyDerive(modelWord, version, imageType))
        .encrypt(testFirmware, false);
}
