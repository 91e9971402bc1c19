#include "app/update/feed/feedDocument.h"

#include "framework/core/Exception.h"

#include <cstring>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t stopQueryEvery = 1024;

bool nameListed(const char* name, const std::vector<const char*>& names) {
    for (const char* listed : names) {
        if (std::strcmp(name, listed) == 0) {
            return true;
        }
    }
    return false;
}

bool attributeRepeated(const pugi::xml_attribute& attribute) {
    for (pugi::xml_attribute later = attribute.next_attribute(); later;
         later = later.next_attribute()) {
        if (std::strcmp(later.name(), attribute.name()) == 0) {
            return true;
        }
    }
    return false;
}

// A character reference to a surrogate or beyond U+10FFFF passes the parser but is no
// character: such a text is not XML.
bool attributeIsText(const pugi::xml_attribute& attribute) {
    try {
        OvString::fromUtf8(attribute.value());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

std::int32_t attributesCheck(const pugi::xml_node& element, const feedElementShape& shape) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (attributeRepeated(attribute) || !attributeIsText(attribute)) {
            return feedNotXml;
        }
        if (!nameListed(attribute.name(), shape.required) &&
            !nameListed(attribute.name(), shape.optional)) {
            return feedUnknownContent;
        }
        // An empty optional attribute is a slip, not a way to leave it out.
        if (*attribute.value() == '\0') {
            return feedMissingAttribute;
        }
    }
    for (const char* name : shape.required) {
        if (*element.attribute(name).value() == '\0') {
            return feedMissingAttribute;
        }
    }
    return feedAccepted;
}

// Loads the text as an XML document whose only top-level element is named rootName.
std::int32_t documentLoad(const OvString& text, const char* rootName,
                          pugi::xml_document& document) {
    // As a fragment, so that text beside the top element is kept, and refused below.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.length() * sizeof(char16_t),
                             pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf16);
    if (!parsed) {
        return feedNotXml;
    }
    std::size_t elements = 0;
    for (const pugi::xml_node node : document.children()) {
        if (node.type() != pugi::node_element) {
            return feedNotXml;
        }
        ++elements;
    }
    if (elements != 1) {
        return feedNotXml;
    }
    return std::strcmp(document.document_element().name(), rootName) == 0 ? feedAccepted
                                                                          : feedWrongRoot;
}

} // namespace

std::int32_t feedElementCheck(const pugi::xml_node& element, const feedElementShape& shape) {
    if (element.type() != pugi::node_element || std::strcmp(element.name(), shape.name) != 0) {
        return feedUnknownContent;
    }
    const std::int32_t attributes = attributesCheck(element, shape);
    if (attributes != feedAccepted) {
        return attributes;
    }
    for (const pugi::xml_node child : element.children()) {
        if (shape.child == nullptr || child.type() != pugi::node_element ||
            std::strcmp(child.name(), shape.child) != 0) {
            return feedUnknownContent;
        }
    }
    return feedAccepted;
}

std::int32_t feedEntriesRead(const OvString& text, const feedElementShape& rootShape,
                             const feedElementShape& entryShape,
                             const std::function<std::int32_t(const pugi::xml_node&)>& read,
                             const feedStopQuery& stopRequested) {
    pugi::xml_document document;
    std::int32_t result = documentLoad(text, rootShape.name, document);
    if (result == feedAccepted) {
        result = feedElementCheck(document.document_element(), rootShape);
    }
    std::size_t count = 0;
    for (pugi::xml_node entry = document.document_element().first_child();
         entry && result == feedAccepted; entry = entry.next_sibling(), ++count) {
        if (count == feedEntriesMax) {
            return feedTooManyEntries;
        }
        // Asked now and then: the query takes a lock.
        if (count % stopQueryEvery == 0 && stopRequested && stopRequested()) {
            return feedStopped;
        }
        result = feedElementCheck(entry, entryShape);
        if (result == feedAccepted) {
            result = read(entry);
        }
    }
    return result;
}

OvString feedAttributeGet(const pugi::xml_node& element, const char* name) {
    // feedElementCheck has refused every attribute that does not decode.
    return OvString::fromUtf8(element.attribute(name).value());
}

std::int32_t feedUnsignedAttributeGet(const pugi::xml_node& element, const char* name,
                                      std::uint32_t& value) {
    const std::string_view digits = element.attribute(name).value();
    if (digits.empty()) {
        return feedMissingAttribute;
    }
    std::uint64_t number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return feedNotUnsignedNumber;
        }
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
        if (number > std::numeric_limits<std::uint32_t>::max()) {
            return feedNotUnsignedNumber;
        }
    }
    value = static_cast<std::uint32_t>(number);
    return feedAccepted;
}
