// libFuzzer entry for the road that opens protected data: decipher, then inflate. The first
// byte picks how the rest arrives: as enciphered bytes, as hexadecimal text, or as bytes
// enciphered here first so that the decompressor sees them as they are. Any failure must be
// an OvException; a crash, a sanitizer report or a runaway allocation is a fault.

#include "framework/codecs/OvCompressEncrypt.h"
#include "framework/codecs/OvDesCodec.h"
#include "framework/core/OvException.h"

#include <cstddef>
#include <cstdint>

namespace {

const OvString& fuzzKey() {
    static const OvString key(u"Fuzzing key text of 32 bytes ok!");
    return key;
}

void decipherAndInflate(std::uint8_t mode, const OvBinBuffer& payload) {
    switch (mode % 3) {
    case 0:
        binBufferDecryptDecompress(payload, fuzzKey());
        break;
    case 1:
        stringDecryptDecompress(
            OvString::fromNarrow(reinterpret_cast<const char*>(payload.data()), payload.length()),
            fuzzKey());
        break;
    default: {
        OvBinBuffer enciphered;
        OvDesCodec(fuzzKey()).process(payload, enciphered, true);
        stringDecryptDecompress(OvString::fromBinBuffer(enciphered), fuzzKey());
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 0x100000) {
        return 0;
    }
    const OvBinBuffer payload(data + 1, static_cast<std::uint32_t>(size - 1));
    try {
        decipherAndInflate(data[0], payload);
    } catch (const OvException&) {
    }
    return 0;
}
