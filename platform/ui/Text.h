#pragma once
// Text labels and control font sizes. A label shows its text as plain text, always: Qt would
// take "<b>" or "< 30" for markup. Font sizes are logical pixels, fractions kept (11.5 stays
// 11.5 px), not Qt's points.
//
//   lblValue_ = ui::text(layValues_, "lblValue_", {.align = ui::Align::Top, .height = 17});
//   ui::fontSizeSet(lblValue_, 11.5);

#include "platform/ui/Placement.h"

#include <QColor>
#include <QLabel>

namespace ui {

QLabel* text(QWidget* container, const char* name, const Placement& placement = {});

void fontSizeSet(QWidget* control, qreal pixels);
qreal fontSizeGet(const QWidget* control);
// The colour of the control's text, plain or rich (rich text in its own colours keeps them).
void fontColorSet(QWidget* control, const QColor& colour);
QColor fontColorGet(const QWidget* control);

} // namespace ui
