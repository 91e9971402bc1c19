#pragma once
// Reading and writing by name at run time, and the component tree that the translation and
// hint managers walk. A component is a QObject known by its objectName; what it owns is its
// QObject children in creation order and then its owned set, which holds the objects whose
// owner is not their parent (a data module's widgets, an overlay shown in another form).
//
//   ui::own(this, overlay_);                      // deleted with this, shown elsewhere
//   const QVariant caption = ui::rtti::propertyGet(form, "caption");
//   auto* ok = ui::find<ui::Button>(form, "btnOK_");

#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QVariant>

namespace ui {

// The owner deletes the object when the owner is deleted; an object deleted before (by its
// parent) is simply gone from the set. An object has one owner.
void own(QObject* owner, QObject* object);

namespace rtti {

// The declared property of the name, compared without case; "Text" also finds a "title".
// Invalid when the type declares none.
QMetaProperty propertyFind(const QMetaObject* type, const QString& name);
// The declared property, else the dynamic property of the name compared without case; an
// invalid QVariant when the object has neither.
QVariant propertyGet(const QObject* object, const QString& name);
// Writes the declared or dynamic property found as by propertyGet; false when there is none
// or it cannot take the value.
bool propertySet(QObject* object, const QString& name, const QVariant& value);

// Whether the declared property holds a pointer to a QObject.
bool holdsObject(const QMetaProperty& property);
// The object's list by the convention Q_PROPERTY int Count plus Q_INVOKABLE QObject* Items(int):
// the number of items, or -1 when its class lacks either half.
int itemsCountGet(const QObject* object);
// The item at the index of that list; null when there is none.
QObject* itemGet(QObject* object, int index);

// What the object owns: its children in creation order, then its owned set.
QList<QObject*> ownedGet(const QObject* owner);
// The first object of the name below the root, depth first over what each owns.
QObject* findByName(const QObject* root, const QString& name);

} // namespace rtti

template <class T> T* find(const QObject* root, const QString& name) {
    return qobject_cast<T*>(rtti::findByName(root, name));
}

} // namespace ui
