#include "framework/streams/OvStreamXmlWriter.h"

#include "framework/core/OvLocale.h"
#include "framework/streams/OvStreamNames.h"
#include "framework/streams/OvStreamTypeSymbols.h"
#include "framework/streams/OvStreamXmlText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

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
    // The characters below 64 that escaping changes, by bit.
    constexpr std::uint64_t escapedBelow64 =
        0xFFFFFFFFull | 1ull << '"' | 1ull << '&' | 1ull << '<' | 1ull << '>';
    return std::none_of(units.begin(), units.end(), [](char16_t unit) {
        return unit < 64 ? ((escapedBelow64 >> unit) & 1) != 0 : unit == u'\\';
    });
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
// equal, a flag its digit. Answers the empty text for values of other kinds, and for doubles
// that are not finite.
std::string_view numberText(const OvVariant& payload, char (&digits)[32]) {
    std::to_chars_result written{digits, std::errc()};
    switch (payload.typeGet()) {
    case OvVariant::VAR_BOOL:
        written = std::to_chars(digits, digits + sizeof(digits),
                                static_cast<std::int32_t>(payload.asLLong()));
        break;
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

// Two upper-case digits a byte, as the byte buffer's text form has them.
void OvStreamXmlWriter::hexTextClose(const OvBinBuffer& bytes, std::string_view elementName) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const std::size_t length = std::size_t(bytes.length()) * 2;
    char local[256];
    std::string heap;
    char* text = local;
    if (length > sizeof(local)) {
        heap.resize(length);
        text = heap.data();
    }
    for (std::uint32_t i = 0; i < bytes.length(); ++i) {
        text[2 * i] = digits[bytes.data()[i] >> 4];
        text[2 * i + 1] = digits[bytes.data()[i] & 0xF];
    }
    output_.elementTextClose(elementName, std::string_view(text, length));
}

OvBinBuffer OvStreamXmlWriter::documentBytes(const OvStreamBlock& root) {
    OvStreamXmlWriter writer;
    writer.blockWrite(root, 0);
    return writer.output_.documentTake();
}

OvStreamXmlWriter::OvStreamXmlWriter() : locale_(OvLocale::defaultGet()) {}

OvStreamXmlWriter::ShownAttributes
OvStreamXmlWriter::shownAttributesOf(const OvStreamBlock& block) {
    ShownAttributes shown;
    const OvStreamBlockAttributes* attributes = block.attributesGet();
    const std::uint32_t count = attributes != nullptr ? attributes->countGet() : 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const OvString& name = attributes->nameGet(i);
        const OvVariant* value = &attributes->valueGet(i);
        if (name == OvStreamNames::typeAttribute()) {
            shown.type = value;
        } else if (name == OvStreamNames::labelAttribute()) {
            shown.label = value;
        } else if (name == OvStreamNames::typeNameAttribute()) {
            shown.typeName = value;
        }
    }
    return shown;
}

void OvStreamXmlWriter::blockWrite(const OvStreamBlock& block, std::uint32_t depth) {
    const std::string_view name = elementNameOf(block.idGet());
    const ShownAttributes shown = shownAttributesOf(block);
    output_.elementOpen(name, depth);
    attributesWrite(block, shown);
    if (block.idGet() >= OvStreamBlock::OBJECT && shown.type != nullptr &&
        payloadWrite(block, *shown.type, name)) {
        return;
    }
    const OvStreamBlock* child = block.childFirstGet();
    if (child == nullptr) {
        output_.elementEmptyClose();
        return;
    }
    output_.childrenOpen();
    for (; child != nullptr; child = child->siblingNextGet()) {
        blockWrite(*child, depth + 1);
    }
    output_.elementClose(name, depth);
}

void OvStreamXmlWriter::attributesWrite(const OvStreamBlock& block, const ShownAttributes& shown) {
    const std::int32_t id = block.idGet();
    if (id == OvStreamBlock::ITEM) {
        output_.attributeAdd(
            OvStreamXmlText::indexAttribute(),
            block.attributeGet(OvStreamNames::indexAttribute(), false).asString(locale_));
    } else if (id != OvStreamBlock::OBJECT && !block.nameGet().empty()) {
        withEscaped(block.nameGet(), [this](const OvString& name) {
            output_.attributeAdd(OvStreamXmlText::nameAttribute(), name);
        });
    }
    if (id == OvStreamBlock::CONTEXT || id == OvStreamBlock::OBJECT) {
        if (const std::uint32_t version = block.versionGet(); version != 0) {
            char digits[16];
            const std::to_chars_result written =
                std::to_chars(digits, digits + sizeof(digits), version);
            output_.attributeAdd(OvStreamXmlText::versionAttribute(),
                                 std::string_view(digits, written.ptr - digits));
        }
    }
    if (shown.label != nullptr) {
        output_.attributeAdd(OvStreamXmlText::labelAttribute(),
                             shown.label->asEscapedString(OvEscapeFlag::Special, locale_));
    }
    if (id == OvStreamBlock::OBJECT) {
        output_.attributeAdd(OvStreamXmlText::typeNameAttribute(), block.nameGet());
    } else if (id > OvStreamBlock::OBJECT && shown.typeName != nullptr) {
        output_.attributeAdd(OvStreamXmlText::typeNameAttribute(),
                             shown.typeName->asString(locale_));
    }
}

// Every text is escaped, a lone character too, so that any character reads back; a double
// that is not finite takes the text of its own escaped form.
bool OvStreamXmlWriter::payloadWrite(const OvStreamBlock& block, const OvVariant& type,
                                     std::string_view elementName) {
    output_.attributeAdd(OvStreamXmlText::typeAttribute(),
                         OvStreamTypeSymbols::symbolGet(type.asULong()));
    const OvVariant* payload = block.payloadGet();
    if (payload == nullptr) {
        return false;
    }
    char digits[32];
    const OvVariant::Type payloadType = payload->typeGet();
    if (payloadType == OvVariant::VAR_EMPTY) {
        output_.elementEmptyClose();
    } else if (const std::string_view number = numberText(*payload, digits); !number.empty()) {
        output_.elementTextClose(elementName, number);
    } else if (payloadType == OvVariant::VAR_BIN_BUFFER) {
        hexTextClose(payload->asBinBuffer(), elementName);
    } else if (payloadType == OvVariant::VAR_DOUBLE) {
        output_.elementTextClose(elementName,
                                 payload->asEscapedString(OvEscapeFlag::Special, locale_));
    } else {
        withEscaped(payload->asString(locale_), [this, elementName](const OvString& text) {
            output_.elementTextClose(elementName, text);
        });
    }
    return true;
}
