#pragma once
// Reads a settings document into a stream's block tree: one block per element, named by the
// element's name, with the attributes NAME, IDX, VERSION, TYPE, TYPENAME and LABEL and the
// payload as the element's text. Refuses, with OvException, a document that is not a stream
// document, breaks the block rules or nests deeper than any settings file does.

#include "framework/streams/OvStreamBlock.h"

#include <pugixml.hpp>

#include <cstdint>

class OvStreamXmlReader {
public:
    // The deepest element nesting below the root element that a document may have.
    static constexpr std::uint32_t depthLimit = 256;

    // Checks the declaration (UTF-8, version 1.0) and returns the root element: the first
    // "CONTEXT" element, which must have the NAME "ROOT".
    static pugi::xml_node rootElementGet(const pugi::xml_document& document);
    // The root element's VERSION, 0 when absent.
    static std::uint32_t versionGet(pugi::xml_node element);
    // Reads the root element's child nodes into the root block, in document order.
    static void childrenRead(pugi::xml_node rootElement, OvStreamBlock& root);

private:
    // The attributes of one element that the reader looks at; the first of each name counts.
    struct NodeAttributes {
        explicit NodeAttributes(pugi::xml_node node);
        // The member for an attribute name, or null for a name the reader ignores.
        pugi::xml_attribute* slotOf(const char* attributeName);

        pugi::xml_attribute name;
        pugi::xml_attribute version;
        pugi::xml_attribute index;
        pugi::xml_attribute type;
        pugi::xml_attribute typeName;
        pugi::xml_attribute label;
    };

    // Reads the children of the node under the block, one level deeper.
    static void nodesRead(pugi::xml_node parentNode, OvStreamBlock& block, std::uint32_t depth);
    // Reads one node under the holder; answers the holder of the node's next siblings, which
    // becomes the holder's ITEMS block once an ITEM has been read there.
    static OvStreamBlock& nodeRead(pugi::xml_node node, OvStreamBlock& holder, std::uint32_t depth);
    static OvStreamBlock& itemHolderGet(OvStreamBlock& holder);
    static OvStreamBlock* blockAdd(const NodeAttributes& attributes, OvStreamBlock& holder,
                                   std::int32_t id, OvStreamBlock*& siblingsHolder);
    static OvString blockNameGet(const NodeAttributes& attributes, std::int32_t id);
    // Applies TYPE, with the payload of a scalar type; answers whether the children are read.
    static bool typeApply(pugi::xml_node node, const char* symbol, OvStreamBlock& block);
    // The payload of a scalar type from the element's text as the document holds it.
    static OvVariant payloadFromText(const char* xmlText, std::uint32_t type);
};
