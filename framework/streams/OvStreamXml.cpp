#include "framework/streams/OvStreamXml.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamStorageMembers.h"
#include "framework/streams/OvStreamXmlReader.h"
#include "framework/streams/OvStreamXmlText.h"
#include "framework/streams/OvStreamXmlWriter.h"

#include <pugixml.hpp>

#include <string_view>

namespace {

// The declaration is kept, as the document check asks for it.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_declaration;

} // namespace

OvStreamIntfPtr OvStreamXml::create(std::uint32_t flags, const OvString& name,
                                    const OvBaseIntfPtr& factory) {
    const OvBaseIntfPtr stream(ovNew<OvStreamXml>(flags, 0u, name, factory), true, false);
    return OvStreamIntfPtr(stream);
}

OvBaseIntfPtr OvStreamXml::createByName(std::uint32_t flags, const OvString& name) {
    return OvBaseIntfPtr(create(flags, name, OvBaseIntfPtr()));
}

OvBaseIntfPtr OvStreamXml::createByName(std::uint32_t flags, std::uint32_t version,
                                        const OvString& name) {
    return OvBaseIntfPtr(ovNew<OvStreamXml>(flags, version, name, OvBaseIntfPtr()), true, false);
}

OvStreamXml::OvStreamXml(std::uint32_t flags, std::uint32_t version, const OvString& name,
                         const OvBaseIntfPtr& factory)
    : OvReflectedDerived<OvStreamXml, OvStreamStorage>(flags, version, factory) {
    if ((flags & OvStreamFlag::Encrypted) != 0) {
        OvException::Throw(u"Encryption is not supported in OvStreamXml");
    }
    if ((flags & OvStreamFlag::Compressed) != 0) {
        OvException::Throw(u"Compression is not supported in OvStreamXml");
    }
    load(name);
}

OvStreamXml::~OvStreamXml() {
    finalSave();
}

const char16_t* OvStreamXml::loadFailurePattern() const {
    return u"Could not load XML document '%s', %s";
}

void OvStreamXml::documentLoad(const OvBinBuffer& bytes, const OvString& fileName) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.length(), parseOptions, pugi::encoding_auto)) {
        OvException::Throw(u"Could not load XML document '%s', or document is malformed", fileName);
    }
    try {
        documentRead(document);
    } catch (const OvException& failure) {
        loadFailureThrow(failure, fileName);
    }
}

void OvStreamXml::textLoad(const OvString& text) {
    const std::string bytes = OvStreamXmlText::toXml(text);
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), parseOptions, pugi::encoding_utf8)) {
        OvException::Throw(u"Could not parse XML document, document is malformed");
    }
    documentRead(document);
}

void OvStreamXml::documentRead(const pugi::xml_document& document) {
    const pugi::xml_node rootElement = OvStreamXmlReader::rootElementGet(document);
    rootCreate(OvStreamXmlReader::versionGet(rootElement));
    currentBlockSet(&rootBlockEdit());
    OvStreamXmlReader::childrenRead(rootElement, rootBlockEdit());
    // What was just read is what the file holds: nothing to write back.
    modifiedClear();
}

OvBinBuffer OvStreamXml::documentBytes() const {
    return OvStreamXmlWriter::documentBytes(rootBlockGet());
}

OvString OvStreamXml::asString() const {
    const OvBinBuffer bytes = documentBytes();
    return OvString::fromUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length()));
}

const OvClassDescriptor& OvStreamXml::classInfoGetStatic() {
    using T = OvStreamXml;
    static const OvClassRegistration registration(
        u"OvStreamXml", OvString(), &OvStream::classInfoGetStatic(),
        OvClassRegistration::Members::own,
        [](OvClassRegistration& r) { ovStreamStorageMembersRegister<T>(r); });
    return registration.classGet();
}
