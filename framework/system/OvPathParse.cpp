// The path parser of both dialects, and the variable references that it notes.

#include "framework/core/OvException.h"
#include "framework/system/OvPath.h"

#include <string_view>

namespace {

using View = std::u16string_view;

bool isWindowsSeparator(char16_t unit) {
    return unit == u'\\' || unit == u'/';
}

bool isAsciiLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool isHexDigit(char16_t unit) {
    return ovHexDigitValue(unit) >= 0;
}

bool isNameStart(char16_t unit) {
    return unit == u'_' || isAsciiLetter(unit);
}

bool isNameUnit(char16_t unit) {
    return isNameStart(unit) || (unit >= u'0' && unit <= u'9');
}

char16_t asciiLower(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

// The word at the position, ASCII letters compared without case.
bool wordAt(View text, std::size_t position, View word) {
    if (position > text.size() || text.size() - position < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (asciiLower(text[position + i]) != asciiLower(word[i])) {
            return false;
        }
    }
    return true;
}

// Length of a drive designator ("C:") at the position, or 0.
std::size_t driveLength(View text, std::size_t position) {
    return position + 1 < text.size() && isAsciiLetter(text[position]) && text[position + 1] == u':'
               ? 2
               : 0;
}

// Length of a volume GUID name ("Volume{8-4-4-4-12 hexadecimal digits}") at the position, or 0.
std::size_t volumeGuidLength(View text, std::size_t position) {
    static constexpr View word = u"Volume{";
    static constexpr std::size_t groups[] = {8, 4, 4, 4, 12};
    if (!wordAt(text, position, word)) {
        return 0;
    }
    std::size_t at = position + word.size();
    for (std::size_t group = 0; group < std::size(groups); ++group) {
        for (std::size_t digit = 0; digit < groups[group]; ++digit, ++at) {
            if (at >= text.size() || !isHexDigit(text[at])) {
                return 0;
            }
        }
        const char16_t closing = group + 1 < std::size(groups) ? u'-' : u'}';
        if (at >= text.size() || text[at] != closing) {
            return 0;
        }
        ++at;
    }
    return at - position;
}

// Units from the position up to the next separator.
std::size_t serverLength(View text, std::size_t position) {
    std::size_t at = position;
    while (at < text.size() && !isWindowsSeparator(text[at])) {
        ++at;
    }
    return at - position;
}

// A prefixed root: two equal separators, optionally "?" and a separator, optionally "UNC" and a
// separator, then a volume GUID name or a drive, else a server name. The optional parts are
// tried present first, as a backtracking pattern would.
struct PrefixedRoot {
    std::size_t prefixLength = 0;
    std::size_t nameLength = 0;
    bool server = false;
};

bool prefixedRootFind(View text, PrefixedRoot& found) {
    if (text.size() < 2 || text[0] != text[1] || !isWindowsSeparator(text[0])) {
        return false;
    }
    for (const bool device : {true, false}) {
        std::size_t afterDevice = 2;
        if (device) {
            if (!(text.size() > 3 && text[2] == u'?' && isWindowsSeparator(text[3]))) {
                continue;
            }
            afterDevice = 4;
        }
        for (const bool unc : {true, false}) {
            std::size_t at = afterDevice;
            if (unc) {
                if (!(wordAt(text, at, u"UNC") && at + 3 < text.size() &&
                      isWindowsSeparator(text[at + 3]))) {
                    continue;
                }
                at += 4;
            }
            std::size_t length = volumeGuidLength(text, at);
            if (length == 0) {
                length = driveLength(text, at);
            }
            const bool server = length == 0;
            if (server) {
                length = serverLength(text, at);
            }
            if (length > 0) {
                found = PrefixedRoot{at, length, server};
                return true;
            }
        }
    }
    return false;
}

// The first "$name" reference at or after the position: its start and length, or false.
bool referenceFind(View text, std::size_t from, std::size_t& start, std::size_t& length) {
    for (std::size_t at = text.find(u'$', from); at != View::npos; at = text.find(u'$', at + 1)) {
        if (at + 1 < text.size() && isNameStart(text[at + 1])) {
            std::size_t end = at + 2;
            while (end < text.size() && isNameUnit(text[end])) {
                ++end;
            }
            start = at;
            length = end - at;
            return true;
        }
    }
    return false;
}

} // namespace

void OvPath::pathParse(const OvString& text, bool isFilePath) {
    flags_ = IsAbsolute;
    root_.clear();
    volume_.clear();
    fileName_.clear();
    fileExt_.clear();
    dirs_.clear();
    if (!text.empty()) {
        const std::uint32_t rootLength = rootParse(text);
        std::size_t start = 0;
        std::size_t length = 0;
        if (referenceFind(text.view(), rootLength, start, length)) {
            flags_ |= HasVars;
        }
        OvStringArray components;
        std::size_t at = rootLength;
        while (at < text.length()) {
            std::size_t end = at;
            while (end < text.length() && !isSeparator(text[end])) {
                ++end;
            }
            if (end > at) {
                components.push_back(OvString::fromUnits(text.view().substr(at, end - at)));
            }
            at = end + 1;
        }
        const std::size_t folderCount =
            isFilePath && !components.empty() ? components.size() - 1 : components.size();
        dirs_.reserve(folderCount);
        for (std::size_t i = 0; i < folderCount; ++i) {
            dirAppend(components[i]);
        }
        if (folderCount < components.size()) {
            fileNameExtSet(components.back());
        }
    }
    flags_ |= IsOk;
}

std::uint32_t OvPath::rootParse(const OvString& text) {
    if (dialect_ == OvPathDialect::windows) {
        return windowsRootParse(text);
    }
    if (text[0] == u'/') {
        root_ = u"/";
        return 1;
    }
    flags_ &= ~IsAbsolute;
    return 0;
}

std::uint32_t OvPath::windowsRootParse(const OvString& text) {
    const View units = text.view();
    PrefixedRoot prefixed;
    if (prefixedRootFind(units, prefixed)) {
        const std::size_t length = prefixed.prefixLength + prefixed.nameLength;
        flags_ |= IsUNC;
        root_ = OvString::fromUnits(units.substr(0, prefixed.prefixLength));
        volume_ = OvString::fromUnits(units.substr(prefixed.prefixLength, prefixed.nameLength));
        if (prefixed.server) {
            flags_ |= IsRemote;
        } else if (length < units.size() && !isWindowsSeparator(units[length])) {
            OvException::Throw(u"Invalid GUID Volume specified");
        }
        return static_cast<std::uint32_t>(length);
    }
    if (units[0] == u'/') {
        // A slash-rooted text names a place independent of the current folder.
        root_ = u"/";
        return 1;
    }
    if (driveLength(units, 0) > 0) {
        volume_ = OvString::fromUnits(units.substr(0, 2));
        if (units.size() > 2 && !isWindowsSeparator(units[2])) {
            flags_ &= ~IsAbsolute;
        }
        return 2;
    }
    flags_ &= ~IsAbsolute;
    return 0;
}

void OvPath::fileNameExtSet(const OvString& part) {
    const std::uint32_t dot = part.rfind(u'.');
    if (dot == ovNpos) {
        fileNameSet(part);
        return;
    }
    if (dot > 0) {
        fileNameSet(part.substr(0, dot));
    }
    fileExtSet(part.substr(dot + 1));
}

void OvPath::varsExpand(OvString& text, const OvStringIndexedMap& env) {
    OvString expanded;
    std::size_t copied = 0;
    std::size_t start = 0;
    std::size_t length = 0;
    for (std::size_t from = 0; referenceFind(text.view(), from, start, length);
         from = start + length) {
        const std::uint32_t index =
            env.itemFind(OvString::fromUnits(text.view().substr(start + 1, length - 1)));
        if (index != OvStringIndexedMap::npos) {
            expanded.append(text.view().substr(copied, start - copied));
            // The value goes in as plain text, never read as a reference or escape itself.
            expanded += env.valueGet(index).asString(OvLocale::defaultGet());
            copied = start + length;
        }
    }
    expanded.append(text.view().substr(copied));
    text.swap(expanded);
}
