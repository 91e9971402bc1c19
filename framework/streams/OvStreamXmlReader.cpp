#include "framework/streams/OvStreamXmlReader.h"

#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/streams/OvStreamNames.h"
#include "framework/streams/OvStreamTypeSymbols.h"
#include "framework/streams/OvStreamXmlText.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

// Most texts hold nothing to unescape: they are given back as they are, not copied.
OvString unescaped(const char* text) {
    OvString plain = OvStreamXmlText::fromXml(text);
    const std::u16string_view units = plain.view();
    if (std::none_of(units.begin(), units.end(),
                     [](char16_t unit) { return unit == u'\\' || unit == u'&'; })) {
        return plain;
    }
    return OvString::unescape(plain, OvEscapeFlag::Special, OvLocale::defaultGet());
}

// Decimal, or hexadecimal after "0x" or "0X"; a leading zero never means octal.
std::uint32_t unsignedFromText(const char* text) {
    const bool isHex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    return OvString::toULong(OvStreamXmlText::fromXml(text), isHex ? 16 : 10,
                             OvLocale::defaultGet());
}

bool isMemberId(std::int32_t id) {
    return id >= OvStreamBlock::OBJECT && id <= OvStreamBlock::VALUE;
}

} // namespace

namespace {

// Plain decimal numbers, as the writer writes them, are read directly; false for any other
// text, which the variant's conversion then reads or refuses.
template <class T> bool numberRead(std::string_view text, T& number) {
    if (text.empty()) {
        return false;
    }
    for (const char unit : text) {
        const bool exponent = unit == '.' || unit == 'e' || unit == 'E' || unit == '+';
        if (!((unit >= '0' && unit <= '9') || unit == '-' ||
              (std::is_floating_point_v<T> && exponent))) {
            return false;
        }
    }
    const std::from_chars_result read = std::from_chars(text.begin(), text.end(), number);
    return read.ec == std::errc() && read.ptr == text.end();
}

template <class T> bool numberPayloadRead(std::string_view text, OvVariant& payload) {
    T number{};
    if (!numberRead(text, number)) {
        return false;
    }
    payload = OvVariant(number);
    return true;
}

// Pairs of hexadecimal digits, as the writer writes byte buffers.
bool bytesPayloadRead(std::string_view text, OvVariant& payload) {
    if (text.size() % 2 != 0) {
        return false;
    }
    OvBinBuffer bytes(static_cast<std::uint32_t>(text.size() / 2));
    const auto digitValue = [](char digit) {
        return digit >= '0' && digit <= '9'   ? digit - '0'
               : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
               : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                                              : -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = digitValue(text[i]);
        const int low = digitValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes.data()[i / 2] = static_cast<ovU8>(high << 4 | low);
    }
    payload = OvVariant(bytes);
    return true;
}

// The payload of a text with nothing to unescape, in the forms the writer gives numbers,
// flags and byte buffers; false for anything else.
bool plainPayloadRead(std::string_view text, std::uint32_t type, OvVariant& payload) {
    switch (type) {
    case OvVariant::VAR_BOOL:
        if (text == "0" || text == "1") {
            payload = OvVariant(text == "1");
            return true;
        }
        return false;
    case OvVariant::VAR_UINT:
        return numberPayloadRead<std::uint32_t>(text, payload);
    case OvVariant::VAR_INT:
        return numberPayloadRead<std::int32_t>(text, payload);
    case OvVariant::VAR_UINT64:
        return numberPayloadRead<std::uint64_t>(text, payload);
    case OvVariant::VAR_INT64:
        return numberPayloadRead<std::int64_t>(text, payload);
    case OvVariant::VAR_DOUBLE:
        return numberPayloadRead<double>(text, payload);
    case OvVariant::VAR_BIN_BUFFER:
        return bytesPayloadRead(text, payload);
    default:
        return false;
    }
}

// The variant's conversion of the text reads what the writer never writes, or refuses it.
OvVariant convertedPayload(OvVariant text, std::uint32_t type) {
    switch (type) {
    case OvVariant::VAR_BOOL:
        return OvVariant(text.asBool());
    case OvVariant::VAR_BYTE:
        return OvVariant(text.asByte());
    case OvVariant::VAR_CHAR:
        return OvVariant(text.asChar());
    case OvVariant::VAR_UINT:
        return OvVariant(text.asULong());
    case OvVariant::VAR_INT:
        return OvVariant(text.asLong());
    case OvVariant::VAR_UINT64:
        return OvVariant(text.asULLong());
    case OvVariant::VAR_INT64:
        return OvVariant(text.asLLong());
    case OvVariant::VAR_DOUBLE:
        return OvVariant(text.asDouble());
    case OvVariant::VAR_BIN_BUFFER:
        return OvVariant(text.asBinBuffer());
    default:
        return text;
    }
}

} // namespace

pugi::xml_node OvStreamXmlReader::rootElementGet(const pugi::xml_document& document) {
    const pugi::xml_node declaration = document.first_child();
    if (declaration.type() != pugi::node_declaration) {
        OvException::Throw(u"Document is malformed, XML document declaration node is missing");
    }
    const auto sameText = [](const char* value, const char16_t* expected) {
        return OvString::compare(OvStreamXmlText::fromXml(value), expected, true,
                                 OvLocale::defaultGet()) == 0;
    };
    if (!sameText(declaration.attribute("encoding").as_string(""), u"utf-8")) {
        OvException::Throw(u"Document encoding is not supported, expected 'utf-8'");
    }
    if (!sameText(declaration.attribute("version").as_string(""), u"1.0")) {
        OvException::Throw(u"Document version is not supported, expected 1.0");
    }
    const std::string contextName =
        OvStreamXmlText::toXml(OvStreamBlock::idNameGet(OvStreamBlock::CONTEXT));
    const pugi::xml_node root = declaration.next_sibling(contextName.c_str());
    const char* rootName = NodeAttributes(root).name.as_string("");
    if (root.empty() || std::strcmp(rootName, "ROOT") != 0) {
        OvException::Throw(u"Document is malformed, 'ROOT' element is expected at root");
    }
    return root;
}

std::uint32_t OvStreamXmlReader::versionGet(pugi::xml_node element) {
    const pugi::xml_attribute version = NodeAttributes(element).version;
    return version.empty() ? 0 : unsignedFromText(version.value());
}

void OvStreamXmlReader::childrenRead(pugi::xml_node rootElement, OvStreamBlock& root) {
    nodesRead(rootElement, root, 1);
}

void OvStreamXmlReader::nodesRead(pugi::xml_node parentNode, OvStreamBlock& block,
                                  std::uint32_t depth) {
    if (depth > depthLimit && !parentNode.first_child().empty()) {
        OvException::Throw(u"XML Stream is nested deeper than %d levels", depthLimit);
    }
    OvStreamBlock* holder = &block;
    for (pugi::xml_node node = parentNode.first_child(); !node.empty();
         node = node.next_sibling()) {
        holder = &nodeRead(node, *holder, depth);
    }
}

OvStreamXmlReader::NodeAttributes::NodeAttributes(pugi::xml_node node) {
    for (pugi::xml_attribute attribute = node.first_attribute(); !attribute.empty();
         attribute = attribute.next_attribute()) {
        pugi::xml_attribute* slot = slotOf(attribute.name());
        if (slot != nullptr && slot->empty()) {
            *slot = attribute;
        }
    }
}

// The first letter picks the one name to compare with.
pugi::xml_attribute* OvStreamXmlReader::NodeAttributes::slotOf(const char* attributeName) {
    const auto matches = [attributeName](const std::string& expected) {
        return OvStreamXmlText::isSame(attributeName, expected);
    };
    switch (attributeName[0]) {
    case 'N':
        return matches(OvStreamXmlText::nameAttribute()) ? &name : nullptr;
    case 'V':
        return matches(OvStreamXmlText::versionAttribute()) ? &version : nullptr;
    case 'I':
        return matches(OvStreamXmlText::indexAttribute()) ? &index : nullptr;
    case 'L':
        return matches(OvStreamXmlText::labelAttribute()) ? &label : nullptr;
    case 'T':
        return matches(OvStreamXmlText::typeAttribute())       ? &type
               : matches(OvStreamXmlText::typeNameAttribute()) ? &typeName
                                                               : nullptr;
    default:
        return nullptr;
    }
}

OvStreamBlock& OvStreamXmlReader::nodeRead(pugi::xml_node node, OvStreamBlock& holder,
                                           std::uint32_t depth) {
    const char* nodeName = node.name();
    const std::int32_t id =
        OvStreamBlock::idByNameGet(nodeName, static_cast<std::uint32_t>(std::strlen(nodeName)));
    if (id == OvStreamBlock::NONE) {
        OvException::Throw(u"Unknown XML stream node '%s'", OvStreamXmlText::fromXml(nodeName));
    }
    const NodeAttributes attributes(node);
    OvStreamBlock* siblingsHolder = &holder;
    OvStreamBlock* block = blockAdd(attributes, holder, id, siblingsHolder);
    if (id > OvStreamBlock::OBJECT && !attributes.typeName.empty()) {
        block->typeNameSet(OvStreamXmlText::fromXml(attributes.typeName.value()));
    }
    if (id == OvStreamBlock::CONTEXT || id == OvStreamBlock::OBJECT) {
        block->versionSet(
            attributes.version.empty() ? 0 : unsignedFromText(attributes.version.value()));
    }
    OvStreamBlock* childrenHolder = block;
    if (isMemberId(id)) {
        if (!attributes.type.empty()) {
            if (!typeApply(node, attributes.type.value(), *block)) {
                return *siblingsHolder;
            }
        } else if (id == OvStreamBlock::FIELD) {
            // A field without TYPE holds an object named after the field.
            block->typeSet(OvVariant::VAR_OBJECT);
            childrenHolder = block->childAdd(block->nameGet(), OvStreamBlock::OBJECT);
        }
    }
    if ((id == OvStreamBlock::FIELD || id == OvStreamBlock::PROPERTY) &&
        !attributes.label.empty()) {
        block->attributeSet(OvStreamNames::labelAttribute(),
                            OvVariant(unescaped(attributes.label.value())));
    }
    nodesRead(node, *childrenHolder, depth + 1);
    return *siblingsHolder;
}

// An ITEM goes into its holder's ITEMS block, which then holds the following siblings too.
OvStreamBlock* OvStreamXmlReader::blockAdd(const NodeAttributes& attributes, OvStreamBlock& holder,
                                           std::int32_t id, OvStreamBlock*& siblingsHolder) {
    if (id != OvStreamBlock::ITEM) {
        return holder.childAdd(blockNameGet(attributes, id), id);
    }
    if (attributes.index.empty()) {
        OvException::Throw(u"XML Stream is malformed, expected attribute '%s', is not found",
                           OvStreamNames::indexAttribute());
    }
    siblingsHolder = &itemHolderGet(holder);
    return siblingsHolder->itemAdd(unsignedFromText(attributes.index.value()));
}

// ITEM elements directly inside a member element go into its one unnamed ITEMS block.
OvStreamBlock& OvStreamXmlReader::itemHolderGet(OvStreamBlock& holder) {
    if (holder.idGet() == OvStreamBlock::ITEMS) {
        return holder;
    }
    OvStreamBlock* items = holder.childFind(OvString(), OvStreamBlock::ITEMS);
    return items != nullptr ? *items : *holder.childAdd(OvString(), OvStreamBlock::ITEMS);
}

OvString OvStreamXmlReader::blockNameGet(const NodeAttributes& attributes, std::int32_t id) {
    if (!attributes.name.empty()) {
        return unescaped(attributes.name.value());
    }
    if (id == OvStreamBlock::OBJECT && !attributes.typeName.empty()) {
        return OvStreamXmlText::fromXml(attributes.typeName.value());
    }
    return OvString();
}

bool OvStreamXmlReader::typeApply(pugi::xml_node node, const char* symbol, OvStreamBlock& block) {
    const std::uint32_t type = OvStreamTypeSymbols::typeGet(symbol);
    if (type == OvVariant::VAR_EMPTY) {
        block.payloadSet(OvVariant());
        return false;
    }
    if (type <= OvVariant::VAR_STRING) {
        block.payloadSet(payloadFromText(node.child_value(), type));
        return false;
    }
    block.typeSet(type);
    return true;
}

// Most payloads are read straight from the document's bytes; every string, and any text that
// is none of the plain forms, goes through the unescaping first.
OvVariant OvStreamXmlReader::payloadFromText(const char* xmlText, std::uint32_t type) {
    if (type == OvVariant::VAR_STRING) {
        return OvVariant(unescaped(xmlText));
    }
    // A text with something to unescape is never one of the plain forms.
    if (OvVariant plain; plainPayloadRead(xmlText, type, plain)) {
        return plain;
    }
    return convertedPayload(OvVariant(unescaped(xmlText)), type);
}
