#pragma once
// Writes catalogue images laid out as GNU msgfmt lays them out, in either byte order, for the
// cases that msgfmt refuses to write: empty translations, damaged tables, odd headers.

#include "framework/core/OvBinBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

struct MoMessage {
    std::string source;
    std::string translation;
};

namespace MoImage {

constexpr std::uint32_t headerSize = 28;
constexpr std::uint32_t sourceTableOffset = headerSize;

inline void wordSet(OvBinBuffer& image, std::uint32_t offset, std::uint32_t value, bool bigEndian) {
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t shift = bigEndian ? 24 - 8 * i : 8 * i;
        image[offset + i] = static_cast<ovU8>(value >> shift);
    }
}

inline std::uint32_t translationTableOffset(std::uint32_t count) {
    return sourceTableOffset + 8 * count;
}

// Header words, the source and translation tables, then every text with a zero byte after it.
inline OvBinBuffer write(const std::vector<MoMessage>& messages, bool bigEndian = false) {
    const auto count = static_cast<std::uint32_t>(messages.size());
    const std::uint32_t textsOffset = translationTableOffset(count) + 8 * count;
    OvBinBuffer image(textsOffset);
    wordSet(image, 0, 0x950412de, bigEndian);
    wordSet(image, 8, count, bigEndian);
    wordSet(image, 12, sourceTableOffset, bigEndian);
    wordSet(image, 16, translationTableOffset(count), bigEndian);
    std::uint32_t at = textsOffset;
    const auto textAdd = [&](std::uint32_t descriptor, const std::string& text) {
        wordSet(image, descriptor, static_cast<std::uint32_t>(text.size()), bigEndian);
        wordSet(image, descriptor + 4, at, bigEndian);
        image.append(static_cast<std::uint32_t>(text.size()) + 1,
                     reinterpret_cast<const ovU8*>(text.c_str()));
        at += static_cast<std::uint32_t>(text.size()) + 1;
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        textAdd(sourceTableOffset + 8 * i, messages[i].source);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        textAdd(translationTableOffset(count) + 8 * i, messages[i].translation);
    }
    return image;
}

// The header message with the given lines.
inline MoMessage header(const std::string& lines) {
    return {"", lines};
}

inline MoMessage utf8Header() {
    return header("Content-Type: text/plain; charset=UTF-8\n");
}

} // namespace MoImage
