#include "framework/streams/OvStreamBinaryImage.h"

#include "framework/codecs/OvCRC32_IEEE802_3.h"
#include "framework/codecs/OvCompressEncrypt.h"
#include "framework/codecs/OvZipCompressor.h"
#include "framework/codecs/OvZipDecompressor.h"
#include "framework/core/OvException.h"
#include "framework/streams/OvStreamBinaryCodec.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamNames.h"

#include <vector>
#include <zlib.h>

namespace OvStreamBinaryImage {

namespace {

using namespace OvStreamBinaryCodec;

constexpr std::uint32_t identification = 0x4253564F; // "OVSB"
constexpr std::uint32_t layoutVersion = 1;
constexpr std::uint32_t headerSize = 20;
constexpr std::uint32_t lengthOffset = 4;
constexpr std::uint32_t crcOffset = 8;
constexpr std::uint32_t formOffset = 12;

std::uint32_t crcOf(const ovU8* bytes, std::uint32_t count) {
    return OvCRC32_IEEE802_3(bytes, count, OvCRC32_IEEE802_3::defaultInitial).valueGet();
}

void keyCheck(const OvString& key) {
    if (key.empty()) {
        OvException::Throw(u"Encrypted flag was specified, but encryption key is not provided.");
    }
}

void blockWrite(OvBinBuffer& body, std::uint32_t& position, const OvStreamBlock& block) {
    uint32Write(body, position, static_cast<std::uint32_t>(block.idGet()));
    stringWrite(body, position, block.nameGet());
    const OvStreamBlockAttributes* attributes = block.attributesGet();
    const std::uint32_t count = attributes != nullptr ? attributes->countGet() : 0;
    uint32Write(body, position, count);
    for (std::uint32_t i = 0; i < count; ++i) {
        stringWrite(body, position, attributes->nameGet(i));
        payloadWrite(body, position, attributes->valueGet(i), true);
    }
    const OvVariant* payload = block.payloadGet();
    uint32Write(body, position, payload != nullptr ? 1 : 0);
    if (payload != nullptr) {
        payloadWrite(body, position, *payload, true);
    }
    uint32Write(body, position, block.childCountGet());
    for (const OvStreamBlock* child = block.childFirstGet(); child != nullptr;
         child = child->siblingNextGet()) {
        blockWrite(body, position, *child);
    }
}

OvBinBuffer bodyBuild(const OvStreamBlock& root) {
    OvBinBuffer body;
    std::uint32_t position = 0;
    uint32Write(body, position, root.versionGet());
    uint32Write(body, position, root.childCountGet());
    for (const OvStreamBlock* child = root.childFirstGet(); child != nullptr;
         child = child->siblingNextGet()) {
        blockWrite(body, position, *child);
    }
    return body;
}

struct Attribute {
    OvString name;
    OvVariant value;
};

class BlockReader {
public:
    explicit BlockReader(const OvBinBuffer& body) : body_(body) {}

    void childrenRead(std::uint32_t& position, OvStreamBlock& parent, std::uint32_t depth) {
        const std::uint32_t count = uint32Read(body_, position, body_.length());
        if (count != 0 && depth > depthLimit) {
            OvException::Throw(u"Binary stream is nested deeper than %d levels", depthLimit);
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            blockRead(position, parent, depth);
        }
    }

private:
    void blockRead(std::uint32_t& position, OvStreamBlock& parent, std::uint32_t depth) {
        const std::uint32_t end = body_.length();
        const auto id = static_cast<std::int32_t>(uint32Read(body_, position, end));
        const OvString name = stringRead(body_, position, end);
        std::vector<Attribute> attributes;
        const std::uint32_t attributeCount = uint32Read(body_, position, end);
        for (std::uint32_t i = 0; i < attributeCount; ++i) {
            OvString attributeName = stringRead(body_, position, end);
            const std::uint32_t type = uint32Read(body_, position, end);
            attributes.push_back({attributeName, payloadRead(body_, position, end, type)});
        }
        OvStreamBlock& block = *blockAdd(parent, id, name, attributes);
        for (const Attribute& attribute : attributes) {
            block.attributeSet(attribute.name, attribute.value);
        }
        if (uint32Read(body_, position, end) != 0) {
            const std::uint32_t type = uint32Read(body_, position, end);
            block.payloadSet(payloadRead(body_, position, end, type));
        }
        childrenRead(position, block, depth + 1);
    }

    // An ITEM is keyed by its index, which its IDX attribute records.
    static OvStreamBlock* blockAdd(OvStreamBlock& parent, std::int32_t id, const OvString& name,
                                   const std::vector<Attribute>& attributes) {
        if (id != OvStreamBlock::ITEM) {
            return parent.childAdd(name, id);
        }
        for (const Attribute& attribute : attributes) {
            if (attribute.name == OvStreamNames::indexAttribute()) {
                return parent.itemAdd(attribute.value.asULong());
            }
        }
        OvException::Throw(u"Binary stream is malformed, an item has no index");
    }

    const OvBinBuffer& body_;
};

} // namespace

OvBinBuffer imageBuild(const OvStreamBlock& root, std::uint32_t flags, const OvString& key) {
    OvBinBuffer body = bodyBuild(root);
    Form form = plain;
    if ((flags & OvStreamFlag::Encrypted) != 0) {
        keyCheck(key);
        body = binBufferCompressEncrypt(body, key);
        form = enciphered;
    } else if ((flags & OvStreamFlag::Compressed) != 0) {
        body = OvZipCompressor(Z_BEST_COMPRESSION, 8, Z_DEFAULT_STRATEGY).compress(body);
        form = deflated;
    }
    return imageWrap(body, form);
}

OvBinBuffer imageWrap(const OvBinBuffer& body, Form form) {
    OvBinBuffer image;
    std::uint32_t position = 0;
    uint32Write(image, position, identification);
    uint32Write(image, position, headerSize + body.length());
    uint32Write(image, position, crcOf(body.data(), body.length()));
    uint32Write(image, position, form);
    uint32Write(image, position, layoutVersion);
    bytesWrite(image, position, body.data(), body.length());
    return image;
}

OvBinBuffer bodyGet(const OvBinBuffer& image, const OvString& key) {
    if (image.length() < headerSize) {
        OvException::Throw(u"Binary stream size is too small.");
    }
    std::uint32_t position = 0;
    if (uint32Read(image, position, headerSize) != identification) {
        OvException::Throw(u"Binary stream ID mismatch. Stream format is not recognized.");
    }
    position = lengthOffset;
    if (uint32Read(image, position, headerSize) != image.length()) {
        OvException::Throw(u"Binary stream is of wrong length. Stream contents is broken.");
    }
    position = crcOffset;
    const std::uint32_t bodyLength = image.length() - headerSize;
    if (uint32Read(image, position, headerSize) != crcOf(image.data() + headerSize, bodyLength)) {
        OvException::Throw(u"Binary stream CRC check failed. Stream contents is broken.");
    }
    position = formOffset;
    const std::uint32_t form = uint32Read(image, position, headerSize);
    const OvBinBuffer body(image.data() + headerSize, bodyLength);
    switch (form) {
    case plain:
        return body;
    case deflated:
        return OvZipDecompressor().decompress(body);
    case enciphered:
        keyCheck(key);
        return binBufferDecryptDecompress(body, key);
    default:
        OvException::Throw(u"Binary stream form %d is not supported", form);
    }
}

std::uint32_t rootVersionRead(const OvBinBuffer& body) {
    std::uint32_t position = 0;
    return uint32Read(body, position, body.length());
}

void blocksRead(const OvBinBuffer& body, OvStreamBlock& root) {
    std::uint32_t position = 4;
    BlockReader(body).childrenRead(position, root, 1);
}

} // namespace OvStreamBinaryImage
