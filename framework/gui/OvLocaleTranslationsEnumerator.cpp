#include "framework/gui/OvLocaleTranslationsEnumerator.h"

#include "framework/core/OvRegEx.h"

OvLocaleTranslationsEnumerator::OvLocaleTranslationsEnumerator(const OvString& folder,
                                                               const OvString& locale,
                                                               OvRegEx* pattern,
                                                               OvDomainMap<OvString>* files)
    : OvPathEnumerator(folder, OvString(u"*.") + locale + u".mo"), pattern_(pattern),
      files_(files) {}

bool OvLocaleTranslationsEnumerator::onObject(const OvString& folder, const OvString& name,
                                              bool isDirectory) {
    if (isDirectory) {
        return true;
    }
    pattern_->textSet(name);
    if (pattern_->matchesGet()) {
        // The first folder walked keeps its file.
        files_->try_emplace(pattern_->matchGet(1), folder + name);
    }
    return true;
}
