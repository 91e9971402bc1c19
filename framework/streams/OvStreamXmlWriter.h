#pragma once
// Writes a stream's block tree as a settings document: the declaration, then one element per
// block, nested as the blocks are and named by their id names. Texts are escaped the way the
// reader unescapes them, so every name and value reads back as it was written.

#include "framework/streams/OvStreamBlock.h"

#include <pugixml.hpp>

class OvStreamXmlWriter {
public:
    // Appends the declaration and the root block's element to the empty document.
    static void documentWrite(pugi::xml_document& document, const OvStreamBlock& root);

private:
    static void blockWrite(const OvStreamBlock& block, pugi::xml_node parent);
    static void attributesWrite(const OvStreamBlock& block, pugi::xml_node element);
    // Writes the payload as the element's text; answers whether the block is done.
    static bool payloadWrite(const OvStreamBlock& block, pugi::xml_node element);
    static OvString payloadText(const OvVariant& payload);
};
