#include "framework/gui/OvLocaleEnumerator.h"

#include "framework/core/OvLocale.h"
#include "framework/core/OvRegEx.h"

#include <algorithm>

OvLocaleEnumerator::OvLocaleEnumerator(const OvString& folder, OvRegEx* pattern,
                                       OvStringArray* locales)
    : OvPathEnumerator(folder, u"*.*.mo"), pattern_(pattern), locales_(locales) {}

bool OvLocaleEnumerator::onObject(const OvString&, const OvString& name, bool isDirectory) {
    if (!isDirectory) {
        pattern_->textSet(name);
        if (pattern_->matchesGet()) {
            found_.emplace(name, pattern_->matchGet(1));
        }
    }
    return true;
}

void OvLocaleEnumerator::onEnd() {
    for (const auto& entry : found_) {
        const OvString& locale = entry.second;
        const bool listed =
            std::any_of(locales_->begin(), locales_->end(), [&locale](const OvString& item) {
                return OvString::compare(item, locale, false, OvLocale::defaultGet()) == 0;
            });
        if (!listed) {
            locales_->push_back(locale);
        }
    }
    found_.clear();
}
