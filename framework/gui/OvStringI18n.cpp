#include "framework/gui/OvStringI18n.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvRegEx.h"
#include "framework/gui/OvCatalogueFileLoad.h"
#include "framework/gui/OvIso639Languages.h"
#include "framework/gui/OvLocaleEnumerator.h"
#include "framework/gui/OvLocaleTranslationsEnumerator.h"

#include <algorithm>
#include <exception>

namespace {

// Sub-match 1 is the domain of a catalogue file name.
constexpr const char16_t* catalogueDomainPattern =
    u"^([^\\.]+)\\.[a-z]{2,3}(?:[_-][A-Z]{2})?\\.mo$";
// Sub-match 1 is the locale of a catalogue file name.
constexpr const char16_t* catalogueLocalePattern =
    u"^[^\\.]+\\.([a-z]{2,3}(?:[_-][A-Z]{2})?)\\.mo$";

OvString applicationTranslate(const OvString& source) {
    return OvStringI18n::instanceGet().translationGet(source);
}

// The process's application set; while it lives, it is the framework's translator.
struct ApplicationSet {
    OvStringI18n set{&OvStringI18n::globalInstanceGet()};

    ApplicationSet() { OvCoreHooks::translatorSet(&applicationTranslate); }
    ~ApplicationSet() { OvCoreHooks::translatorSet(nullptr); }
};

} // namespace

bool OvStringI18n::SourceLess::operator()(const OvString& a, const OvString& b) const {
    const std::uint64_t hashA = a.hashGet();
    const std::uint64_t hashB = b.hashGet();
    return hashA != hashB ? hashA < hashB : a < b;
}

OvStringI18n::OvStringI18n(OvStringI18n* fallback) : fallback_(fallback) {}

OvStringI18n::~OvStringI18n() = default;

OvStringI18n& OvStringI18n::instanceGet() {
    // The fallback set is made inside this one's construction, so it is destroyed after it.
    static ApplicationSet application;
    return application.set;
}

OvStringI18n& OvStringI18n::globalInstanceGet() {
    static OvStringI18n global(nullptr);
    return global;
}

OvString OvStringI18n::translationGet(const OvString& source, const OvString& domain) {
    OvCriticalSectionLocker locker(lock_);
    if (const Entry* entry = entryFind(source, domain)) {
        return entry->translation;
    }
    if (isGlobal()) {
        return source;
    }
    OvCriticalSectionLocker fallbackLocker(fallback_->lock_);
    const Entry* entry = fallback_->entryFind(source, domain);
    return entry != nullptr ? entry->translation : source;
}

const OvStringI18n::Entry* OvStringI18n::entryFind(const OvString& source,
                                                   const OvString& domain) const {
    const auto named = catalogues_.find(domain);
    if (named != catalogues_.end()) {
        const auto found = named->second.find(source);
        if (found != named->second.end()) {
            return &found->second;
        }
    }
    for (auto catalogue = catalogues_.begin(); catalogue != catalogues_.end(); ++catalogue) {
        if (catalogue == named) {
            continue;
        }
        const auto found = catalogue->second.find(source);
        if (found != catalogue->second.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

void OvStringI18n::entryAdd(const OvString& source, const OvString& translation,
                            const OvStringArray& pluralForms, const OvString& domain,
                            std::int32_t cataloguePluralFormsCount) {
    OvCriticalSectionLocker locker(lock_);
    if (!pluralForms.empty()) {
        const std::int32_t known = iso639PluralFormsCount(languageIndex_);
        const std::int32_t expected = known != 0 ? known : cataloguePluralFormsCount;
        if (expected != 0) {
            pluralFormsCheck(expected, pluralForms);
        }
    }
    // The first message stored under a source text stays.
    catalogues_[domain].try_emplace(source, Entry{source, translation, pluralForms});
}

void OvStringI18n::pluralFormsCheck(std::int32_t expected, const OvStringArray& pluralForms) const {
    const std::int32_t count = static_cast<std::int32_t>(pluralForms.size()) + 1;
    if (count == expected) {
        return;
    }
    const OvString language = languageIndex_ >= 0 && languageIndex_ < iso639LanguageCount
                                  ? OvString(iso639Languages[languageIndex_].englishName)
                                  : OvString(u"Unknown");
    OvException::Throw(
        u"Plural forms count differs from the rules of language '%s'; expected %d, got %d",
        language, expected, count);
}

void OvStringI18n::localeSet(const OvString& locale) {
    OvCriticalSectionLocker locker(lock_);
    if (isGlobal()) {
        locales_ = {locale};
    }
    languageIndex_ = languageIndexGet(locale);
    catalogueReload(locale);
}

OvString OvStringI18n::localeGet() {
    OvCriticalSectionLocker locker(lock_);
    return locale_;
}

void OvStringI18n::defaultLocaleSet(const OvString& locale) {
    if (isGlobal()) {
        return;
    }
    // Held across the fallback's reload, so that the two locks are always taken in one order.
    OvCriticalSectionLocker locker(lock_);
    fallback_->localeSet(locale);
}

OvString OvStringI18n::defaultLocaleGet() {
    return isGlobal() ? localeGet() : fallback_->localeGet();
}

void OvStringI18n::catalogueReload(const OvString& locale) {
    if (locale_ == locale) {
        return;
    }
    locale_ = locale;
    catalogues_.clear();
    files_.clear();
    if (!isGlobal() && locale == fallback_->localeGet()) {
        return;
    }
    const OvString available = availableLocaleOfLanguage(locale);
    if (available.empty()) {
        return;
    }
    locale_ = available;
    cataloguesLoad();
}

OvString OvStringI18n::availableLocaleOfLanguage(const OvString& locale) const {
    const OvString code = languageCodeGet(locale);
    const auto found =
        std::find_if(locales_.begin(), locales_.end(),
                     [&code](const OvString& item) { return languageCodeGet(item) == code; });
    return found != locales_.end() ? *found : OvString();
}

void OvStringI18n::cataloguesLoad() {
    OvRegEx pattern(catalogueDomainPattern, 0);
    for (const OvString& folder : searchPaths_) {
        OvLocaleTranslationsEnumerator(folder, locale_, &pattern, &files_).execute(0);
    }
    for (const auto& [domain, path] : files_) {
        // One bad file must not cost the others, nor the program its start.
        try {
            catalogueFileLoad(*this, path, domain);
        } catch (const OvException& failure) {
            catalogueSkippedLog(path, failure.messageGet());
        } catch (const std::exception& failure) {
            catalogueSkippedLog(path, OvString::fromNarrow(failure.what()));
        }
    }
}

void OvStringI18n::translationSearchPathsSet(const OvStringArray& folders) {
    OvCriticalSectionLocker locker(lock_);
    searchPaths_ = folders;
    if (isGlobal()) {
        return;
    }
    availableLocalesRescan();
    OvCriticalSectionLocker fallbackLocker(fallback_->lock_);
    fallback_->searchPaths_ = folders;
}

void OvStringI18n::availableLocalesRescan() {
    locales_.clear();
    const OvString fallbackLocale = fallback_->localeGet();
    if (!fallbackLocale.empty()) {
        locales_.push_back(fallbackLocale);
    }
    if (searchPaths_.empty()) {
        return;
    }
    OvRegEx pattern(catalogueLocalePattern, 0);
    for (const OvString& folder : searchPaths_) {
        OvLocaleEnumerator(folder, &pattern, &locales_).execute(0);
    }
}

OvStringArray OvStringI18n::availableLocalesGet() {
    OvCriticalSectionLocker locker(lock_);
    if (!isGlobal()) {
        const OvString fallbackLocale = fallback_->localeGet();
        if (!fallbackLocale.empty() &&
            std::find(locales_.begin(), locales_.end(), fallbackLocale) == locales_.end()) {
            locales_.insert(locales_.begin(), fallbackLocale);
        }
    }
    return locales_;
}
