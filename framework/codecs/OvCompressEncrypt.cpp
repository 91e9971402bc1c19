#include "framework/codecs/OvCompressEncrypt.h"

#include "framework/codecs/OvDesCodec.h"
#include "framework/codecs/OvZipCompressor.h"
#include "framework/codecs/OvZipDecompressor.h"
#include "framework/core/OvCoreRtl.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// Code units from bytes that come in pieces, low byte first, handed on in chunks as they
// come: long texts are the rule here.
class unitsConverter {
public:
    explicit unitsConverter(const OvTextUnitsOutput& output) : output_(output) {}

    void append(const ovU8* bytes, std::uint32_t count) {
        if (count == 0) {
            return;
        }
        any_ = true;
        if (pending_) {
            const char16_t unit = static_cast<char16_t>(*pending_ | bytes[0] << 8);
            output_(std::u16string_view(&unit, 1));
            pending_.reset();
            ++bytes;
            --count;
        }
        std::array<char16_t, chunkUnits> chunk;
        for (std::uint32_t start = 0; start + 1 < count;) {
            const std::uint32_t units = std::min<std::uint32_t>(chunkUnits, (count - start) / 2);
            for (std::uint32_t i = 0; i < units; ++i, start += 2) {
                chunk[i] = static_cast<char16_t>(bytes[start] | bytes[start + 1] << 8);
            }
            output_(std::u16string_view(chunk.data(), units));
        }
        if (count % 2 != 0) {
            pending_ = bytes[count - 1];
        }
    }

    // An odd last byte is dropped, but counts as something inflated.
    bool nothingConverted() const noexcept { return !any_; }

private:
    static constexpr std::size_t chunkUnits = 4096;

    const OvTextUnitsOutput& output_;
    std::optional<ovU8> pending_;
    bool any_ = false;
};

// What deflate packs into a byte of the usual texts (UTF-16 digits and separators: about
// five bytes). A long text is sized once for it, where regrowing copies it into fresh memory.
constexpr std::size_t unitsPerCompressedByte = 3;

OvBinBuffer deciphered(OvBinBuffer data, const OvString& key) {
    OvDesCodec(key).decipherInPlace(data);
    return data;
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
    const OvBinBuffer compressed = deciphered(data, key);
    OvZipDecompressor decompressor;
    return decompressor.decompress(compressed);
}

OvString stringCompressEncrypt(const OvString& text, const OvString& key) {
    if (text.empty()) {
        return OvString();
    }
    return OvString::fromBinBuffer(binBufferCompressEncrypt(textBytesGet(text), key));
}

void textDecryptDecompress(OvBinBuffer data, const OvString& key, const OvTextUnitsOutput& output) {
    const OvBinBuffer compressed = deciphered(std::move(data), key);
    unitsConverter converter(output);
    OvZipDecompressor decompressor;
    decompressor.decompress(compressed, [&converter](const ovU8* bytes, std::uint32_t count) {
        converter.append(bytes, count);
    });
    if (converter.nothingConverted()) {
        ovThrow(u"Vector position is out of bounds");
    }
}

OvString textDecryptDecompress(OvBinBuffer data, const OvString& key) {
    OvString text;
    // The enciphered layout is a few bytes longer than the stream it holds.
    text.resize(static_cast<std::uint32_t>(std::min<std::size_t>(
        unitsPerCompressedByte * data.length(), OvZipDecompressor::outputLimit / 2)));
    text.resize(0);
    textDecryptDecompress(std::move(data), key,
                          [&text](std::u16string_view units) { text.append(units); });
    return text;
}

OvString stringDecryptDecompress(const OvString& hexText, const OvString& key) {
    if (hexText.empty()) {
        return OvString();
    }
    return textDecryptDecompress(OvString::toBinBuffer(hexText), key);
}
