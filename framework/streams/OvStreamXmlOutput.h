#pragma once
// The text of a settings document, written straight into UTF-8 bytes in the layout of
// pugixml's indented output: one element a line, a tab per level, " />" closing an empty
// element, a text inline between its tags. Texts are escaped as pugixml escapes them and, as
// there, end at their first NUL. Building no document tree first keeps saves cheap.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class OvStreamXmlOutput {
public:
    // Starts with the declaration.
    OvStreamXmlOutput();

    // "<name" on a new line at the depth's indentation; attributes follow.
    void elementOpen(std::string_view name, std::uint32_t depth);
    void attributeAdd(std::string_view name, const OvString& value);
    // A value that needs no escaping, such as a number.
    void attributeAdd(std::string_view name, std::string_view plainValue);
    // Ends the open element without content.
    void elementEmptyClose();
    // Ends the open element with its text as its whole content.
    void elementTextClose(std::string_view name, const OvString& text);
    void elementTextClose(std::string_view name, std::string_view plainText);
    // Ends the start tag of an element whose child elements follow, one level deeper.
    void childrenOpen();
    // The end tag, after the children, at the element's depth.
    void elementClose(std::string_view name, std::uint32_t depth);

    // The document, ended by its last line break; the output is spent.
    OvBinBuffer documentTake();

private:
    enum class Context { attribute, text };
    // The most bytes one character may take once escaped ("&quot;").
    static constexpr std::size_t longestForm = 6;

    void indent(std::uint32_t depth);
    // ` name="`: the value and the closing quote follow.
    void attributeOpen(std::string_view name);
    void endTagPut(std::string_view name);
    void escapedAppend(const OvString& text, Context context);
    void escapedAppend(std::string_view utf8, Context context);
    static char* asciiPut(char* out, char16_t unit, Context context);

    // Room for count more bytes after what is written, which the caller fills; bytes it leaves
    // unwritten are given back by setting used_.
    char* room(std::size_t count) {
        if (used_ + count > bytes_.length()) {
            return roomGrow(count);
        }
        char* at = reinterpret_cast<char*>(bytes_.data()) + used_;
        used_ += count;
        return at;
    }
    char* roomGrow(std::size_t count);
    void put(char byte) { *room(1) = byte; }
    void put(std::string_view text) {
        char* out = room(text.size());
        for (const char byte : text) {
            *out++ = byte;
        }
    }

    // Most settings files fit in the first room.
    static constexpr std::size_t initialRoom = 65536;

    // Grown ahead of the text; only the first used_ bytes are written.
    OvBinBuffer bytes_;
    std::size_t used_ = 0;
};
