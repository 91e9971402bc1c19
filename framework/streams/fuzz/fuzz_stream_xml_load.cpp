// Loads arbitrary bytes as a settings file. A load either fails with OvException or gives a
// stream whose document loads again into the same document.

#include "framework/core/OvException.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The XML form with its file loading reachable without a file.
class FuzzStream : public OvStreamXml {
public:
    FuzzStream() : OvStreamXml(readWrite, 0, OvString(), OvBaseIntfPtr()) {}
    static constexpr std::uint32_t readWrite = OvStreamFlag::Read | OvStreamFlag::Write;
    void bytesLoad(const OvBinBuffer& bytes) { documentLoad(bytes, u"fuzz.xml"); }
};

void walk(OvStreamIntf& stream) {
    stream.rewind();
    for (bool found = stream.firstRootObjectLocate(); found;
         found = stream.nextRootObjectLocate()) {
        stream.rootObjectTypeNameGet();
    }
    stream.rewind();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0xFFFFFF) {
        return 0;
    }
    FuzzStream stream;
    try {
        stream.bytesLoad(OvBinBuffer(data, static_cast<std::uint32_t>(size)));
    } catch (const OvException&) {
        return 0;
    }
    walk(stream);
    // What a loaded stream writes must load again, into the same document.
    try {
        const OvString written = stream.asString();
        const OvStreamIntfPtr again =
            OvStreamXml::create(FuzzStream::readWrite, written, OvBaseIntfPtr());
        if (!(again->asString() == written)) {
            std::abort();
        }
    } catch (const OvException&) {
        std::abort();
    }
    return 0;
}
