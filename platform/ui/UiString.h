#pragma once
// Texts between the framework and Qt. Both hold UTF-16 code units, so the conversion copies
// unit by unit and never decodes: unpaired surrogates survive both ways.
//
//   label->setText(ui::qt(caption));
//   const OvString typed = ui::ov(edit->text());

#include "framework/core/OvString.h"

#include <QString>

namespace ui {

QString qt(const OvString& text);
OvString ov(const QString& text);

} // namespace ui
