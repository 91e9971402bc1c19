#include "framework/gui/widgets/OvCoreGuiUtilities.h"

#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"

#include <QMetaMethod>
#include <QMetaObject>

#include <array>
#include <stdexcept>
#include <string>

namespace OvCoreGuiUtilities {

namespace {

// Qt's newInstance takes at most this many arguments.
constexpr qsizetype maxArguments = 10;

// The argument as the parameter's type.
QVariant parameterValue(const QMetaMethod& constructor, int index, const QVariant& argument) {
    QVariant value = argument;
    const QMetaType type = constructor.parameterMetaType(index);
    if (!value.convert(type)) {
        throw std::invalid_argument("Could not convert argument " + std::to_string(index + 1) +
                                    " of " + constructor.methodSignature().toStdString() + " to " +
                                    type.name());
    }
    return value;
}

QObject* construct(const QMetaObject& type, const QMetaMethod& constructor,
                   const QVariantList& arguments) {
    QVariantList values;
    std::array<QGenericArgument, maxArguments> passed{};
    for (int index = 0; index < arguments.size(); ++index) {
        values.append(parameterValue(constructor, index, arguments[index]));
    }
    for (int index = 0; index < values.size(); ++index) {
        passed[std::size_t(index)] = QGenericArgument(constructor.parameterMetaType(index).name(),
                                                      values[index].constData());
    }
    return type.newInstance(passed[0], passed[1], passed[2], passed[3], passed[4], passed[5],
                            passed[6], passed[7], passed[8], passed[9]);
}

} // namespace

QObject* instanceCreate(const QMetaObject& type, const QVariantList& arguments) {
    if (arguments.size() > maxArguments) {
        return nullptr;
    }
    for (int index = 0; index < type.constructorCount(); ++index) {
        const QMetaMethod constructor = type.constructor(index);
        if (constructor.parameterCount() == arguments.size()) {
            return construct(type, constructor, arguments);
        }
    }
    return nullptr;
}

QVariant propertyValueGet(const QObject& object, const OvString& name) {
    return ui::rtti::propertyGet(&object, ui::qt(name));
}

void actionComponentsFind(const QObject& action, const QObject& root, QList<QObject*>& found) {
    for (QObject* component : ui::rtti::ownedGet(&root)) {
        if (ui::rtti::propertyGet(component, QStringLiteral("Action")).value<QObject*>() ==
            &action) {
            found.append(component);
        }
        actionComponentsFind(action, *component, found);
    }
}

} // namespace OvCoreGuiUtilities
