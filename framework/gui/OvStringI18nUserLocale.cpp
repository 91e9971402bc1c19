#include "framework/gui/OvStringI18n.h"

#include <cstdlib>
#include <string_view>

namespace {

// The variables that name the language of messages, strongest first; an empty one is unset.
constexpr const char* localeVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

std::string_view userLocaleText() {
    for (const char* name : localeVariables) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

OvStringArray OvStringI18n::userLocaleGet() {
    // language[_COUNTRY][.codeset][@modifier]
    std::string_view text = userLocaleText();
    text = text.substr(0, text.find_first_of(".@"));
    const std::size_t separator = text.find('_');
    const std::string_view language = text.substr(0, separator);
    // "C" and "POSIX" name no language.
    if (language.empty() || language == "C" || language == "POSIX") {
        return {OvString(u"en"), OvString()};
    }
    const std::string_view country =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    return {OvString::fromNarrow(language), OvString::fromNarrow(country)};
}
