#pragma once
// Collects the locales for which one folder holds catalogue files ("<domain>.<locale>.mo").

#include "framework/core/OvString.h"
#include "framework/system/OvPathEnumerator.h"

#include <map>

class OvRegEx;

class OvLocaleEnumerator : public OvPathEnumerator {
public:
    // The pattern's sub-match 1 is the locale of a matching file name. The caller owns the
    // pattern and the list; at the end of the walk the locales found are appended in the order
    // of their file names, each unless an equal text is listed already.
    OvLocaleEnumerator(const OvString& folder, OvRegEx* pattern, OvStringArray* locales);

protected:
    bool onObject(const OvString& folder, const OvString& name, bool isDirectory) override;
    void onEnd() override;

private:
    OvRegEx* pattern_;
    OvStringArray* locales_;
    // File name -> locale: the file system lists a folder in an order of its own, and which of
    // two locales of one language comes first decides which one a request for it loads.
    std::map<OvString, OvString> found_;
};
