#pragma once
// The hidden child of an owner that holds the objects it owns besides its children (see
// ui::own). Guarded pointers: an object deleted elsewhere first drops out by itself.

#include <QList>
#include <QObject>
#include <QPointer>

namespace ui {

class OwnedSet : public QObject {
public:
    // The owner's set, made on first use.
    static OwnedSet* of(QObject* owner);

    // Deletes the objects still alive, the last owned first.
    ~OwnedSet() override;

    void add(QObject* object);
    // The objects still alive, in owning order.
    QList<QObject*> objectsGet() const;

private:
    explicit OwnedSet(QObject* owner) : QObject(owner) {}

    QList<QPointer<QObject>> objects_;
};

} // namespace ui
