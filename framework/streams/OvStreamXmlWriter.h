#pragma once
// Writes a stream's block tree as a settings document: the declaration, then one element per
// block, nested as the blocks are and named by their id names. Texts are escaped the way the
// reader unescapes them, so every name and value reads back as it was written.

#include "framework/streams/OvStreamBlock.h"
#include "framework/streams/OvStreamXmlOutput.h"

#include <cstdint>
#include <string>

class OvStreamXmlWriter {
public:
    // The whole document in UTF-8.
    static std::string documentText(const OvStreamBlock& root);

private:
    static void blockWrite(const OvStreamBlock& block, std::uint32_t depth,
                           OvStreamXmlOutput& output);
    static void attributesWrite(const OvStreamBlock& block, OvStreamXmlOutput& output);
    // Writes TYPE, then the payload as the element's text and closes the element; answers
    // whether the block is done.
    static bool payloadWrite(const OvStreamBlock& block, std::string_view elementName,
                             OvStreamXmlOutput& output);
};
