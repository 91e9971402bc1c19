#include "platform/ui/Hint.h"

#include <QVariant>

namespace ui {

namespace {

constexpr const char* hintProperty = "Hint";

} // namespace

void hintSet(QObject* control, const QString& hint) {
    control->setProperty(hintProperty, hint);
}

QString hintGet(const QObject* control) {
    return control->property(hintProperty).toString();
}

} // namespace ui
