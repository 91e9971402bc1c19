#include "framework/streams/OvStreamXmlOutput.h"

#include "framework/streams/OvStreamXmlText.h"

#include <algorithm>
#include <utility>

namespace {

// A code point from U+0080 on; answers the end of what was written.
char* utf8Put(char* out, char32_t code) {
    if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
    return out;
}

// Written as it is in every context: printable ASCII but for the markup characters.
bool isPlainAscii(char16_t unit) {
    constexpr std::uint64_t plainBelow64 =
        ~(0xFFFFFFFFull | 1ull << '"' | 1ull << '&' | 1ull << '<' | 1ull << '>');
    return unit < 64 ? ((plainBelow64 >> unit) & 1) != 0 : unit < 0x80;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

OvStreamXmlOutput::OvStreamXmlOutput() {
    put("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
}

void OvStreamXmlOutput::indent(std::uint32_t depth) {
    char* out = room(depth + 1);
    *out = '\n';
    std::fill(out + 1, out + 1 + depth, '\t');
}

void OvStreamXmlOutput::elementOpen(std::string_view name, std::uint32_t depth) {
    indent(depth);
    put('<');
    put(name);
}

void OvStreamXmlOutput::attributeAdd(std::string_view name, const OvString& value) {
    attributeOpen(name);
    escapedAppend(value, Context::attribute);
    put('"');
}

void OvStreamXmlOutput::attributeAdd(std::string_view name, std::string_view plainValue) {
    attributeOpen(name);
    put(plainValue);
    put('"');
}

void OvStreamXmlOutput::attributeOpen(std::string_view name) {
    put(' ');
    put(name);
    put("=\"");
}

void OvStreamXmlOutput::elementEmptyClose() {
    put(" />");
}

void OvStreamXmlOutput::elementTextClose(std::string_view name, const OvString& text) {
    put('>');
    escapedAppend(text, Context::text);
    endTagPut(name);
}

void OvStreamXmlOutput::elementTextClose(std::string_view name, std::string_view plainText) {
    put('>');
    put(plainText);
    endTagPut(name);
}

void OvStreamXmlOutput::endTagPut(std::string_view name) {
    put("</");
    put(name);
    put('>');
}

void OvStreamXmlOutput::childrenOpen() {
    put('>');
}

void OvStreamXmlOutput::elementClose(std::string_view name, std::uint32_t depth) {
    indent(depth);
    endTagPut(name);
}

OvBinBuffer OvStreamXmlOutput::documentTake() {
    put('\n');
    bytes_.resize(static_cast<std::uint32_t>(used_));
    used_ = 0;
    return std::move(bytes_);
}

// Markup characters by name; control characters as two-digit references, except the white
// space that a text keeps as it is. Answers the end of what was written.
char* OvStreamXmlOutput::asciiPut(char* out, char16_t unit, Context context) {
    const auto put = [out](std::string_view text) {
        return std::copy(text.begin(), text.end(), out);
    };
    switch (unit) {
    case u'&':
        return put("&amp;");
    case u'<':
        return put("&lt;");
    case u'>':
        return context == Context::text ? put("&gt;") : put(">");
    case u'"':
        return context == Context::attribute ? put("&quot;") : put("\"");
    case u'\t':
    case u'\n':
    case u'\r':
        if (context == Context::text) {
            *out = static_cast<char>(unit);
            return out + 1;
        }
        break;
    default:
        if (unit >= 0x20) {
            *out = static_cast<char>(unit);
            return out + 1;
        }
    }
    const char reference[] = {'&', '#', static_cast<char>('0' + unit / 10),
                              static_cast<char>('0' + unit % 10), ';'};
    return put(std::string_view(reference, sizeof(reference)));
}

// Written in place into room for the longest form of every character, the unused part given
// back. A lone surrogate goes the way of every other text conversion, which raises its error.
void OvStreamXmlOutput::escapedAppend(const OvString& text, Context context) {
    const std::u16string_view units = text.view();
    const std::size_t start = used_;
    char* out = room(units.size() * longestForm);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        const char16_t unit = units[i];
        if (isPlainAscii(unit)) {
            *out++ = static_cast<char>(unit);
        } else if (unit < 0x80) {
            out = asciiPut(out, unit, context);
        } else if (!isHighSurrogate(unit) && !isLowSurrogate(unit)) {
            out = utf8Put(out, unit);
        } else if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            out = utf8Put(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            used_ = start;
            escapedAppend(OvStreamXmlText::toXml(text), context);
            return;
        }
    }
    used_ = static_cast<std::size_t>(out - reinterpret_cast<char*>(bytes_.data()));
}

void OvStreamXmlOutput::escapedAppend(std::string_view utf8, Context context) {
    const std::string_view shown = utf8.substr(0, utf8.find('\0'));
    char* out = room(shown.size() * longestForm);
    for (const char byte : shown) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit < 0x80) {
            out = asciiPut(out, unit, context);
        } else {
            *out++ = byte;
        }
    }
    used_ = static_cast<std::size_t>(out - reinterpret_cast<char*>(bytes_.data()));
}

char* OvStreamXmlOutput::roomGrow(std::size_t count) {
    bytes_.resize(static_cast<std::uint32_t>(
        std::max<std::size_t>(bytes_.length() * 2, used_ + count + initialRoom)));
    return room(count);
}
