// Backslash (C) and entity (XML) escaping of texts, and reading them back.

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/core/OvStringNumbers.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>

namespace {

constexpr char16_t hexDigits[] = u"0123456789ABCDEF";
constexpr std::uint32_t maxOctalDigits = 3;
constexpr std::size_t maxSequenceShown = 16;

struct Entity {
    std::u16string_view name;
    char16_t character;
};

// Searched in this order; each name ends with its semicolon.
constexpr Entity entities[] = {
    {u"lt;", u'<'}, {u"gt;", u'>'}, {u"amp;", u'&'}, {u"quot;", u'"'}, {u"apos;", u'\''},
};

bool isQuote(char16_t unit) {
    return unit == u'"' || unit == u'\'';
}

bool isOctalDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'7';
}

void hexEscapeAppend(std::u16string& out, char16_t unit) {
    out += u"\\x";
    out += hexDigits[(unit >> 4) & 0xF];
    out += hexDigits[unit & 0xF];
}

bool isMarkup(char16_t unit) {
    return unit == u'"' || unit == u'&' || unit == u'<' || unit == u'>';
}

// The letter of the two-unit backslash escape of the character, or 0 when it has none.
char16_t shortEscapeLetter(char16_t unit) {
    switch (unit) {
    case u'"':
        return u'"';
    case u'\t':
        return u't';
    case u'\n':
        return u'n';
    case u'\r':
        return u'r';
    default:
        return 0;
    }
}

void backslashFormAppend(std::u16string& out, char16_t unit, bool special) {
    if (unit == u'\\') {
        out += u"\\\\";
    } else if (special && (isMarkup(unit) || unit < 0x20)) {
        hexEscapeAppend(out, unit);
    } else if (const char16_t letter = shortEscapeLetter(unit); letter != 0) {
        out += u'\\';
        out += letter;
    } else if (unit < 0x20) {
        hexEscapeAppend(out, unit);
    } else {
        out += unit;
    }
}

void xmlFormAppend(std::u16string& out, char16_t unit, bool special) {
    if (!special) {
        out += unit;
        return;
    }
    switch (unit) {
    case u'"':
        out += u"&quot;";
        return;
    case u'&':
        out += u"&amp;";
        return;
    case u'<':
        out += u"&lt;";
        return;
    case u'>':
        out += u"&gt;";
        return;
    default:
        if (unit < 0x20) {
            out += OvString::format(OvLocale::defaultGet(), u"&#%u;",
                                    OvVariant(static_cast<std::uint32_t>(unit)))
                       .view();
        } else {
            out += unit;
        }
    }
}

// Reads one escaped text from left to right; the first malformed sequence raises.
class Unescaper {
public:
    Unescaper(std::u16string_view text, std::uint32_t flags, const std::locale& locale)
        : text_(text), locale_(locale), references_((flags & OvEscapeFlag::Special) != 0),
          backslashes_((flags & OvEscapeFlag::XmlForm) == 0) {
        out_.reserve(text.size());
    }

    std::u16string run() {
        while (pos_ < text_.size()) {
            const char16_t unit = text_[pos_];
            if (unit == u'&' && references_) {
                reference();
            } else if (unit == u'\\' && backslashes_) {
                backslashEscape();
            } else {
                out_ += unit;
                ++pos_;
            }
        }
        return std::move(out_);
    }

private:
    bool hasAt(std::size_t position) const { return position < text_.size(); }

    void backslashEscape() {
        if (!hasAt(pos_ + 1)) {
            out_ += u'\\';
            ++pos_;
            return;
        }
        const char16_t letter = text_[pos_ + 1];
        if (const char16_t control = controlFor(letter); control != 0) {
            out_ += control;
            pos_ += 2;
        } else if (letter == u'x' || letter == u'X') {
            hexEscape(letter);
        } else if (isOctalDigit(letter)) {
            octalEscape();
        } else {
            unknownEscapeFail(letter);
        }
    }

    // The character that a one-letter escape stands for, or 0.
    static char16_t controlFor(char16_t letter) {
        switch (letter) {
        case u'a':
        case u'A':
            return u'\a';
        case u'b':
        case u'B':
            return u'\b';
        case u'f':
        case u'F':
            return u'\f';
        case u'n':
        case u'N':
            return u'\n';
        case u'r':
        case u'R':
            return u'\r';
        case u't':
        case u'T':
            return u'\t';
        case u'v':
        case u'V':
            return u'\v';
        case u'\\':
        case u'"':
        case u'\'':
            return letter;
        default:
            return 0;
        }
    }

    // One or two hexadecimal digits; without any, the letter stands for itself.
    void hexEscape(char16_t letter) {
        std::size_t digit = pos_ + 2;
        if (!hasAt(digit) || ovHexDigitValue(text_[digit]) < 0) {
            out_ += letter;
            pos_ += 2;
            return;
        }
        int value = ovHexDigitValue(text_[digit++]);
        if (hasAt(digit) && ovHexDigitValue(text_[digit]) >= 0) {
            value = value * 16 + ovHexDigitValue(text_[digit++]);
        }
        out_ += static_cast<char16_t>(value);
        pos_ = digit;
    }

    // At most three digits, as in C; a longer run would overflow and swallow the text.
    void octalEscape() {
        std::size_t digit = pos_ + 1;
        const std::size_t end = std::min(text_.size(), digit + maxOctalDigits);
        std::uint32_t value = 0;
        while (digit < end && isOctalDigit(text_[digit])) {
            value = value * 8 + (text_[digit++] - u'0');
        }
        out_ += static_cast<char16_t>(value);
        pos_ = digit;
    }

    [[noreturn]] void unknownEscapeFail(char16_t letter) const {
        const bool printable = std::use_facet<std::ctype<wchar_t>>(locale_).is(
            std::ctype_base::print, static_cast<wchar_t>(letter));
        const OvString pattern = OvCoreHooks::translate(
            printable ? u"Unknown string escape sequence with character '%c'"
                      : u"Unknown string escape sequence with character code 0x%X");
        OvException::Throw(pattern.c_str(), letter);
    }

    void reference() {
        if (hasAt(pos_ + 1) && text_[pos_ + 1] == u'#') {
            numericReference();
            return;
        }
        const std::u16string_view name = text_.substr(pos_ + 1);
        for (const Entity& entity : entities) {
            if (name.starts_with(entity.name)) {
                out_ += entity.character;
                pos_ += 1 + entity.name.size();
                return;
            }
        }
        badReferenceFail();
    }

    void numericReference() {
        std::size_t digits = pos_ + 2;
        if (!hasAt(digits)) {
            badReferenceFail();
        }
        std::int32_t radix = 10;
        if (text_[digits] == u'x' || text_[digits] == u'X') {
            radix = 16;
            ++digits;
        }
        std::uint32_t stop = 0;
        const auto value = OvStringNumbers::toIntegral<std::int32_t>(text_.substr(digits), radix,
                                                                     locale_, false, stop);
        const std::size_t semicolon = digits + stop;
        // A character number is never negative: "&#-1;" is no character.
        if (!hasAt(semicolon) || text_[semicolon] != u';' || value < 0) {
            badReferenceFail();
        }
        OvStringNumbers::eightBitCheck(value);
        out_ += static_cast<char16_t>(value);
        pos_ = semicolon + 1;
    }

    // Shows the sequence from its ampersand: at most 16 units, up to its first semicolon.
    [[noreturn]] void badReferenceFail() const {
        std::u16string_view sequence = text_.substr(pos_, maxSequenceShown);
        const std::size_t semicolon = sequence.find(u';');
        if (semicolon != std::u16string_view::npos) {
            sequence = sequence.substr(0, semicolon + 1);
        }
        const OvString pattern = OvCoreHooks::translate(u"Unknown XML sequence '%s'");
        OvException::Throw(pattern.c_str(), OvString::fromUnits(sequence));
    }

    std::u16string_view text_;
    const std::locale& locale_;
    const bool references_;
    const bool backslashes_;
    std::size_t pos_ = 0;
    std::u16string out_;
};

} // namespace

OvString OvString::escape(const OvString& text, std::uint32_t flags) {
    const bool quoted = (flags & OvEscapeFlag::Quoted) != 0;
    const bool xmlForm = (flags & OvEscapeFlag::XmlForm) != 0;
    const bool special = (flags & OvEscapeFlag::Special) != 0;
    const std::u16string_view units = text.view();
    // Leading and trailing spaces of the backslash form would be lost to trimming readers.
    std::size_t begin = 0;
    std::size_t end = units.size();
    if ((flags & (OvEscapeFlag::XmlForm | OvEscapeFlag::KeepSpaces)) == 0) {
        begin = std::min(units.find_first_not_of(u' '), units.size());
        end = units.find_last_not_of(u' ') + 1;
        end = std::max(begin, end);
    }
    OvString result;
    std::u16string& out = result.text_;
    out.reserve(units.size() + (quoted ? 2 : 0));
    if (quoted) {
        out += u'"';
    }
    for (std::size_t i = 0; i < begin; ++i) {
        hexEscapeAppend(out, u' ');
    }
    for (const char16_t unit : units.substr(begin, end - begin)) {
        xmlForm ? xmlFormAppend(out, unit, special) : backslashFormAppend(out, unit, special);
    }
    for (std::size_t i = end; i < units.size(); ++i) {
        hexEscapeAppend(out, u' ');
    }
    if (quoted) {
        out += u'"';
    }
    return result;
}

OvString OvString::unescape(const OvString& text, std::uint32_t flags, const std::locale& locale) {
    std::u16string_view units = text.view();
    if ((flags & OvEscapeFlag::Quoted) != 0 && units.size() >= 2 && isQuote(units.front()) &&
        units.back() == units.front()) {
        units = units.substr(1, units.size() - 2);
    }
    OvString result;
    result.text_ = Unescaper(units, flags, locale).run();
    return result;
}
