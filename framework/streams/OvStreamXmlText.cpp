#include "framework/streams/OvStreamXmlText.h"

#include "framework/streams/OvStreamNames.h"

#include <cstring>
#include <iterator>

#define OV_STREAM_XML_NAME(getter)                                                                 \
    const std::string& getter() {                                                                  \
        static const std::string name = toXml(OvStreamNames::getter());                            \
        return name;                                                                               \
    }

namespace OvStreamXmlText {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the well-formed UTF-8 sequence at bytes, and its length; 0 for anything
// else (overlong forms, surrogates, beyond U+10FFFF, cut short).
std::size_t sequenceDecode(const unsigned char* bytes, std::size_t left, char32_t& code) {
    const unsigned char lead = bytes[0];
    std::size_t length = 0;
    char32_t low = 0x80;
    char32_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || left < length || bytes[1] < low || bytes[1] > high) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(bytes[i])) {
            return 0;
        }
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    return length;
}

// Stores the code point as one unit or a surrogate pair; answers the units stored.
std::size_t unitsPut(char16_t* units, char32_t code) {
    if (code < 0x10000) {
        units[0] = static_cast<char16_t>(code);
        return 1;
    }
    code -= 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (code >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    return 2;
}

void bytesAppend(std::string& bytes, char32_t code) {
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

// Anything but well-formed UTF-8 goes to the framework's converter, which raises its error.
// Short texts are decoded on the stack, so the text is allocated once.
OvString fromXml(const char* text) {
    const std::size_t length = std::strlen(text);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    char16_t local[256];
    std::u16string heap;
    char16_t* units = local;
    if (length >= std::size(local) / 2) {
        heap.resize(length * 2);
        units = heap.data();
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < length;) {
        if (bytes[i] < 0x80) {
            units[count++] = bytes[i++];
            continue;
        }
        char32_t code = 0;
        const std::size_t used = sequenceDecode(bytes + i, length - i, code);
        if (used == 0) {
            return OvString::fromUtf8(std::string_view(text, length));
        }
        count += unitsPut(units + count, code);
        i += used;
    }
    return OvString::fromUnits(std::u16string_view(units, count));
}

// A lone surrogate goes to the framework's converter, which raises its error.
std::string toXml(const OvString& text) {
    const std::u16string_view units = text.view();
    std::string bytes(units.size(), '\0');
    std::size_t ascii = 0;
    while (ascii < units.size() && units[ascii] < 0x80) {
        bytes[ascii] = static_cast<char>(units[ascii]);
        ++ascii;
    }
    if (ascii == units.size()) {
        return bytes;
    }
    bytes.resize(ascii);
    bytes.reserve(units.size() * 3);
    for (std::size_t i = ascii; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit < 0xD800 || unit > 0xDFFF) {
            bytesAppend(bytes, unit);
            continue;
        }
        const bool paired = unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                            units[i + 1] <= 0xDFFF;
        if (!paired) {
            return OvString::toUtf8(text);
        }
        bytesAppend(bytes, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
        ++i;
    }
    return bytes;
}

bool isSame(const char* text, const std::string& expected) {
    std::size_t i = 0;
    while (i < expected.size() && text[i] == expected[i]) {
        ++i;
    }
    return i == expected.size() && text[i] == '\0';
}

OV_STREAM_XML_NAME(nameAttribute)
OV_STREAM_XML_NAME(versionAttribute)
OV_STREAM_XML_NAME(indexAttribute)
OV_STREAM_XML_NAME(typeAttribute)
OV_STREAM_XML_NAME(typeNameAttribute)
OV_STREAM_XML_NAME(labelAttribute)

} // namespace OvStreamXmlText
