#include "app/data/services/systemLanguage.h"

#include "framework/gui/OvStringI18n.h"

OvString systemLanguageGet() {
    const OvStringArray locale = OvStringI18n::userLocaleGet();
    return locale.empty() ? OvString() : locale.front();
}
