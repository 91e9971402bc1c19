#include "framework/codecs/OvCompressEncrypt.h"

#include "framework/codecs/OvDesCodec.h"
#include "framework/codecs/OvZipCompressor.h"
#include "framework/codecs/OvZipDecompressor.h"
#include "framework/core/OvCoreRtl.h"

#include <string>

namespace {

constexpr std::int32_t maximumCompression = 9;
constexpr std::int32_t defaultMemLevel = 8;
constexpr std::int32_t defaultStrategy = 0;

OvBinBuffer textBytesGet(const OvString& text) {
    OvBinBuffer bytes(text.length() * 2);
    for (std::uint32_t i = 0; i < text.length(); ++i) {
        bytes.data()[2 * i] = static_cast<ovU8>(text[i]);
        bytes.data()[2 * i + 1] = static_cast<ovU8>(text[i] >> 8);
    }
    return bytes;
}

// An odd last byte is dropped.
OvString textFromBytes(const OvBinBuffer& bytes) {
    std::u16string units(bytes.length() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(bytes.data()[2 * i] | bytes.data()[2 * i + 1] << 8);
    }
    return OvString::fromUnits(units);
}

} // namespace

OvBinBuffer binBufferCompressEncrypt(const OvBinBuffer& data, const OvString& key) {
    OvZipCompressor compressor(maximumCompression, defaultMemLevel, defaultStrategy);
    const OvBinBuffer compressed = compressor.compress(data);
    const OvDesCodec codec(key);
    OvBinBuffer result;
    codec.process(compressed, result, true);
    return result;
}

OvBinBuffer binBufferDecryptDecompress(const OvBinBuffer& data, const OvString& key) {
    const OvDesCodec codec(key);
    OvBinBuffer compressed;
    codec.process(data, compressed, false);
    OvZipDecompressor decompressor;
    return decompressor.decompress(compressed);
}

OvString stringCompressEncrypt(const OvString& text, const OvString& key) {
    if (text.empty()) {
        return OvString();
    }
    return OvString::fromBinBuffer(binBufferCompressEncrypt(textBytesGet(text), key));
}

OvString stringDecryptDecompress(const OvString& hexText, const OvString& key) {
    if (hexText.empty()) {
        return OvString();
    }
    const OvBinBuffer bytes = binBufferDecryptDecompress(OvString::toBinBuffer(hexText), key);
    if (bytes.empty()) {
        ovThrow(u"Vector position is out of bounds");
    }
    return textFromBytes(bytes);
}
