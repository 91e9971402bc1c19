#include "framework/streams/OvStreamXmlWriter.h"

#include "framework/streams/OvStreamNames.h"
#include "framework/streams/OvStreamTypeSymbols.h"
#include "framework/streams/OvStreamXmlText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

void attributeAdd(pugi::xml_node element, const char* name, const OvString& value) {
    element.append_attribute(name).set_value(OvStreamXmlText::toXml(value).c_str());
}

OvString escaped(const OvString& text) {
    return OvString::escape(text, OvEscapeFlag::Special);
}

} // namespace

void OvStreamXmlWriter::documentWrite(pugi::xml_document& document, const OvStreamBlock& root) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    declaration.append_attribute("standalone").set_value("yes");
    blockWrite(root, document);
}

void OvStreamXmlWriter::blockWrite(const OvStreamBlock& block, pugi::xml_node parent) {
    pugi::xml_node element = parent.append_child(OvStreamXmlText::toXml(block.idNameGet()).c_str());
    attributesWrite(block, element);
    if (payloadWrite(block, element)) {
        return;
    }
    for (const OvStreamBlock* child = block.childFirstGet(); child != nullptr;
         child = child->siblingNextGet()) {
        blockWrite(*child, element);
    }
}

void OvStreamXmlWriter::attributesWrite(const OvStreamBlock& block, pugi::xml_node element) {
    const std::int32_t id = block.idGet();
    if (id == OvStreamBlock::ITEM) {
        attributeAdd(element, OvStreamXmlText::indexAttribute(),
                     block.attributeGet(OvStreamNames::indexAttribute(), false).asString());
    } else if (id != OvStreamBlock::OBJECT && !block.nameGet().empty()) {
        attributeAdd(element, OvStreamXmlText::nameAttribute(), escaped(block.nameGet()));
    }
    if (id == OvStreamBlock::CONTEXT || id == OvStreamBlock::OBJECT) {
        if (const std::uint32_t version = block.versionGet(); version != 0) {
            element.append_attribute(OvStreamXmlText::versionAttribute()).set_value(version);
        }
    }
    const OvString& label = OvStreamNames::labelAttribute();
    if (block.hasAttribute(label)) {
        attributeAdd(element, OvStreamXmlText::labelAttribute(),
                     block.attributeGet(label, true).asEscapedString(OvEscapeFlag::Special));
    }
    const OvString& typeName = OvStreamNames::typeNameAttribute();
    if (id == OvStreamBlock::OBJECT ||
        (id > OvStreamBlock::OBJECT && block.hasAttribute(typeName))) {
        attributeAdd(element, OvStreamXmlText::typeNameAttribute(), block.typeNameGet());
    }
}

bool OvStreamXmlWriter::payloadWrite(const OvStreamBlock& block, pugi::xml_node element) {
    if (!block.hasType()) {
        return false;
    }
    element.append_attribute(OvStreamXmlText::typeAttribute())
        .set_value(OvStreamTypeSymbols::symbolGet(block.typeGet()).c_str());
    const OvVariant* payload = block.payloadGet();
    if (payload == nullptr) {
        return false;
    }
    if (payload->typeGet() != OvVariant::VAR_EMPTY) {
        element.append_child(pugi::node_pcdata)
            .set_value(OvStreamXmlText::toXml(payloadText(*payload)).c_str());
    }
    return true;
}

namespace {

// Numbers in plain decimal need no escaping; a double takes the shortest text that reads back
// equal. Answers false for values of other kinds, and for doubles that are not finite.
bool numberText(const OvVariant& payload, OvString& text) {
    char digits[32];
    std::to_chars_result written{digits, std::errc()};
    switch (payload.typeGet()) {
    case OvVariant::VAR_BYTE:
    case OvVariant::VAR_UINT:
    case OvVariant::VAR_UINT64:
        written = std::to_chars(digits, digits + sizeof(digits), payload.asULLong());
        break;
    case OvVariant::VAR_INT:
    case OvVariant::VAR_INT64:
        written = std::to_chars(digits, digits + sizeof(digits), payload.asLLong());
        break;
    case OvVariant::VAR_DOUBLE:
        if (!std::isfinite(payload.asDouble())) {
            return false;
        }
        written = std::to_chars(digits, digits + sizeof(digits), payload.asDouble());
        break;
    default:
        return false;
    }
    text = OvString::fromNarrow(std::string_view(digits, written.ptr - digits));
    return true;
}

} // namespace

// A character is escaped like every other text, so that any character reads back.
OvString OvStreamXmlWriter::payloadText(const OvVariant& payload) {
    OvString text;
    if (numberText(payload, text)) {
        return text;
    }
    if (payload.typeGet() == OvVariant::VAR_CHAR) {
        return escaped(payload.asString());
    }
    return payload.asEscapedString(OvEscapeFlag::Special);
}
