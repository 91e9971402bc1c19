#include "framework/codecs/OvUUID.h"

#include "framework/core/OvCoreRtl.h"
#include "framework/core/OvException.h"
#include "framework/streams/OvStreamIntf.h"

#include <cstring>
#include <random>

namespace {

[[noreturn]] void notConvertibleFail() {
    OvException::Throw(u"Could not convert variant to UUID");
}

OvStreamIntfPtr streamOf(const OvBaseIntfPtr& object) {
    OvStreamIntfPtr stream(object);
    if (stream.isNull()) {
        OvException::Throw(u"Argument is not an object stream");
    }
    return stream;
}

GUID guidFromBuffer(const OvBinBuffer& bytes) {
    if (bytes.length() == 16) {
        return guidFromBytes(bytes.data());
    }
    if (bytes.length() == 32) {
        return guidFromString(
            OvString::fromNarrow(reinterpret_cast<const char*>(bytes.data()), bytes.length()));
    }
    notConvertibleFail();
}

GUID guidFromObject(const OvBaseIntfPtr& object) {
    if (object.isNull()) {
        return GUID();
    }
    const auto* identifier = dynamic_cast<const OvUUID*>(object.get());
    if (identifier == nullptr) {
        notConvertibleFail();
    }
    return identifier->valueGet();
}

} // namespace

GUID OvUUID::generate() {
    std::random_device entropy;
    OvGuidBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = entropy();
        std::memcpy(bytes.data() + i, &word, 4);
    }
    GUID guid = guidFromBytes(bytes.data());
    guid.Data3 = static_cast<std::uint16_t>((guid.Data3 & 0x0FFF) | 0x4000);
    guid.Data4[0] = static_cast<ovU8>((guid.Data4[0] & 0x3F) | 0x80);
    return guid;
}

GUID OvUUID::guidFromVariant(const OvVariant& value) {
    switch (value.typeGet()) {
    case OvVariant::VAR_EMPTY:
        return GUID();
    case OvVariant::VAR_BIN_BUFFER:
        return guidFromBuffer(value.asBinBuffer());
    case OvVariant::VAR_STRING:
        return guidFromString(value.asString());
    case OvVariant::VAR_OBJECT:
        return guidFromObject(value.asObject());
    default:
        notConvertibleFail();
    }
}

OvVariant OvUUID::compare(const OvVariant& value) const {
    const OvGuidBytes theirs = guidBytesGet(guidFromVariant(value));
    const OvGuidBytes ours = guidBytesGet(value_);
    const int order = std::memcmp(theirs.data(), ours.data(), theirs.size());
    return OvVariant((order > 0) - (order < 0));
}

OvString OvUUID::asString(bool dashed) const {
    return guidToString(value_, dashed);
}

void OvUUID::streamWrite(const OvBaseIntfPtr& stream) {
    const OvGuidBytes bytes = guidBytesGet(value_);
    streamOf(stream)->valueWrite(OvVariant(OvBinBuffer(bytes.data(), bytes.size())));
}

void OvUUID::streamRead(const OvBaseIntfPtr& stream) {
    const OvBinBuffer bytes = streamOf(stream)->valueRead().asBinBuffer();
    if (bytes.length() < 16) {
        ovThrow(u"Vector position is out of bounds");
    }
    if (bytes.length() > 16) {
        notConvertibleFail();
    }
    value_ = guidFromBytes(bytes.data());
}

OvString OvUUID::stringGet() const {
    return guidToString(value_, true);
}

void OvUUID::stringSet(const OvString& text) {
    value_ = guidFromString(text);
}

OvBaseIntfPtr OvUUID::create() {
    return ovCreate<OvBaseIntf, OvUUID>();
}

OvBaseIntfPtr OvUUID::create(const OvVariant& value) {
    return ovCreate<OvBaseIntf, OvUUID>(guidFromVariant(value));
}

OvBaseIntfPtr OvUUID::createGenerated() {
    return ovCreate<OvBaseIntf, OvUUID>(generate());
}
