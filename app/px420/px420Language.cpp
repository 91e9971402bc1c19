#include "app/px420/px420Language.h"

#include "app/data/valuetexts/textUtilities.h"
#include "framework/gui/widgets/OvI18nManager.h"

OvString languageCodeGet() {
    return localeLanguage(OvI18nManager::localeGet());
}

bool isLanguageRu() {
    return languageCodeGet() == OvString(u"ru");
}
