#pragma once
// The part a form, a frame or a menu takes in translation: it attaches the tree of its root
// (normally the owner itself) to a translation manager, records the tree's texts there and
// shows them in the current language at once, and passes later language changes on to the
// owner's handler. The owner holds it by value; destroying it detaches it.
//
//   client_.onLocaleChanged = [this](QObject*) { textsUpdate(); };
//   client_.managerSet(DmMain->i18nManager, true);   // while the texts are still untranslated
//
// Main thread only.

#include "framework/gui/widgets/OvI18nManager.h"

#include <QObject>

#include <set>

class OvI18nManagerClient {
public:
    // Called after the manager wrote the texts again, with the manager as sender; optional.
    OvI18nManager::Handler onLocaleChanged;

    // Registers with the manager when one is given; translates nothing.
    OvI18nManagerClient(QObject* root, OvI18nManager* manager);
    // Detaches: the manager forgets the objects and the root; their texts stay as shown.
    ~OvI18nManagerClient();
    OvI18nManagerClient(const OvI18nManagerClient&) = delete;
    OvI18nManagerClient& operator=(const OvI18nManagerClient&) = delete;

    // Moves to the manager: detaches from the present one, then, with a manager, records the
    // tree there and applies the current language to it and calls the handler. The present
    // manager again changes nothing; null only detaches.
    void managerSet(OvI18nManager* manager, bool autoTranslate);
    // Records the tree through the manager, as its current client; forgetFirst drops what
    // this client recorded before.
    void translate(bool forgetFirst);
    // Makes the manager forget the objects this client recorded, and the root.
    void objectsForget();

    OvI18nManager* managerGet() const { return manager_; }
    // The objects recorded for this client, the root excluded.
    const std::set<QObject*>& objectsGet() const { return objects_; }

private:
    friend class OvI18nManager;

    OvI18nManager* manager_ = nullptr;
    QObject* root_;
    bool autoTranslate_ = true;
    std::set<QObject*> objects_;
};
