#pragma once
// Maps each domain to the file that holds its catalogue for one locale, in one folder
// ("<domain>.<locale>.mo").

#include "framework/core/OvString.h"
#include "framework/gui/OvDomainMap.h"
#include "framework/system/OvPathEnumerator.h"

class OvRegEx;

class OvLocaleTranslationsEnumerator : public OvPathEnumerator {
public:
    // The pattern's sub-match 1 is the domain of a matching file name. The caller owns the
    // pattern and the map; a domain already mapped keeps its file.
    OvLocaleTranslationsEnumerator(const OvString& folder, const OvString& locale, OvRegEx* pattern,
                                   OvDomainMap<OvString>* files);

protected:
    bool onObject(const OvString& folder, const OvString& name, bool isDirectory) override;

private:
    OvRegEx* pattern_;
    OvDomainMap<OvString>* files_;
};
