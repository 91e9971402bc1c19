#include "framework/system/OvXdgUserDirs.h"

#include <algorithm>
#include <string_view>

namespace {

using View = std::u16string_view;

// The value after "KEY=" with its quotes and escapes resolved.
OvString valueUnquote(View value) {
    OvString text;
    const bool quoted = !value.empty() && value.front() == u'"';
    for (std::size_t i = quoted ? 1 : 0; i < value.size(); ++i) {
        const char16_t unit = value[i];
        if (quoted && unit == u'"') {
            break;
        }
        if (unit == u'\\' && i + 1 < value.size()) {
            ++i;
        }
        text += value[i];
    }
    return text;
}

// The folder that a value names, or the empty text.
OvString valueResolve(const OvString& value, const OvString& home) {
    static constexpr View homeWord = u"$HOME";
    const View units = value.view();
    if (units.substr(0, homeWord.size()) == homeWord &&
        (units.size() == homeWord.size() || units[homeWord.size()] == u'/')) {
        return home + OvString::fromUnits(units.substr(homeWord.size()));
    }
    return !units.empty() && units.front() == u'/' ? value : OvString();
}

} // namespace

namespace OvXdgUserDirs {

OvString folderFind(const OvString& fileText, const OvString& key, const OvString& home) {
    const View text = fileText.view();
    const OvString prefix = key + u"=";
    OvString found;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        View line = text.substr(start, end - start);
        line.remove_prefix(std::min(line.find_first_not_of(u" \t"), line.size()));
        if (line.substr(0, prefix.length()) == prefix.view()) {
            found = valueResolve(valueUnquote(line.substr(prefix.length())), home);
        }
        start = end + 1;
    }
    return found;
}

} // namespace OvXdgUserDirs
