#pragma once
// The binary storage form of object streams: the block tree as a byte image (see
// OvStreamBinaryImage). Built like the XML form on a file (File) or on a text, which for this
// form is the image in hexadecimal digits, as asString gives it. With Encrypted the image is
// enciphered under the key; with Compressed alone it is deflated. Nothing in the program
// creates one; settings files use the XML form.

#include "framework/core/OvString.h"
#include "framework/streams/OvStreamStorage.h"

#include <cstdint>

class OvStreamBinary : public OvReflectedDerived<OvStreamBinary, OvStreamStorage> {
public:
    static constexpr const char16_t* ovTypeName = u"OvStreamBinary";

    static const OvClassDescriptor& classInfoGetStatic();

    // A new stream of root version 0 in an owning pointer; construction failures propagate.
    static OvStreamIntfPtr create(std::uint32_t flags, const OvString& name,
                                  const OvBaseIntfPtr& factory, const OvString& key);

    // Loads the file or the hexadecimal text; the key opens an enciphered image.
    OvStreamBinary(std::uint32_t flags, std::uint32_t version, const OvString& name,
                   const OvBaseIntfPtr& factory, const OvString& key);
    // The final save.
    ~OvStreamBinary() override;

    // The image in upper-case hexadecimal digits.
    OvString asString() const override;

    OvString keyGet() const { return key_; }
    void keySet(const OvString& key) { key_ = key; }

protected:
    OvBinBuffer documentBytes() const override;
    void documentLoad(const OvBinBuffer& bytes, const OvString& fileName) override;
    void textLoad(const OvString& text) override;
    const char16_t* loadFailurePattern() const override;

private:
    template <class Form> friend void ovStreamStorageMembersRegister(OvClassRegistration& r);
    // The reflected class methods "new", without a key.
    static OvBaseIntfPtr createByName(std::uint32_t flags, const OvString& name);
    static OvBaseIntfPtr createByName(std::uint32_t flags, std::uint32_t version,
                                      const OvString& name);

    void imageRead(const OvBinBuffer& image);

    OvString key_;
};
