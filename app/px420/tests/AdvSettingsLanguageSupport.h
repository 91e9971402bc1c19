#pragma once
// Switches the application's catalogue to a language for the life of the object, from the
// program's own catalogues; English again afterwards.

#include "framework/core/OvString.h"
#include "framework/gui/OvStringI18n.h"

namespace advtest {

class Language {
public:
    explicit Language(const char16_t* locale) {
        OvStringI18n& catalogue = OvStringI18n::instanceGet();
        catalogue.translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        catalogue.localeSet(locale);
    }
    ~Language() { OvStringI18n::instanceGet().localeSet(u"en_GB"); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
};

} // namespace advtest
