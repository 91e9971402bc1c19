#include "app/data/files/stringCipher.h"

#include "framework/codecs/OvCRC32_IEEE802_3.h"
#include "framework/codecs/OvCompressEncrypt.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t keyLengthMin = 32;
constexpr std::uint32_t checksumDigits = 8;

} // namespace

stringCipher::stringCipher(const OvString& key) {
    if (key.length() < keyLengthMin) {
        OvException::Throw(u"Key is too short");
    }
    key_ = key;
}

OvString stringCipher::encrypt(const OvString& text, bool withChecksum) const {
    return transform(text, true, withChecksum);
}

OvString stringCipher::decrypt(const OvString& text, bool withChecksum) const {
    return transform(text, false, withChecksum);
}

OvString stringCipher::transform(const OvString& text, bool encrypt, bool withChecksum) const {
    if (key_.empty() || text.empty()) {
        return OvString();
    }
    if (encrypt) {
        const OvString cipherText = stringCompressEncrypt(text, key_);
        if (!withChecksum) {
            return cipherText;
        }
        const OvString suffix =
            OvString::format(OvLocale::defaultGet(), u"%08x", OvVariant(crcGet(cipherText)));
        return cipherText + OvString::toUpper(suffix, OvLocale::defaultGet());
    }
    if (withChecksum) {
        const std::uint32_t n = text.length();
        if (n <= checksumDigits) {
            OvException::Throw(u"Invalid data length");
        }
        const std::uint32_t stored =
            OvString::toULong(text.substr(n - checksumDigits), 16, OvLocale::defaultGet());
        if (stored != crcGet(text.substr(0, n - checksumDigits))) {
            return OvString();
        }
    }
    // The suffix's four bytes form a last block past the stated length: deciphering drops it.
    return stringDecryptDecompress(text, key_);
}

void stringCipher::decryptBytes(OvBinBuffer cipher, const OvTextUnitsOutput& output) const {
    if (!cipher.empty()) {
        textDecryptDecompress(std::move(cipher), key_, output);
    }
}

std::uint32_t stringCipher::crcGet(const OvString& text) {
    std::vector<ovU8> bytes(static_cast<std::size_t>(text.length()) * 2);
    for (std::uint32_t i = 0; i < text.length(); ++i) {
        bytes[2 * i] = static_cast<ovU8>(text[i]);
        bytes[2 * i + 1] = static_cast<ovU8>(text[i] >> 8);
    }
    const OvCRC32_IEEE802_3 crc(bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                                OvCRC32_IEEE802_3::defaultInitial);
    return crc.valueGet();
}
