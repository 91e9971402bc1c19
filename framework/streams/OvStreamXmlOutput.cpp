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

// Written as it is in every context.
bool isPlainAscii(char16_t unit) {
    return unit >= 0x20 && unit < 0x80 && unit != u'&' && unit != u'<' && unit != u'>' &&
           unit != u'"';
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

OvStreamXmlOutput::OvStreamXmlOutput() {
    bytes_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
}

void OvStreamXmlOutput::indent(std::uint32_t depth) {
    bytes_ += '\n';
    bytes_.append(depth, '\t');
}

void OvStreamXmlOutput::elementOpen(std::string_view name, std::uint32_t depth) {
    indent(depth);
    bytes_ += '<';
    bytes_ += name;
}

void OvStreamXmlOutput::attributeAdd(std::string_view name, const OvString& value) {
    attributeOpen(name);
    escapedAppend(value, Context::attribute);
    bytes_ += '"';
}

void OvStreamXmlOutput::attributeAdd(std::string_view name, std::string_view plainValue) {
    attributeOpen(name);
    bytes_ += plainValue;
    bytes_ += '"';
}

void OvStreamXmlOutput::attributeOpen(std::string_view name) {
    bytes_ += ' ';
    bytes_ += name;
    bytes_ += "=\"";
}

void OvStreamXmlOutput::elementEmptyClose() {
    bytes_ += " />";
}

void OvStreamXmlOutput::elementTextClose(std::string_view name, const OvString& text) {
    bytes_ += '>';
    escapedAppend(text, Context::text);
    endTagPut(name);
}

void OvStreamXmlOutput::elementTextClose(std::string_view name, std::string_view plainText) {
    bytes_ += '>';
    bytes_ += plainText;
    endTagPut(name);
}

void OvStreamXmlOutput::endTagPut(std::string_view name) {
    bytes_ += "</";
    bytes_ += name;
    bytes_ += '>';
}

void OvStreamXmlOutput::childrenOpen() {
    bytes_ += '>';
}

void OvStreamXmlOutput::elementClose(std::string_view name, std::uint32_t depth) {
    indent(depth);
    endTagPut(name);
}

std::string OvStreamXmlOutput::documentTake() {
    bytes_ += '\n';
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

// Runs of plain characters are narrowed through a buffer on the stack in one go; every other
// character is escaped or encoded on its own. A lone surrogate goes the way of every other
// text conversion, which raises its error.
void OvStreamXmlOutput::escapedAppend(const OvString& text, Context context) {
    const std::u16string_view units = text.view();
    const std::size_t start = bytes_.size();
    char buffer[256];
    std::size_t i = 0;
    while (i < units.size()) {
        std::size_t run = 0;
        while (run < sizeof(buffer) && i + run < units.size() && isPlainAscii(units[i + run])) {
            buffer[run] = static_cast<char>(units[i + run]);
            ++run;
        }
        bytes_.append(buffer, run);
        i += run;
        if (run == sizeof(buffer)) {
            continue;
        }
        if (i == units.size() || units[i] == 0) {
            return;
        }
        const char16_t unit = units[i];
        char* out = buffer;
        if (unit < 0x80) {
            out = asciiPut(out, unit, context);
        } else if (!isHighSurrogate(unit) && !isLowSurrogate(unit)) {
            out = utf8Put(out, unit);
        } else if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            out = utf8Put(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            bytes_.resize(start);
            escapedAppend(OvStreamXmlText::toXml(text), context);
            return;
        }
        bytes_.append(buffer, static_cast<std::size_t>(out - buffer));
        ++i;
    }
}

void OvStreamXmlOutput::escapedAppend(std::string_view utf8, Context context) {
    char buffer[longestForm];
    for (const char byte : utf8.substr(0, utf8.find('\0'))) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit < 0x80) {
            bytes_.append(buffer, static_cast<std::size_t>(asciiPut(buffer, unit, context) - buffer));
        } else {
            bytes_ += byte;
        }
    }
}
