#include "app/data/valuetexts/textUtilities.h"

namespace {

constexpr std::uint32_t htmlUnchangedLength = 5;

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

} // namespace

void charReplace(OvString& text, char16_t from, char16_t to) {
    for (std::uint32_t index = 0; index < text.length(); ++index) {
        if (text[index] == from) {
            text.unitSet(index, to);
        }
    }
}

void charRemove(OvString& text, char16_t unit) {
    if (text.find(unit) == ovNpos) {
        return;
    }
    std::u16string kept;
    for (const char16_t each : text.view()) {
        if (each != unit) {
            kept += each;
        }
    }
    text = OvString(kept);
}

void textReplaceAll(OvString& text, const OvString& searched, const OvString& replacement) {
    if (searched.empty() || replacement.find(searched) != ovNpos) {
        return;
    }
    for (std::uint32_t at = text.find(searched); at != ovNpos; at = text.find(searched)) {
        text = text.substr(0, at) + replacement + text.substr(at + searched.length());
    }
}

void leadingBlanksTrim(OvString& text) {
    std::uint32_t blanks = 0;
    while (blanks < text.length() && text[blanks] == u' ') {
        ++blanks;
    }
    if (blanks > 0) {
        text = text.substr(blanks);
    }
}

bool isDigitsOnly(const OvString& text) {
    if (text.empty()) {
        return false;
    }
    for (const char16_t unit : text.view()) {
        if (!isDigit(unit)) {
            return false;
        }
    }
    return true;
}

bool isNumberText(const OvString& text) {
    if (text.empty()) {
        return false;
    }
    std::uint32_t points = 0;
    for (const char16_t unit : text.view()) {
        if (unit == u'.') {
            ++points;
        } else if (!isDigit(unit)) {
            return false;
        }
    }
    return points <= 1;
}

OvString htmlStrip(const OvString& text) {
    if (text.length() <= htmlUnchangedLength) {
        return text;
    }
    // Tags are found in the given text and removed from the copy by their text: the first
    // occurrence goes, wherever it now stands.
    OvString stripped = text;
    std::int64_t open = -1;
    std::int64_t close = -1;
    for (std::uint32_t index = 0; index < text.length(); ++index) {
        if (text[index] == u'<') {
            open = index;
        } else if (text[index] == u'>') {
            close = index;
        }
        if (open >= 0 && close > 0 && open < close) {
            const OvString tag = text.substr(static_cast<std::uint32_t>(open),
                                             static_cast<std::uint32_t>(close - open + 1));
            stripped = textReplaceFirst(stripped, tag, OvString());
            open = -1;
            close = -1;
        }
    }
    textReplaceAll(stripped, u"&lt;", u"<");
    return stripped;
}

OvString textReplaceFirst(const OvString& text, const OvString& searched,
                          const OvString& replacement) {
    const std::uint32_t at = text.find(searched);
    if (at == ovNpos) {
        return text;
    }
    return text.substr(0, at) + replacement + text.substr(at + searched.length());
}

std::int32_t occurrencesCount(const OvString& text, const OvString& searched) {
    if (searched.empty()) {
        return static_cast<std::int32_t>(text.length()) + 1;
    }
    std::int32_t count = 0;
    for (std::uint32_t at = text.find(searched); at != ovNpos; at = text.find(searched, at + 1)) {
        ++count;
    }
    return count;
}

OvString localeLanguage(const OvString& localeName) {
    return localeName.substr(0, 2);
}
