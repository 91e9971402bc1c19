#pragma once
// The hint of a control: the dynamic property "Hint" that the hint manager reads by name.
// Qt's own tool tips stay unused, so only the hint manager shows hints.

#include <QObject>
#include <QString>

namespace ui {

void hintSet(QObject* control, const QString& hint);
QString hintGet(const QObject* control);

} // namespace ui
