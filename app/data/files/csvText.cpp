#include "app/data/files/csvText.h"

#include "app/data/valuetexts/textUtilities.h"
#include "framework/core/Exception.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::u16string_view formulaStarts = u"=+-@\t\r";
constexpr char16_t formulaGuard = u'\'';
// What the tables show for a reading that is not valid; a spreadsheet reads it as text.
constexpr std::u16string_view notValidText = u"-";
constexpr std::string_view utf8Replacement = "\xEF\xBF\xBD";
constexpr std::string_view windows1251Replacement = "?";

// An optional '-' and a number text with at least one digit: what the tables show for values.
bool isSignedNumberText(std::u16string_view text) {
    if (text.starts_with(u'-')) {
        text.remove_prefix(1);
    }
    return text.find_first_of(u"0123456789") != std::u16string_view::npos &&
           isNumberText(OvString::fromUnits(text));
}

OvString formulaGuarded(OvString cell) {
    if (cell.empty() || formulaStarts.find(cell[0]) == std::u16string_view::npos ||
        cell.view() == notValidText || isSignedNumberText(cell.view())) {
        return cell;
    }
    OvString guarded(std::u16string(1, formulaGuard));
    guarded += cell;
    return guarded;
}

using Encoder = std::string (*)(const OvString&);

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Character by character: each one the encoder refuses becomes the replacement.
std::string charactersEncode(std::u16string_view units, Encoder encode, std::string_view replacement) {
    std::string bytes;
    for (std::size_t start = 0; start < units.size();) {
        const bool pair = isHighSurrogate(units[start]) && start + 1 < units.size() &&
                          isLowSurrogate(units[start + 1]);
        const std::size_t length = pair ? 2 : 1;
        try {
            bytes += encode(OvString::fromUnits(units.substr(start, length)));
        } catch (const Exception&) {
            bytes += replacement;
        }
        start += length;
    }
    return bytes;
}

// Line by line, so that only the lines holding what the encoding refuses go character by
// character.
std::string encodeReplacing(const OvString& text, Encoder encode, std::string_view replacement) {
    try {
        return encode(text);
    } catch (const Exception&) {
        // Some character is refused: find it below.
    }
    std::string bytes;
    const std::u16string_view units = text.view();
    for (std::size_t start = 0; start < units.size();) {
        const std::size_t end = std::min(units.find(u'\n', start), units.size() - 1) + 1;
        const std::u16string_view line = units.substr(start, end - start);
        try {
            bytes += encode(OvString::fromUnits(line));
        } catch (const Exception&) {
            bytes += charactersEncode(line, encode, replacement);
        }
        start = end;
    }
    return bytes;
}

} // namespace

OvString csvCellText(const OvString& cell) {
    return formulaGuarded(htmlStrip(cell));
}

std::string csvTextEncode(const OvString& text, bool windows1251) {
    return windows1251 ? encodeReplacing(text, &OvString::toCp1251, windows1251Replacement)
                       : encodeReplacing(text, &OvString::toUtf8, utf8Replacement);
}
