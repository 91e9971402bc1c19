#include "framework/codecs/OvCompressEncrypt.h"

#include "framework/codecs/OvDesCodec.h"
#include "framework/codecs/OvZipCompressor.h"
#include "framework/codecs/OvZipDecompressor.h"
#include "framework/core/OvCoreRtl.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t maximumCompression = 9;
constexpr std::int32_t defaultMemLevel = 8;
constexpr std::int32_t defaultStrategy = 0;
// The search of zlib's default level. The stream stays a level-9 one (its header reads 0x78
// 0xDA) that every inflater reads, but level 9's own search costs several times as much on
// long repetitive texts, such as a data file's body, and saves little.
constexpr OvZipSearchLimits defaultLevelSearch{8, 16, 128, 128};

OvBinBuffer textBytesGet(const OvString& text) {
    OvBinBuffer bytes(text.length() * 2);
    for (std::uint32_t i = 0; i < text.length(); ++i) {
        bytes.data()[2 * i] = static_cast<ovU8>(text[i]);
        bytes.data()[2 * i + 1] = static_cast<ovU8>(text[i] >> 8);
    }
    return bytes;
}

// An odd last byte is dropped. Long texts are the rule here: the text is made in one buffer,
// sized first, with no copy of it.
OvString textFromBytes(const OvBinBuffer& bytes) {
    constexpr std::size_t chunkUnits = 4096;
    const std::uint32_t length = bytes.length() / 2;
    OvString text;
    text.resize(length);
    text.resize(0);
    std::array<char16_t, chunkUnits> chunk;
    for (std::uint32_t start = 0; start < length; start += chunkUnits) {
        const std::size_t count = std::min<std::size_t>(chunkUnits, length - start);
        const ovU8* pair = bytes.data() + 2 * static_cast<std::size_t>(start);
        for (std::size_t i = 0; i < count; ++i, pair += 2) {
            chunk[i] = static_cast<char16_t>(pair[0] | pair[1] << 8);
        }
        text.append(std::u16string_view(chunk.data(), count));
    }
    return text;
}

} // namespace

OvBinBuffer binBufferCompressEncrypt(const OvBinBuffer& data, const OvString& key) {
    OvZipCompressor compressor(maximumCompression, defaultMemLevel, defaultStrategy);
    compressor.searchLimitsSet(defaultLevelSearch);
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
