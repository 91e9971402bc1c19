#include "framework/streams/OvStreamXmlWriter.h"

#include "framework/streams/OvStreamNames.h"
#include "framework/streams/OvStreamTypeSymbols.h"
#include "framework/streams/OvStreamXmlText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string_view elementNameOf(std::int32_t id) {
    static const auto names = [] {
        std::array<std::string, OvStreamBlock::VALUE + 1> byId;
        for (std::int32_t each = OvStreamBlock::CONTEXT; each <= OvStreamBlock::VALUE; ++each) {
            byId[static_cast<std::size_t>(each)] =
                OvStreamXmlText::toXml(OvStreamBlock::idNameGet(each));
        }
        return byId;
    }();
    return names[static_cast<std::size_t>(id)];
}

// True when escaping leaves the text as it is, as it does nearly every name: no backslash,
// markup or control character, no space at either end.
bool escapesToItself(const OvString& text) {
    const std::u16string_view units = text.view();
    if (!units.empty() && (units.front() == u' ' || units.back() == u' ')) {
        return false;
    }
    for (const char16_t unit : units) {
        if (unit < 0x20 || unit == u'\\' || unit == u'"' || unit == u'&' || unit == u'<' ||
            unit == u'>') {
            return false;
        }
    }
    return true;
}

// Hands the text, escaped, to the write; an escape that would change nothing is skipped.
template <class Write> void withEscaped(const OvString& text, Write write) {
    if (escapesToItself(text)) {
        write(text);
    } else {
        write(OvString::escape(text, OvEscapeFlag::Special));
    }
}

// Numbers in plain decimal need no escaping; a double takes the shortest text that reads back
// equal. Answers the empty text for values of other kinds, and for doubles that are not finite.
std::string_view numberText(const OvVariant& payload, char (&digits)[32]) {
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
        if (std::isfinite(payload.asDouble())) {
            written = std::to_chars(digits, digits + sizeof(digits), payload.asDouble());
        }
        break;
    default:
        break;
    }
    return std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
}

} // namespace

std::string OvStreamXmlWriter::documentText(const OvStreamBlock& root) {
    OvStreamXmlOutput output;
    blockWrite(root, 0, output);
    return output.documentTake();
}

void OvStreamXmlWriter::blockWrite(const OvStreamBlock& block, std::uint32_t depth,
                                   OvStreamXmlOutput& output) {
    const std::string_view name = elementNameOf(block.idGet());
    output.elementOpen(name, depth);
    attributesWrite(block, output);
    if (payloadWrite(block, name, output)) {
        return;
    }
    const OvStreamBlock* child = block.childFirstGet();
    if (child == nullptr) {
        output.elementEmptyClose();
        return;
    }
    output.childrenOpen();
    for (; child != nullptr; child = child->siblingNextGet()) {
        blockWrite(*child, depth + 1, output);
    }
    output.elementClose(name, depth);
}

void OvStreamXmlWriter::attributesWrite(const OvStreamBlock& block, OvStreamXmlOutput& output) {
    const std::int32_t id = block.idGet();
    if (id == OvStreamBlock::ITEM) {
        output.attributeAdd(OvStreamXmlText::indexAttribute(),
                            block.attributeGet(OvStreamNames::indexAttribute(), false).asString());
    } else if (id != OvStreamBlock::OBJECT && !block.nameGet().empty()) {
        withEscaped(block.nameGet(), [&output](const OvString& name) {
            output.attributeAdd(OvStreamXmlText::nameAttribute(), name);
        });
    }
    if (id == OvStreamBlock::CONTEXT || id == OvStreamBlock::OBJECT) {
        if (const std::uint32_t version = block.versionGet(); version != 0) {
            char digits[16];
            const std::to_chars_result written =
                std::to_chars(digits, digits + sizeof(digits), version);
            output.attributeAdd(OvStreamXmlText::versionAttribute(),
                                std::string_view(digits, written.ptr - digits));
        }
    }
    const OvString& label = OvStreamNames::labelAttribute();
    if (block.hasAttribute(label)) {
        output.attributeAdd(OvStreamXmlText::labelAttribute(),
                            block.attributeGet(label, true).asEscapedString(OvEscapeFlag::Special));
    }
    const OvString& typeName = OvStreamNames::typeNameAttribute();
    if (id == OvStreamBlock::OBJECT ||
        (id > OvStreamBlock::OBJECT && block.hasAttribute(typeName))) {
        output.attributeAdd(OvStreamXmlText::typeNameAttribute(), block.typeNameGet());
    }
}

// Every text is escaped, a lone character too, so that any character reads back; a double
// that is not finite takes the text of its own escaped form.
bool OvStreamXmlWriter::payloadWrite(const OvStreamBlock& block, std::string_view elementName,
                                     OvStreamXmlOutput& output) {
    const OvStreamBlockAttributes* attributes = block.attributesGet();
    const OvVariant* type = block.idGet() >= OvStreamBlock::OBJECT && attributes != nullptr
                                ? attributes->find(OvStreamNames::typeAttribute())
                                : nullptr;
    if (type == nullptr) {
        return false;
    }
    output.attributeAdd(OvStreamXmlText::typeAttribute(),
                        OvStreamTypeSymbols::symbolGet(type->asULong()));
    const OvVariant* payload = block.payloadGet();
    if (payload == nullptr) {
        return false;
    }
    char digits[32];
    const OvVariant::Type payloadType = payload->typeGet();
    if (payloadType == OvVariant::VAR_EMPTY) {
        output.elementEmptyClose();
    } else if (const std::string_view number = numberText(*payload, digits); !number.empty()) {
        output.elementTextClose(elementName, number);
    } else if (payloadType == OvVariant::VAR_DOUBLE) {
        output.elementTextClose(elementName, payload->asEscapedString(OvEscapeFlag::Special));
    } else {
        withEscaped(payload->asString(), [&output, elementName](const OvString& text) {
            output.elementTextClose(elementName, text);
        });
    }
    return true;
}
