#include "platform/ui/Rtti.h"

#include "platform/ui/OwnedSet.h"

#include <QMetaMethod>

namespace ui::rtti {

namespace {

QMetaProperty declaredFind(const QMetaObject* type, const QString& name) {
    for (int index = 0; index < type->propertyCount(); ++index) {
        const QMetaProperty property = type->property(index);
        if (name.compare(QLatin1String(property.name()), Qt::CaseInsensitive) == 0) {
            return property;
        }
    }
    return QMetaProperty();
}

QByteArray dynamicFind(const QObject* object, const QString& name) {
    for (const QByteArray& dynamicName : object->dynamicPropertyNames()) {
        if (name.compare(QString::fromUtf8(dynamicName), Qt::CaseInsensitive) == 0) {
            return dynamicName;
        }
    }
    return QByteArray();
}

// The "Items" method of the list convention, or an invalid method.
QMetaMethod itemsMethodFind(const QMetaObject* type) {
    const int index = type->indexOfMethod("Items(int)");
    if (index < 0) {
        return QMetaMethod();
    }
    const QMetaMethod method = type->method(index);
    return method.returnMetaType() == QMetaType::fromType<QObject*>() ? method : QMetaMethod();
}

} // namespace

QMetaProperty propertyFind(const QMetaObject* type, const QString& name) {
    const QMetaProperty property = declaredFind(type, name);
    if (property.isValid() || name.compare(QLatin1String("Text"), Qt::CaseInsensitive) != 0) {
        return property;
    }
    // A group box calls its text a title.
    return declaredFind(type, QStringLiteral("title"));
}

QVariant propertyGet(const QObject* object, const QString& name) {
    const QMetaProperty property = propertyFind(object->metaObject(), name);
    if (property.isValid()) {
        return property.read(object);
    }
    const QByteArray dynamicName = dynamicFind(object, name);
    return dynamicName.isEmpty() ? QVariant() : object->property(dynamicName.constData());
}

bool propertySet(QObject* object, const QString& name, const QVariant& value) {
    const QMetaProperty property = propertyFind(object->metaObject(), name);
    if (property.isValid()) {
        return property.isWritable() && property.write(object, value);
    }
    const QByteArray dynamicName = dynamicFind(object, name);
    if (dynamicName.isEmpty()) {
        return false;
    }
    object->setProperty(dynamicName.constData(), value);
    return true;
}

bool holdsObject(const QMetaProperty& property) {
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

int itemsCountGet(const QObject* object) {
    const QMetaObject* type = object->metaObject();
    const QMetaProperty count = declaredFind(type, QStringLiteral("Count"));
    if (!count.isValid() || !count.isReadable() || !itemsMethodFind(type).isValid()) {
        return -1;
    }
    return count.read(object).toInt();
}

QObject* itemGet(QObject* object, int index) {
    const QMetaMethod items = itemsMethodFind(object->metaObject());
    QObject* item = nullptr;
    if (items.isValid()) {
        items.invoke(object, Qt::DirectConnection, Q_RETURN_ARG(QObject*, item), Q_ARG(int, index));
    }
    return item;
}

QList<QObject*> ownedGet(const QObject* owner) {
    QList<QObject*> owned;
    const OwnedSet* set = nullptr;
    for (QObject* child : owner->children()) {
        if (const auto* holder = dynamic_cast<const OwnedSet*>(child)) {
            set = holder;
        } else {
            owned.append(child);
        }
    }
    if (set != nullptr) {
        for (QObject* object : set->objectsGet()) {
            if (!owned.contains(object)) {
                owned.append(object);
            }
        }
    }
    return owned;
}

QObject* findByName(const QObject* root, const QString& name) {
    for (QObject* object : ownedGet(root)) {
        if (object->objectName() == name) {
            return object;
        }
        if (QObject* below = findByName(object, name)) {
            return below;
        }
    }
    return nullptr;
}

} // namespace ui::rtti
