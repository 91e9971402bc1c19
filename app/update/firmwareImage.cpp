#include "app/update/firmwareImage.h"

#include "app/data/files/stringCipher.h"
#include "app/update/firmwareKeys.h"

#include <string>

namespace {

constexpr std::uint32_t type2KeyLengthMin = 33;
// The cipher works on 8-byte blocks, written as two digits a byte: a text that ends inside a
// block is cut short and is refused rather than filled up.
constexpr std::uint32_t digitsPerBlock = 16;

OvString type1Key(const firmwareKeys::Keys& keys, const OvString& name) {
    return keys.type1Head + name + keys.type1Tail;
}

OvString type2Key(const firmwareKeys::Keys& keys, const OvString& name, const OvString& version) {
    std::u16string key(
        1, static_cast<char16_t>(name[name.length() - 1] << 8 | version[version.length() - 1]));
    for (const OvString& piece : {version, keys.type2FirstTag, keys.type2Separator, name,
                                  keys.type2SecondTag, keys.type2Separator, keys.type2ThirdTag}) {
        key += piece.view();
    }
    key += keys.type2ControlUnit;
    key += keys.type2ClosingPiece.view();
    for (std::size_t i = 0; key.size() < type2KeyLengthMin; ++i) {
        key += static_cast<char16_t>(key[i] + i * keys.type2FillStep);
    }
    for (std::size_t k = 1; k < key.size(); ++k) {
        key[k] = static_cast<char16_t>(key[k] + key[k - 1]);
    }
    return OvString::fromUnits(key);
}

} // namespace

OvString firmwareKeyDerive(const OvString& name, const OvString& version, std::uint32_t imageType) {
    const firmwareKeys::Keys keys = firmwareKeys::get();
    if (name.empty() || version.empty()) {
        return keys.fallbackMissingInputs;
    }
    switch (imageType) {
    case 2:
        return type2Key(keys, name, version);
    case 1:
        return type1Key(keys, name);
    default:
        return keys.fallbackOtherType;
    }
}

OvString firmwareImageDecipher(const OvString& image, const OvString& name, const OvString& version,
                               std::uint32_t imageType) {
    if (image.empty() || imageType == 0 || imageType > 2) {
        return OvString();
    }
    if (image.length() % digitsPerBlock != 0) {
        return OvString();
    }
    try {
        const stringCipher cipher(firmwareKeyDerive(name, version, imageType));
        return cipher.decrypt(image, false);
    } catch (...) {
        // A wrong key and damaged data look alike here; either leaves nothing to flash.
        return OvString();
    }
}
