#include "framework/codecs/OvDesCodec.h"

#include "framework/codecs/OvDesDerivationKeys.h"
#include "framework/core/OvException.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr std::uint32_t blockSize = 8;
constexpr std::uint32_t lengthPrefixSize = 4;
constexpr std::size_t keyTextBytes = 32;

std::uint64_t blockLoad(const ovU8* bytes) noexcept {
    std::uint64_t block = 0;
    for (std::uint32_t i = 0; i < blockSize; ++i) {
        block = block << 8 | bytes[i];
    }
    return block;
}

void blockStore(std::uint64_t block, ovU8* bytes) noexcept {
    for (std::uint32_t i = blockSize; i-- > 0;) {
        bytes[i] = static_cast<ovU8>(block);
        block >>= 8;
    }
}

std::uint32_t roundedUpToBlocks(std::uint32_t length) {
    return (length + blockSize - 1) / blockSize * blockSize;
}

// Four passes, each XORing the next eight key bytes into the working block and enciphering
// it under one derivation key. A zero byte is read again for every later position, so it
// and whatever follows it add nothing.
std::uint64_t keyTextFold(const std::string& keyText) {
    const OvDesDerivationKeys::Keys derivationKeys = OvDesDerivationKeys::get();
    std::uint64_t working = 0;
    std::size_t position = 0;
    for (const std::uint64_t derivationKey : derivationKeys) {
        for (int j = 0; j < 8; ++j) {
            const auto byte = static_cast<ovU8>(keyText[position]);
            working ^= static_cast<std::uint64_t>(byte) << (56 - 8 * j);
            if (byte != 0) {
                ++position;
            }
        }
        working = OvDesCore::blockProcess(working, OvDesCore::roundKeysBuild(derivationKey), true);
    }
    return working;
}

} // namespace

OvDesCodec::OvDesCodec(const OvString& key) {
    const std::string keyText = OvString::toUtf8(key);
    if (keyText.size() < keyTextBytes) {
        OvException::Throw(u"Codec key is too short");
    }
    // Bits 1 to 56 of the folded block are C0 and D0; bits 57 to 64 are dropped.
    roundKeys_ = OvDesCore::roundKeysBuild(keyTextFold(keyText) >> 8);
}

void OvDesCodec::blocksProcess(OvBinBuffer& data, bool forward) const noexcept {
    for (std::uint32_t offset = 0; offset < data.length(); offset += blockSize) {
        ovU8* block = data.data() + offset;
        blockStore(OvDesCore::blockProcess(blockLoad(block), roundKeys_, forward), block);
    }
}

void OvDesCodec::process(const OvBinBuffer& input, OvBinBuffer& output, bool encode) const {
    const std::uint32_t n = input.length();
    if (encode) {
        OvBinBuffer layout(roundedUpToBlocks(lengthPrefixSize + n));
        for (std::uint32_t i = 0; i < lengthPrefixSize; ++i) {
            layout.data()[i] = static_cast<ovU8>(n >> (8 * i));
        }
        if (n != 0) {
            std::memcpy(layout.data() + lengthPrefixSize, input.data(), n);
        }
        blocksProcess(layout, true);
        output = std::move(layout);
        return;
    }

    output = input;
    decipherInPlace(output);
}

void OvDesCodec::decipherInPlace(OvBinBuffer& data) const {
    data.resize(roundedUpToBlocks(data.length()));
    blocksProcess(data, false);
    const std::uint32_t m = data.length();
    if (m == 0) {
        return;
    }
    std::uint32_t stored = 0;
    for (std::uint32_t i = lengthPrefixSize; i-- > 0;) {
        stored = stored << 8 | data.data()[i];
    }
    if (stored > m - lengthPrefixSize) {
        OvException::Throw(u"Invalid decoded block length encountered");
    }
    std::memmove(data.data(), data.data() + lengthPrefixSize, stored);
    data.resize(stored);
}
