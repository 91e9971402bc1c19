#include "app/shell/uiLanguageTable.h"

#include <string_view>

namespace {

struct UiLanguage {
    std::u16string_view englishName;
    std::u16string_view nativeName;
};

// Constant data, so it is there before any static initialiser could ask for it.
constexpr UiLanguage uiLanguageTable[] = {
    {u"English", u"English"}, {u"Russian", u"Русский"}, {u"German", u"Deutsch"},
    {u"Japanese", u"日本語"}, {u"French", u"Français"}, {u"Korean", u"한국어"},
};

// What the menu shows for a catalogue in a language the table does not list.
constexpr std::u16string_view notListed = u"empty";

} // namespace

OvString nativeLanguageNameGet(const OvString& englishName) {
    for (const UiLanguage& language : uiLanguageTable) {
        if (language.englishName == englishName.view()) {
            return OvString::fromUnits(language.nativeName);
        }
    }
    return OvString::fromUnits(notListed);
}
