#pragma once
// A translatable property as the translation manager knows it: by identity, the class that
// declares it and its index there, so that one property is one key however it was found.
// Its text is a QString as it is, or the lines of a QStringList joined by line feeds.
//
//   const OvI18nProperty caption(ui::rtti::propertyFind(&ui::Form::staticMetaObject, "Caption"));
//   propertyTextSet(caption, form, u"Main window");

#include "framework/core/OvString.h"

#include <QMetaProperty>
#include <QObject>

#include <compare>

class OvI18nProperty {
public:
    // No property: reads give the empty text, writes do nothing.
    OvI18nProperty() = default;
    explicit OvI18nProperty(const QMetaProperty& property);

    bool isNull() const noexcept { return type_ == nullptr; }
    QMetaProperty metaGet() const;

    auto operator<=>(const OvI18nProperty&) const = default;

private:
    const QMetaObject* type_ = nullptr;
    int index_ = -1;
};

// The text the property shows on the instance; empty with no property, no instance, or a
// property that holds neither a text nor a list of lines.
OvString propertyTextGet(const OvI18nProperty& property, const QObject* instance);
// Writes the text; a list of lines takes it split at CR LF, CR and LF.
void propertyTextSet(const OvI18nProperty& property, QObject* instance, const OvString& text);
// Whether the property holds a list of lines.
bool isStringsProperty(const OvI18nProperty& property);
// Whether the property holds a text.
bool isTextProperty(const OvI18nProperty& property);
