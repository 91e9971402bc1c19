#pragma once
// The XML storage form of object streams: the format of every settings file. The stream is
// loaded when it is built (from the named file with File, else from the XML text given as the
// name), written by save, rendered by asString, and saved once more when it goes away if it
// is bound to a file, writable, and changed or its file is missing.
//
//   OvStreamIntfPtr settings = OvStreamXml::create(
//       OvStreamFlag::Read | OvStreamFlag::Write | OvStreamFlag::File, path, OvBaseIntfPtr());

#include "framework/core/OvString.h"
#include "framework/streams/OvStreamStorage.h"

#include <cstdint>

namespace pugi {
class xml_document;
}

class OvStreamXml : public OvReflectedDerived<OvStreamXml, OvStreamStorage> {
public:
    static constexpr const char16_t* ovTypeName = u"OvStreamXml";

    static const OvClassDescriptor& classInfoGetStatic();

    // A new stream of root version 0 on the file (or the text) in an owning pointer;
    // construction failures propagate.
    static OvStreamIntfPtr create(std::uint32_t flags, const OvString& name,
                                  const OvBaseIntfPtr& factory);

    // Refuses Encrypted and Compressed, then loads the file or the text.
    OvStreamXml(std::uint32_t flags, std::uint32_t version, const OvString& name,
                const OvBaseIntfPtr& factory);
    // The final save.
    ~OvStreamXml() override;

    // The complete document text.
    OvString asString() const override;

protected:
    OvBinBuffer documentBytes() const override;
    void documentLoad(const OvBinBuffer& bytes, const OvString& fileName) override;
    void textLoad(const OvString& text) override;
    const char16_t* loadFailurePattern() const override;

private:
    template <class Form> friend void ovStreamStorageMembersRegister(OvClassRegistration& r);
    // The reflected class methods "new".
    static OvBaseIntfPtr createByName(std::uint32_t flags, const OvString& name);
    static OvBaseIntfPtr createByName(std::uint32_t flags, std::uint32_t version,
                                      const OvString& name);

    void documentRead(const pugi::xml_document& document);
};
