#pragma once
// The translation manager: puts trees of components into the interface language and keeps
// them there. It knows which properties of which classes carry visible text, remembers for
// every (object, property) the original text found there, and writes the translation of each
// original again whenever the language changes. A pass only records; translations reach the
// objects when the records are applied (a language change, or a client attaching).
//
//   auto* i18n = new OvI18nManager(dataModule, u"TelmoLab");
//   i18n->translatablePropertiesSet(&ui::Form::staticMetaObject, u"Caption", false);
//   form->client_.managerSet(i18n, true);   // records the form's captions, shows them translated
//   i18n->localeSet(u"ru_RU");              // rewrites every recorded text, then the handlers
//
// Main thread only. Objects are watched for destruction from the first pass that reaches them
// and forgotten then, by the manager and by its clients, so a destroyed object is never written.

#include "framework/core/OvRegEx.h"
#include "framework/core/OvSharedPtr.h"
#include "framework/core/OvString.h"
#include "framework/gui/widgets/OvI18nProperty.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class OvI18nManagerClient;

class OvI18nManager : public QObject {
    Q_OBJECT

public:
    // One property of one object that showed an original text.
    struct OriginalMappingNode {
        QObject* object;
        OvI18nProperty property;
    };
    // An original text and its holders by object, each object's in the order recorded.
    struct Original {
        OvString text;
        std::multimap<QObject*, OriginalMappingNode> holders;
    };
    using OriginalPtr = OvSharedPtr<Original>;
    // Records by the hash of their text. The hash only narrows the search: texts of equal hash
    // keep records of their own, in the order they were first recorded.
    using Originals = std::map<std::uint64_t, std::vector<OriginalPtr>>;
    using PropertySet = std::set<OvI18nProperty>;
    // Called with the manager as sender.
    using Handler = std::function<void(QObject* sender)>;

    // Called after the recorded texts were written again; optional.
    Handler onLocaleChanged;

    // Deleted with its owner; every catalogue lookup asks the domain first.
    OvI18nManager(QObject* owner, const OvString& domain);
    // The clients still attached are detached; the texts written stay as they are.
    ~OvI18nManager() override;

    // Registers the properties of the comma-separated names (found without case; readable,
    // writable, a text or a list of lines) as the translatable set of the class and of its
    // descendants, replacing the class's earlier set. A call that accepts none stores nothing;
    // reset first drops the sets of every class. A null class registers nothing.
    void translatablePropertiesSet(const QMetaObject* type, const OvString& names, bool reset);
    // The set that applies to the object's class: the first registration in the order of the
    // registered classes that is the class or one of its ancestors. Null when none applies.
    const PropertySet* translatablePropertiesFind(const QObject* object) const;

    // Records that the property of the object showed the text (not empty).
    void originalRecord(const OvString& text, QObject* object, const OvI18nProperty& property);
    // The record of the text, or an empty pointer.
    OriginalPtr originalFind(const OvString& text) const;
    // Adds the reverse-index entry, and the object to the running client's objects.
    void objectOriginalAdd(QObject* object, std::uint64_t hash);

    // One pass over the tree of the root (null: the owner): records the registered texts of
    // every object reached, writes nothing. resetOriginals drops every record first.
    void componentTranslate(QObject* root, bool withOwned, bool resetOriginals);
    // The per-object step of a pass; each object is handled once per pass.
    void objectTranslate(QObject* object, bool withOwned);
    // Follows the object's object-valued properties and its "Items" list.
    void childrenTranslate(QObject* object, bool withOwned);
    // The translation of an original; a composite text "##a##b##" is translated piece by piece.
    OvString textTranslate(const OvString& text);
    // Writes the translation of the record's text into each of its holders.
    void originalApply(const Original& original);
    // Applies every record, then calls the manager's handler and every client's.
    void retranslateAll();
    // Applies every record that the object holds, then calls the manager's handler.
    void objectRetranslate(QObject* object);
    // Removes the object from every record and from the reverse index; records stay.
    void objectForget(QObject* object);

    // Registers the client; a null client or one registered already changes nothing.
    void clientAdd(OvI18nManagerClient* client);
    // Unregisters the client after it made this manager forget its objects.
    void clientRemove(OvI18nManagerClient* client);

    // The application catalogue's language settings; no manager needed.
    static void translationSearchPathsSet(const OvStringArray& folders);
    static void defaultLocaleSet(const OvString& locale);
    static OvString defaultLocaleGet();
    static OvStringArray availableLocalesGet();
    static OvString localeGet();
    // Switches the application catalogue and Qt's own texts and applies every record, also when
    // the locale was the current one already.
    void localeSet(const OvString& locale);

    const Originals& originalsGet() const { return originals_; }
    const std::multimap<QObject*, std::uint64_t>& objectOriginalsGet() const {
        return objectOriginals_;
    }

protected:
    using TextHash = std::uint64_t (*)(const OvString& text);
    // With a hash of the test's choosing, so that different texts can share one key.
    OvI18nManager(QObject* owner, const OvString& domain, TextHash textHash);

private:
    friend class OvI18nManagerClient;

    static std::uint64_t cachedHash(const OvString& text) { return text.hashGet(); }
    void objectDestroyed(QObject* object);
    void holdersForget(std::uint64_t hash, QObject* object);

    OvString domain_;
    TextHash textHash_;
    std::map<const QMetaObject*, PropertySet> translatableProperties_;
    Originals originals_;
    // For every recorded (object, property) one entry: the object and the hash of its text.
    std::multimap<QObject*, std::uint64_t> objectOriginals_;
    std::set<OvI18nManagerClient*> clients_;
    // The objects handled by the running pass.
    std::set<QObject*> visited_;
    OvRegEx compositeRegex_;
    // The client whose pass is running.
    OvI18nManagerClient* currentClient_ = nullptr;
};
