#include "framework/gui/widgets/OvI18nProperty.h"

#include "platform/ui/LineBreaks.h"
#include "platform/ui/UiString.h"

#include <QStringList>

namespace {

bool holds(const OvI18nProperty& property, QMetaType type) {
    return !property.isNull() && property.metaGet().metaType() == type;
}

} // namespace

OvI18nProperty::OvI18nProperty(const QMetaProperty& property) {
    if (property.isValid()) {
        type_ = property.enclosingMetaObject();
        index_ = property.propertyIndex();
    }
}

QMetaProperty OvI18nProperty::metaGet() const {
    return isNull() ? QMetaProperty() : type_->property(index_);
}

bool isStringsProperty(const OvI18nProperty& property) {
    return holds(property, QMetaType::fromType<QStringList>());
}

bool isTextProperty(const OvI18nProperty& property) {
    return holds(property, QMetaType::fromType<QString>());
}

OvString propertyTextGet(const OvI18nProperty& property, const QObject* instance) {
    if (instance == nullptr) {
        return OvString();
    }
    if (isTextProperty(property)) {
        return ui::ov(property.metaGet().read(instance).toString());
    }
    if (isStringsProperty(property)) {
        return ui::ov(property.metaGet().read(instance).toStringList().join(QLatin1Char('\n')));
    }
    return OvString();
}

void propertyTextSet(const OvI18nProperty& property, QObject* instance, const OvString& text) {
    if (instance == nullptr) {
        return;
    }
    if (isTextProperty(property)) {
        property.metaGet().write(instance, ui::qt(text));
    } else if (isStringsProperty(property)) {
        property.metaGet().write(instance, text.empty() ? QStringList() : ui::linesSplit(ui::qt(text)));
    }
}
