// Loads arbitrary bytes as a binary stream image, or, when the first byte is odd, the rest as
// the body of an image with a valid header (a fuzzer cannot forge the CRC). A load either
// fails with OvException or gives a stream whose image loads again into the same image.

#include "framework/core/OvException.h"
#include "framework/streams/OvStreamBinary.h"
#include "framework/streams/OvStreamBinaryImage.h"
#include "framework/streams/OvStreamFlag.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The binary form with its file loading reachable without a file.
class FuzzStream : public OvStreamBinary {
public:
    static constexpr std::uint32_t readWrite = OvStreamFlag::Read | OvStreamFlag::Write;
    FuzzStream() : OvStreamBinary(readWrite, 0, OvString(), OvBaseIntfPtr(), u"fuzz key") {}
    void bytesLoad(const OvBinBuffer& bytes) { documentLoad(bytes, u"fuzz.bin"); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0xFFFFFF) {
        return 0;
    }
    FuzzStream stream;
    try {
        const bool asBody = size > 0 && (data[0] & 1) != 0;
        const OvBinBuffer bytes(data + (asBody ? 1 : 0),
                                static_cast<std::uint32_t>(size - (asBody ? 1 : 0)));
        stream.bytesLoad(asBody ? OvStreamBinaryImage::imageWrap(bytes, OvStreamBinaryImage::plain)
                                : bytes);
    } catch (const OvException&) {
        return 0;
    }
    // What a loaded stream writes must load again, into the same image.
    try {
        const OvString written = stream.asString();
        const OvStreamIntfPtr again =
            OvStreamBinary::create(FuzzStream::readWrite, written, OvBaseIntfPtr(), OvString());
        if (!(again->asString() == written)) {
            std::abort();
        }
    } catch (const OvException&) {
        std::abort();
    }
    return 0;
}
