#pragma once
// Writes a stream's block tree as a settings document: the declaration, then one element per
// block, nested as the blocks are and named by their id names. Texts are escaped the way the
// reader unescapes them, so every name and value reads back as it was written.

#include "framework/streams/OvStreamBlock.h"
#include "framework/streams/OvStreamXmlOutput.h"

#include <cstdint>
#include <locale>
#include <string_view>

class OvStreamXmlWriter {
public:
    // The whole document in UTF-8.
    static OvBinBuffer documentBytes(const OvStreamBlock& root);

private:
    // The attributes an element shows, beside its name, index and version.
    struct ShownAttributes {
        const OvVariant* label = nullptr;
        const OvVariant* typeName = nullptr;
        const OvVariant* type = nullptr;
    };

    OvStreamXmlWriter();

    // Found in one pass over the block's attributes.
    static ShownAttributes shownAttributesOf(const OvStreamBlock& block);
    void blockWrite(const OvStreamBlock& block, std::uint32_t depth);
    void attributesWrite(const OvStreamBlock& block, const ShownAttributes& shown);
    // Writes TYPE, then the payload as the element's text and closes the element; answers
    // whether the block is done.
    bool payloadWrite(const OvStreamBlock& block, const OvVariant& type,
                      std::string_view elementName);

    void hexTextClose(const OvBinBuffer& bytes, std::string_view elementName);

    OvStreamXmlOutput output_;
    // Fetched once: the conversions of every value use it.
    const std::locale& locale_;
};
