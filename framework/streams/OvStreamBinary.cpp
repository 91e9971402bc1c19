#include "framework/streams/OvStreamBinary.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/streams/OvStreamBinaryImage.h"
#include "framework/streams/OvStreamStorageMembers.h"

OvStreamIntfPtr OvStreamBinary::create(std::uint32_t flags, const OvString& name,
                                       const OvBaseIntfPtr& factory, const OvString& key) {
    const OvBaseIntfPtr stream(ovNew<OvStreamBinary>(flags, 0u, name, factory, key), true, false);
    return OvStreamIntfPtr(stream);
}

OvBaseIntfPtr OvStreamBinary::createByName(std::uint32_t flags, const OvString& name) {
    return createByName(flags, 0, name);
}

OvBaseIntfPtr OvStreamBinary::createByName(std::uint32_t flags, std::uint32_t version,
                                           const OvString& name) {
    return OvBaseIntfPtr(ovNew<OvStreamBinary>(flags, version, name, OvBaseIntfPtr(), OvString()),
                         true, false);
}

OvStreamBinary::OvStreamBinary(std::uint32_t flags, std::uint32_t version, const OvString& name,
                               const OvBaseIntfPtr& factory, const OvString& key)
    : OvReflectedDerived<OvStreamBinary, OvStreamStorage>(flags, version, factory), key_(key) {
    load(name);
}

OvStreamBinary::~OvStreamBinary() {
    finalSave();
}

const char16_t* OvStreamBinary::loadFailurePattern() const {
    return u"Could not load Binary stream '%s', '%s'";
}

void OvStreamBinary::imageRead(const OvBinBuffer& image) {
    const OvBinBuffer body = OvStreamBinaryImage::bodyGet(image, key_);
    rootCreate(OvStreamBinaryImage::rootVersionRead(body));
    currentBlockSet(&rootBlockEdit());
    OvStreamBinaryImage::blocksRead(body, rootBlockEdit());
    // What was just read is what the file holds: nothing to write back.
    modifiedClear();
}

void OvStreamBinary::documentLoad(const OvBinBuffer& bytes, const OvString& fileName) {
    try {
        imageRead(bytes);
    } catch (const OvException& failure) {
        loadFailureThrow(failure, fileName);
    }
}

void OvStreamBinary::textLoad(const OvString& text) {
    imageRead(OvString::toBinBuffer(text));
}

OvBinBuffer OvStreamBinary::documentBytes() const {
    return OvStreamBinaryImage::imageBuild(rootBlockGet(), flagsGet(), key_);
}

OvString OvStreamBinary::asString() const {
    return OvString::fromBinBuffer(documentBytes());
}

const OvClassDescriptor& OvStreamBinary::classInfoGetStatic() {
    using T = OvStreamBinary;
    static const OvClassRegistration registration(
        u"OvStreamBinary", OvString(), &OvStream::classInfoGetStatic(),
        OvClassRegistration::Members::own, [](OvClassRegistration& r) {
            ovStreamStorageMembersRegister<T>(r);
            r.property(u"key", OvString(), u"Encryption key", OvVariant(),
                       OvPropertyAccessor::reader<5>(&T::keyGet),
                       OvPropertyAccessor::writer<6>(&T::keySet), OvVariant(), false);
        });
    return registration.classGet();
}
