#include "framework/core/OvFormatSpecifier.h"

namespace {

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

bool isOneOf(char16_t unit, std::u16string_view set) {
    return set.find(unit) != std::u16string_view::npos;
}

std::size_t digitsEnd(std::u16string_view text, std::size_t from) {
    while (from < text.size() && isDigit(text[from])) {
        ++from;
    }
    return from;
}

// Width, precision, length and conversion from i on. Each part is taken whole or not at
// all: giving back digits or letters can never let the rest match.
bool tailParse(std::u16string_view text, std::size_t i, OvFormatSpecifier& specifier) {
    if (i < text.size() && text[i] == u'*') {
        specifier.width = text.substr(i++, 1);
    } else {
        const std::size_t end = digitsEnd(text, i);
        specifier.width = text.substr(i, end - i);
        i = end;
    }
    if (i + 1 < text.size() && text[i] == u'.') {
        const std::size_t end = text[i + 1] == u'*' ? i + 2 : digitsEnd(text, i + 1);
        if (end > i + 1) {
            specifier.precision = text.substr(i + 1, end - i - 1);
            i = end;
        }
    }
    const std::u16string_view rest = text.substr(i);
    if (rest.starts_with(u"I32") || rest.starts_with(u"I64")) {
        specifier.length = rest.substr(0, 3);
    } else {
        std::size_t letters = 0;
        while (letters < 2 && letters < rest.size() && isOneOf(rest[letters], u"hljztL")) {
            ++letters;
        }
        specifier.length = rest.substr(0, letters);
    }
    i += specifier.length.size();
    if (i < text.size() && isOneOf(text[i], u"cdiopuxXaAeEgGfs")) {
        specifier.conversion = text[i];
        specifier.end = i + 1;
        return true;
    }
    return false;
}

} // namespace

bool OvFormatSpecifier::parse(std::u16string_view pattern, std::size_t start,
                              OvFormatSpecifier& specifier) {
    // The alternatives of the flag-or-position group, in the expression's order.
    const std::size_t i = start + 1;
    if (i < pattern.size() && isOneOf(pattern[i], u"-+0 #")) {
        specifier = OvFormatSpecifier{};
        specifier.flag = pattern[i];
        if (tailParse(pattern, i + 1, specifier)) {
            return true;
        }
    }
    const std::size_t digits = digitsEnd(pattern, i);
    if (digits > i && digits < pattern.size() && pattern[digits] == u'$') {
        specifier = OvFormatSpecifier{};
        specifier.position = pattern.substr(i, digits - i);
        if (tailParse(pattern, digits + 1, specifier)) {
            return true;
        }
    }
    specifier = OvFormatSpecifier{};
    return tailParse(pattern, i, specifier);
}
