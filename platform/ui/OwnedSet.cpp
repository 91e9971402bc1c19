#include "platform/ui/OwnedSet.h"

#include "platform/ui/Rtti.h"

namespace ui {

OwnedSet* OwnedSet::of(QObject* owner) {
    for (QObject* child : owner->children()) {
        if (auto* set = dynamic_cast<OwnedSet*>(child)) {
            return set;
        }
    }
    return new OwnedSet(owner);
}

OwnedSet::~OwnedSet() {
    while (!objects_.isEmpty()) {
        delete objects_.takeLast().data();
    }
}

void OwnedSet::add(QObject* object) {
    if (!objects_.contains(object)) {
        objects_.append(object);
    }
}

QList<QObject*> OwnedSet::objectsGet() const {
    QList<QObject*> alive;
    for (const QPointer<QObject>& object : objects_) {
        if (object) {
            alive.append(object.data());
        }
    }
    return alive;
}

void own(QObject* owner, QObject* object) {
    OwnedSet::of(owner)->add(object);
}

} // namespace ui
