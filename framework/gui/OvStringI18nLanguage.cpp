#include "framework/gui/OvStringI18n.h"

#include "framework/core/OvLocale.h"
#include "framework/core/OvRegEx.h"
#include "framework/gui/OvIso639Languages.h"

#include <mutex>

namespace {

// Compiled once per process; the lock keeps two threads from sharing its match state.
struct LanguageCodePattern {
    std::mutex lock;
    OvRegEx pattern{u"([a-z]{2,3})(?:[_-][A-Z]{2})?", 0};
};

LanguageCodePattern& languageCodePattern() {
    static LanguageCodePattern shared;
    return shared;
}

} // namespace

OvString OvStringI18n::languageCodeGet(const OvString& locale) {
    LanguageCodePattern& shared = languageCodePattern();
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.pattern.textSet(locale);
    return shared.pattern.matchesGet() ? shared.pattern.matchGet(1) : OvString();
}

std::int32_t OvStringI18n::languageIndexGet(const OvString& locale) {
    const OvString code = languageCodeGet(locale);
    if (code.empty()) {
        return -1;
    }
    for (std::int32_t index = 0; index < iso639LanguageCount; ++index) {
        if (OvString::compare(code, iso639Languages[index].code, false, OvLocale::defaultGet()) ==
            0) {
            return index;
        }
    }
    return -1;
}

OvString OvStringI18n::languageNameGet(const OvString& locale) {
    const std::int32_t index = languageIndexGet(locale);
    return index >= 0 ? OvString(iso639Languages[index].englishName) : OvString(u"Unknown");
}
