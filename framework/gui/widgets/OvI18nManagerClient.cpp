#include "framework/gui/widgets/OvI18nManagerClient.h"

OvI18nManagerClient::OvI18nManagerClient(QObject* root, OvI18nManager* manager)
    : manager_(manager), root_(root) {
    if (manager != nullptr) {
        manager->clientAdd(this);
    }
}

OvI18nManagerClient::~OvI18nManagerClient() {
    if (manager_ != nullptr) {
        manager_->clientRemove(this);
    }
}

void OvI18nManagerClient::managerSet(OvI18nManager* manager, bool autoTranslate) {
    if (manager == manager_) {
        return;
    }
    if (manager_ != nullptr) {
        manager_->clientRemove(this);
    }
    autoTranslate_ = autoTranslate;
    if (manager == nullptr) {
        return;
    }
    manager->clientAdd(this);
    translate(true);
    for (QObject* object : objects_) {
        manager->objectRetranslate(object);
    }
    manager->objectRetranslate(root_);
    if (onLocaleChanged) {
        onLocaleChanged(manager);
    }
}

void OvI18nManagerClient::translate(bool forgetFirst) {
    if (manager_ == nullptr) {
        return;
    }
    if (forgetFirst) {
        objectsForget();
    }
    if (!autoTranslate_) {
        return;
    }
    OvI18nManagerClient* const previous = manager_->currentClient_;
    manager_->currentClient_ = this;
    try {
        manager_->componentTranslate(root_, true, false);
    } catch (...) {
        manager_->currentClient_ = previous;
        throw;
    }
    manager_->currentClient_ = previous;
}

void OvI18nManagerClient::objectsForget() {
    for (QObject* object : objects_) {
        manager_->objectForget(object);
    }
    objects_.clear();
    manager_->objectForget(root_);
}
