#pragma once
// A catalogue set: the translated messages of one locale, loaded from the gettext catalogues
// found in a list of folders, grouped by domain and looked up by their untranslated source text.
//
// A process has two: the application set (instanceGet), whose locale is the interface
// language, and the fallback set (globalInstanceGet), whose locale answers when the application
// set has no translation. A lookup never fails: the application set, then the fallback set,
// then the source text itself. Creating the application set makes it the framework's
// translator (OvCoreHooks::translate).
//
// Each set guards its state with its own re-entrant lock; when both are needed the application
// set's is taken first. Lookups may come from any thread, configuration from one.

#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvString.h"
#include "framework/gui/OvDomainMap.h"

#include <cstdint>
#include <map>

class OvStringI18n {
public:
    struct Entry {
        OvString source;
        OvString translation;
        // The further translated forms of a plural message: forms 1..n-1.
        OvStringArray pluralForms;
    };

    // An application set that falls back on the given set, or a fallback set when it is null.
    explicit OvStringI18n(OvStringI18n* fallback);
    virtual ~OvStringI18n();
    OvStringI18n(const OvStringI18n&) = delete;
    OvStringI18n& operator=(const OvStringI18n&) = delete;

    // The process-wide sets, made on first use and destroyed at exit.
    static OvStringI18n& instanceGet();
    static OvStringI18n& globalInstanceGet();

    bool isGlobal() const noexcept { return fallback_ == nullptr; }

    // The translation of the source text: from the named domain first, then from every domain
    // in ascending order; else the fallback set's; else the source text. Raises nothing.
    OvString translationGet(const OvString& source, const OvString& domain = OvString::null());

    // Loads the catalogues of the locale, or of the first available locale of its language,
    // unless the set is on that locale already. A catalogue that fails to load is logged and
    // skipped.
    void localeSet(const OvString& locale);
    OvString localeGet();
    // The fallback set's locale, reached through the application set; the fallback set itself
    // ignores the change and answers its own locale.
    void defaultLocaleSet(const OvString& locale);
    OvString defaultLocaleGet();

    // The folders searched for catalogues, for both sets; they take effect at the next locale
    // change. The application set lists its available locales anew.
    void translationSearchPathsSet(const OvStringArray& folders);
    // The locales that have catalogues, the fallback set's locale first.
    OvStringArray availableLocalesGet();

    // Stores one message unless one with the same source text is stored already. A message
    // with further forms must have as many forms as the set's language has plural forms; when
    // the language table knows no count, the catalogue's own count (0: unknown) is used, and
    // with neither the check is skipped. A mismatch raises OvException and stores nothing.
    void entryAdd(const OvString& source, const OvString& translation,
                  const OvStringArray& pluralForms, const OvString& domain,
                  std::int32_t cataloguePluralFormsCount = 0);
    // Raises the plural-forms mismatch OvException unless the translation and the further forms
    // are together `expected` forms.
    void pluralFormsCheck(std::int32_t expected, const OvStringArray& pluralForms) const;

    // The user's language and country codes: from LC_ALL, LC_MESSAGES or LANG, the first that
    // is set ("ru_RU.UTF-8" gives ru and RU); ["en", ""] when none names a language.
    static OvStringArray userLocaleGet();

    // The two or three lower-case letters that start the first language code in the locale
    // text ("ru_RU" gives "ru"), or the empty text.
    static OvString languageCodeGet(const OvString& locale);
    // The locale's row in the language table, or -1.
    static std::int32_t languageIndexGet(const OvString& locale);
    // The English name of the locale's language, or "Unknown".
    static OvString languageNameGet(const OvString& locale);

private:
    // By hash first: texts are compared only when their hashes are equal.
    struct SourceLess {
        bool operator()(const OvString& a, const OvString& b) const;
    };
    using Catalogue = std::map<OvString, Entry, SourceLess>;

    // The entry of the source text in this set, or null.
    const Entry* entryFind(const OvString& source, const OvString& domain) const;
    void catalogueReload(const OvString& locale);
    // The first available locale of the requested one's language, or the empty text.
    OvString availableLocaleOfLanguage(const OvString& locale) const;
    void cataloguesLoad();
    void availableLocalesRescan();

    OvCriticalSection lock_;
    OvStringArray searchPaths_;
    OvStringArray locales_;
    OvString locale_;
    OvDomainMap<OvString> files_;
    OvDomainMap<Catalogue> catalogues_;
    OvStringI18n* const fallback_;
    std::int32_t languageIndex_ = -1;
};
